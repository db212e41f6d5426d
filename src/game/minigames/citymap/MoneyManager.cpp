/*
 * Works out the cash gathered since the last visit, splits it evenly over piles and pays for a
 * pile when its pickup ends. PlacePiles fills the map once after the start; OnCollect then pays,
 * lists the pile as paid and returns it after a delay. LeavingCityMap saves the time and the
 * unpaid rest, which GetCashAvailable reads on the next visit. The paid list and the left flag
 * keep a pile from being both paid and saved.
 */
#include "game/minigames/citymap/MoneyManager.h"

#include "core/Brelvo.h"
#include "core/utils/TimeUtils.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/minigames/citymap/CityMapAnalytics.h"
#include "game/minigames/citymap/DragCamera.h"
#include "game/rewards/coins/SimpleBank.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/flow/CityMapSettings.h"
#include "settings/rewards/EarningsSettings.h"

#include <cmath>

namespace pw {

PW_REGISTER(MoneyManager);

void MoneyManager::Describe(Fields<MoneyManager>& fields) {
    fields.Inherit<CityMapManager<Money>>();
    fields.Add("camera", &MoneyManager::m_camera);
}

int MoneyManager::GetCashAvailable() {
    const auto& earnings = *RemoteTuning().earningsSettings;
    const CityMapSettings& map = *RemoteTuning().cityMapSettings;
    // With a modifier of 10, a base of 50 and a current level of 4, this is 10 * 5 + 50 = 100.
    const auto levelEarnings = static_cast<int>(
        std::floor(earnings.earningsModifier * static_cast<float>(CurrentLevel() + 1) + earnings.baseEarnings));
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    // A clock set back makes no money, and takes none.
    const std::int64_t away =
        std::max<std::int64_t>(0, now - Brelvo::GetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, static_cast<int>(now)));
    const int left = Brelvo::GetInt(BucketGameplay::CITY_MAP_MONEY_LEFT, 0);
    // Money left over is offered even after a short break. The settings are in milliseconds and
    // the clock in seconds, hence the division. With no time stored, the default of now makes the
    // time away 0.
    if (left <= 0 && away <= map.minTimeAway / 1000) {
        return 0;
    }
    const int cap = static_cast<int>(static_cast<float>(levelEarnings) * map.percentageOfLevelEarnings);
    const int fullAfter = map.maxTimeAway / 1000;
    // With no time to fill in, the share is full at once.
    const int accrued =
        fullAfter <= 0
            ? cap
            : static_cast<int>(static_cast<double>(std::min<std::int64_t>(away, fullAfter)) / fullAfter * cap);
    // With a cap of 50, half the filling time accrues 25. With 10 left over that makes 35; with 40
    // left over it would make 65 and is cut to 50.
    return std::min(cap, left + accrued);
}

void MoneyManager::OnCreate() {
    CityMapManager::OnCreate();
    m_moneyAnalytics = Object().AddComponent<MoneyAnalytics>();
    GameplayEvents::LeavingCityMap.Add(this, &MoneyManager::LeavingCityMap);
    GameplayEvents::ZoneUnlockFinished.Add(this, &MoneyManager::TransitionToClosestMoney);
}

void MoneyManager::OnDestroy() {
    GameplayEvents::LeavingCityMap.Remove(this, &MoneyManager::LeavingCityMap);
    GameplayEvents::ZoneUnlockFinished.Remove(this, &MoneyManager::TransitionToClosestMoney);
}

void MoneyManager::OnStart() {
    StartRoutine(PlacePiles());
}

Routine MoneyManager::PlacePiles() {
    co_await NextFrame();
    const int opened = Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1);
    const int cash = GetCashAvailable();
    if (cash <= 0) {
        co_return;
    }
    const int piles =
        static_cast<int>(Settings().moniesPerLevel * static_cast<float>(opened + 1)) + Settings().startingMonies;
    // Whole coins only: 100 over 3 piles is 33 each, and the odd coin is not handed out. The test
    // avoids a division by zero.
    m_split = piles > 0 ? cash / piles : 0;
    for (int index = 0; index < piles; ++index) {
        const Ref<Money> pile = GetElement();
        pile->Config({this, &MoneyManager::OnCollect}, index);
        pile->SetAmount(m_split);
        pile->Object().SetPosition(GetPositionAvoidingTransforms());
    }
}

void MoneyManager::OnCollect(Money& pile) {
    // A pickup that ends once the player has left was stored with the rest, and must not be paid as well.
    if (m_left || std::ranges::count(m_paidPiles, &pile, &Ref<Money>::Get) > 0) {
        return;
    }
    // The pile stays active through the delay, so this entry is what tells it from an unpaid one.
    m_paidPiles.emplace_back(&pile);
    SimpleBank::Instance()->AddMoney(m_split, "city_map_screen", "collect");
    m_moneyAnalytics->OnCollect(m_split);
    StartRoutine(CoroutineUtils::Delay(DELAY, {this, [this, ref = Ref<Money>(&pile)] {
                                                   // The pile can be gone by the time the delay ends.
                                                   // Its entry goes before the pile is returned, or a
                                                   // later use of the same pile would count as paid
                                                   // already.
                                                   if (ref) {
                                                       std::erase(m_paidPiles, ref);
                                                       ReturnElement(*ref);
                                                   }
                                               }}));
}

void MoneyManager::LeavingCityMap() {
    m_left = true;
    // A paid pile still on show is not offered again.
    const auto unpaid = std::ranges::count_if(GetActiveElements(), [this](const Ref<Money>& pile) {
        return pile && std::ranges::count(m_paidPiles, pile.Get(), &Ref<Money>::Get) == 0;
    });
    Brelvo::SetInt(BucketGameplay::LAST_TIME_IN_CITY_MAP, static_cast<int>(TimeUtils::GetEpochTimeSeconds()));
    // Five piles of 33 with two of them paid store 99.
    Brelvo::SetInt(BucketGameplay::CITY_MAP_MONEY_LEFT, static_cast<int>(unpaid) * m_split);
    Brelvo::Save();
}

void MoneyManager::TransitionToClosestMoney() {
    if (GetNumActiveElements() == 0 || !m_camera) {
        return;
    }
    const Ref<Money> nearest = GetNearestElement(m_camera->Object().Position());
    // The player's drags are off during the glide, and the arrival callback turns them on again.
    m_camera->EnableUserMovement(false);
    m_camera->LerpToWorldPos(nearest->Object().Position(), {this, [this] { m_camera->EnableUserMovement(true); }},
                             false);
}

} // namespace pw
