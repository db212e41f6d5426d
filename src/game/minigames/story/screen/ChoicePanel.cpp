/*
 * Turns a level's decisions into rows of pass and fail buttons and switches them on and off with
 * the gameplay events. PoliceStoryGameScreen calls Setup once, which builds a row per decision,
 * all hidden. When a cut-scene ends, OnTimelineFinished takes the stage number from LevelRoot and
 * ButtonDisplayIntFinished reveals that stage's row, after an interstitial for stages past the
 * first. A decision input of whatever state hides the row and the taser button again.
 * m_currentStage ties these steps together and indexes both m_decisions and m_stageButtons, which
 * must stay the same length.
 */
#include "game/minigames/story/screen/ChoicePanel.h"

#include "base/Log.h"
#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/screen/AssetsConfig.h"
#include "game/minigames/story/screen/ChoiceButton.h"
#include "settings/flow/PoliceStorySettings.h"

#include <fmt/format.h>

namespace pw {

PW_REGISTER(ChoicePanel);

void ChoicePanel::Describe(Fields<ChoicePanel>& fields) {
    fields.Add("taserBtn", &ChoicePanel::m_taserBtn);
    fields.Add("buttonsGroup", &ChoicePanel::m_buttonsGroup);
    fields.Add("buttonLayoutBase", &ChoicePanel::m_buttonLayoutBase);
    fields.Action("Button_TaserActivated", &ChoicePanel::Button_TaserActivated);
}

void ChoicePanel::OnCreate() {
    GameplayEvents::DecisionInputEvent.Add(this, &ChoicePanel::OnDecisionInput);
    GameplayEvents::TimelineFinishedPlayingEvent.Add(this, &ChoicePanel::OnTimelineFinished);
    GameplayEvents::FirstPersonCopSceneLoadedEvent.Add(this, &ChoicePanel::ShowFirstStage);
    GameplayEvents::StageNumberUpdatedEvent.Add(this, &ChoicePanel::OnStageNumberUpdated);
}

void ChoicePanel::OnDestroy() {
    GameplayEvents::DecisionInputEvent.Remove(this, &ChoicePanel::OnDecisionInput);
    GameplayEvents::TimelineFinishedPlayingEvent.Remove(this, &ChoicePanel::OnTimelineFinished);
    GameplayEvents::FirstPersonCopSceneLoadedEvent.Remove(this, &ChoicePanel::ShowFirstStage);
    GameplayEvents::StageNumberUpdatedEvent.Remove(this, &ChoicePanel::OnStageNumberUpdated);
}

// Expects a single call per panel: the decisions are replaced but the rows are appended, so after
// a second call row i would no longer belong to decision i.
void ChoicePanel::Setup(const PoliceStoryLevelData& levelData) {
    m_decisions = levelData.decisionsList;
    for (std::size_t i = 0; i < m_decisions.size(); ++i) {
        BuildRow(i, m_decisions[i]);
    }
}

void ChoicePanel::BuildRow(std::size_t index, const Decision& decision) {
    const Ref<SceneObject> row = Instantiate(m_buttonLayoutBase, Placement(m_buttonsGroup));
    row->SetName(fmt::format("Stage-{}-Buttons", index + 1));
    // Stored before the model lookup can fail, so a stage without a button model still takes its
    // slot and later rows keep their index. With three decisions and no model for the second, the
    // third row is still at index 2.
    m_stageButtons.push_back(row);
    const auto config = AssetsConfig::Instance();
    const auto model = config ? config->GetChoiceButtonModel(decision.buttonType) : nullptr;
    if (!model) {
        Log::Error("no decision button is set up for stage {}'s look", index + 1);
        row->SetActive(false);
        return;
    }
    const Ref<ChoiceButton> pass = Instantiate<ChoiceButton>(model, Placement(row));
    const Ref<ChoiceButton> fail = Instantiate<ChoiceButton>(model, Placement(row));
    pass->SetupButton(Brelvo::GetLocalisedText(decision.passBtnTextLocalisedKey), Stage::StagePassStates::NEXT_STAGE);
    fail->SetupButton(Brelvo::GetLocalisedText(decision.failBtnTxtLocalisedKey), Stage::StagePassStates::FAIL);
    pass->SetIcon(decision.passIcon);
    fail->SetIcon(decision.failIcon);
    // The pass button was created first and so comes before the fail button; moving fail to
    // sibling index 0 swaps the two.
    if (decision.reverseBtnOrder) {
        fail->Object().SetSiblingIndex(0);
    }
    for (const Ref<ChoiceButton>& button : {pass, fail}) {
        button->Object().SetLocalScale(Vec3(1));
        button->Object().SetLocalPosition(Vec3(0));
    }
    row->SetActive(false);
}

// Leaves row 0 hidden; the buttons appear once the timeline has finished.
void ChoicePanel::ShowFirstStage() {
    m_currentStage = 0;
    ShowRow(0, false);
    m_taserBtn->SetActive(false);
}

// An index outside the built rows is ignored, which also covers a level that has no story and
// therefore no rows.
void ChoicePanel::ShowRow(int index, bool show) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_stageButtons.size()) {
        m_stageButtons[static_cast<std::size_t>(index)]->SetActive(show);
    }
}

void ChoicePanel::OnDecisionInput(Stage::StagePassStates /*state*/) {
    m_taserBtn->SetActive(false);
    ShowRow(m_currentStage, false);
}

void ChoicePanel::OnTimelineFinished() {
    const Ref<LevelRoot> root = LevelRoot::Instance();
    m_currentStage = root ? root->CurrentStage() : 0;
    // The cast turns a negative stage into a huge number, so this one test rejects both ends.
    // ButtonDisplayIntFinished indexes m_stageButtons without a check of its own and relies on it.
    if (static_cast<std::size_t>(m_currentStage) >= m_stageButtons.size()) {
        return;
    }
    if (m_currentStage == 0) {
        ButtonDisplayIntFinished();
    } else {
        Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::PS_BUTTON_DISPLAY,
                                   {this, &ChoicePanel::ButtonDisplayIntFinished});
    }
}

void ChoicePanel::ButtonDisplayIntFinished() {
    const auto stage = static_cast<std::size_t>(m_currentStage);
    // The taser needs both the stage's own flag and the remotely tuned setting; either one can
    // withhold it.
    const bool taser =
        stage < m_decisions.size() && m_decisions[stage].taserEnabled && RemoteTuning().policeStorySettings->offerTaser;
    m_taserBtn->SetActive(taser);
    m_taserAsked = false;
    ShowRow(m_currentStage, true);
    for (const Ref<ChoiceButton>& button : m_stageButtons[stage]->GetComponentsInChildren<ChoiceButton>()) {
        button->Rearm();
    }
}

void ChoicePanel::Button_TaserActivated() {
    // The latch swallows repeated presses while an ad request is under way. The last callback
    // below clears it so that the player can ask again; after a taser decision it stays set until
    // the next row is shown.
    if (std::exchange(m_taserAsked, true)) {
        return;
    }
    Brelvo::ShowRewardAd(AdLocations::RewardLocations::PS_TASER,
                         {this,
                          [] {
                              GameplayEvents::SendPoliceStoryDecisionAnalytics(Stage::StagePassStates::TASER);
                              GameplayEvents::SendDecisionInputEvent(Stage::StagePassStates::TASER);
                          }},
                         {this, [this] { m_taserAsked = false; }});
}

} // namespace pw
