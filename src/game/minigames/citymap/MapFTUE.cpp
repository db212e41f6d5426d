/*
 * Decides whether the money lesson is due and, if so, runs it from the end of the city transition
 * to the press that collects the pile. Begin gathers the managers and holds back the move to the
 * next zone. TransitionFinished picks a pile and sends the camera there, ShowHand follows on
 * arrival, and OnCollectPressed banks the pile, saves and lets the zone move go ahead.
 */
#include "game/minigames/citymap/MapFTUE.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/World.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/minigames/citymap/CityMapMinigame.h"
#include "game/minigames/citymap/DragCamera.h"
#include "game/minigames/citymap/MoneyManager.h"
#include "game/minigames/citymap/ZoneManager.h"
#include "settings/flow/CityMapSettings.h"

namespace pw {

PW_REGISTER(MapFTUE);

void MapFTUE::Describe(Fields<MapFTUE>& fields) {
    fields.Add("inputBlocker", &MapFTUE::m_inputBlocker);
    fields.Add("fade", &MapFTUE::m_fade);
    fields.Add("hand", &MapFTUE::m_hand);
    fields.Action("OnCollectPressed", &MapFTUE::OnCollectPressed);
}

void MapFTUE::OnCreate() {
    GameplayEvents::CityTransitionFinished.Add(this, &MapFTUE::TransitionFinished);
}

void MapFTUE::OnDestroy() {
    GameplayEvents::CityTransitionFinished.Remove(this, &MapFTUE::TransitionFinished);
}

void MapFTUE::OnStart() {
    m_fade->SetActive(false);
    m_hand->SetActive(false);
    // Blocked before the decision is made, so that no tap gets in ahead of the lesson.
    m_inputBlocker->SetActive(true);
    StartRoutine(Begin());
}

Routine MapFTUE::Begin() {
    co_await NextFrame();
    const CityMapSettings& settings = *RemoteTuning().cityMapSettings;
    // Visits since the last lesson, which OnCollectPressed stores as a visit number. With a repeat
    // every 5 visits and a lesson at visit 3, visit 7 gives 4 and is skipped, and visit 8 gives 5
    // and teaches again.
    const int visitsSince = Brelvo::GetInt(BucketGameplay::TIMES_VISITED_CITY_MAP, 0) -
                            Brelvo::GetInt(BucketGameplay::LAST_SAW_MONEY_FTUE, 0);
    if (!settings.metaMoneyFTUE ||
        (Brelvo::GetBool(BucketGameplay::SEEN_MONEY_FTUE) && visitsSince < settings.metaMoneyRepeatFTUEEveryX)) {
        GameplayEvents::CityTransitionFinished.Remove(this, &MapFTUE::TransitionFinished);
        m_inputBlocker->SetActive(false);
        co_return;
    }
    m_cityMapMinigame =
        Ref<CityMapMinigame>(dynamic_cast<CityMapMinigame*>(LevelFlow::Get()->GetCurrentMiniGame().Get()));
    // The current minigame can be of another kind, or there may be none; the scene is searched
    // instead.
    if (!m_cityMapMinigame) {
        m_cityMapMinigame = World::FindComponent<CityMapMinigame>();
    }
    m_moneyManager = m_cityMapMinigame->GetMoneyManager();
    m_zoneManager = m_cityMapMinigame->GetZoneManager();
    m_camera = m_cityMapMinigame->GetDragCamera();
    m_zoneManager->StopTransitionToUnlockZone();
}

void MapFTUE::TransitionFinished() {
    // With no pile there is nothing to teach, so the input is freed at once.
    if (!m_moneyManager || m_moneyManager->GetNumActiveElements() == 0) {
        m_inputBlocker->SetActive(false);
        if (m_zoneManager) {
            m_zoneManager->TransitionToUnlockZone();
        }
        return;
    }
    m_money = m_moneyManager->GetNearestElement(m_camera->Object().Position());
    // A direct tap would bank the pile without ending the lesson. Collect does not look at this
    // flag, so OnCollectPressed can still use it.
    m_money->DeactivatePress();
    m_camera->EnableUserMovement(false);
    m_camera->LerpToWorldPos(m_money->Object().Position(), {this, &MapFTUE::ShowHand}, false);
}

void MapFTUE::ShowHand() {
    m_fade->SetActive(true);
    m_hand->SetActive(true);
}

void MapFTUE::OnCollectPressed() {
    if (!m_money) {
        return;
    }
    // Emptied in the same step, so that a second press stops at the check above and IsTeaching
    // turns false.
    std::exchange(m_money, nullptr)->Collect();
    m_fade->SetActive(false);
    m_hand->SetActive(false);
    m_inputBlocker->SetActive(false);
    m_camera->EnableUserMovement(true);
    Brelvo::SetBool(BucketGameplay::SEEN_MONEY_FTUE, true);
    Brelvo::SetInt(BucketGameplay::LAST_SAW_MONEY_FTUE, Brelvo::GetInt(BucketGameplay::TIMES_VISITED_CITY_MAP, 0));
    Brelvo::Save();
    m_zoneManager->TransitionToUnlockZone();
}

} // namespace pw
