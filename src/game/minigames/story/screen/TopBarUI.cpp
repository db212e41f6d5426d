/*
 * Shows the level number and a row of progress pips, one per decision of the current story.
 * OnStart writes the text and builds the pips; from then on stage updates light them by index, so
 * the order of m_pips must match the order of the stages. A lit pip stays lit until GeneratePips
 * builds a new set.
 */
#include "game/minigames/story/screen/TopBarUI.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "game/minigames/story/LevelRoot.h"

namespace pw {

PW_REGISTER(TopBarPip);
PW_REGISTER(TopBarUI);

void TopBarPip::Describe(Fields<TopBarPip>& fields) {
    fields.Add("completedPip", &TopBarPip::m_completedPip);
}

void TopBarPip::SetCompleted() {
    m_completedPip->SetActive(true);
}

void TopBarPip::ResetState() {
    m_completedPip->SetActive(false);
}

void TopBarUI::Describe(Fields<TopBarUI>& fields) {
    fields.Add("LOCALISATION_LEVEL_KEY", &TopBarUI::LOCALISATION_LEVEL_KEY);
    fields.Add("currentLevelText", &TopBarUI::m_currentLevelText);
    fields.Add("pipsModel", &TopBarUI::m_pipsModel);
    fields.Add("pipsParent", &TopBarUI::m_pipsParent);
}

void TopBarUI::OnCreate() {
    GameplayEvents::ContinueFPCEvent.Add(this, &TopBarUI::OnContinueFPC);
    GameplayEvents::StageNumberUpdatedEvent.Add(this, &TopBarUI::OnStageNumberUpdated);
    GameplayEvents::LevelGeneratedEvent.Add(this, &TopBarUI::OnLevelGenerated);
}

void TopBarUI::OnDestroy() {
    GameplayEvents::ContinueFPCEvent.Remove(this, &TopBarUI::OnContinueFPC);
    GameplayEvents::StageNumberUpdatedEvent.Remove(this, &TopBarUI::OnStageNumberUpdated);
    GameplayEvents::LevelGeneratedEvent.Remove(this, &TopBarUI::OnLevelGenerated);
}

void TopBarUI::OnStart() {
    // Levels are counted from zero internally, so level 0 is displayed as 1.
    m_currentLevelText->SetText(Brelvo::GetLocalisedText(LOCALISATION_LEVEL_KEY, CurrentLevel() + 1));
    GeneratePips();
}

// Can be called again to rebuild the bar: the old children are destroyed and their references
// dropped before new pips are made. Everything under m_pipsParent goes, not just the pips. Without
// a story the count is 0 and the bar stays empty.
void TopBarUI::GeneratePips() {
    for (SceneObject* child : m_pipsParent->Children()) {
        child->Destroy();
    }
    m_pips.clear();
    const auto story = CurrentStory();
    const std::size_t count = story ? story->decisionsList.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<TopBarPip> pip = Instantiate<TopBarPip>(m_pipsModel, Placement(m_pipsParent));
        pip->ResetState();
        m_pips.push_back(pip);
    }
}

// Every state but FAIL lights the pip. The range test drops stages that have none: with three
// pips, stage 2 lights the last and stage 3 is ignored.
void TopBarUI::OnStageNumberUpdated(Stage::StagePassStates state, int stage) {
    if (state != Stage::StagePassStates::FAIL && stage >= 0 && static_cast<std::size_t>(stage) < m_pips.size()) {
        m_pips[static_cast<std::size_t>(stage)]->SetCompleted();
    }
}

void TopBarUI::OnContinueFPC() {
    Object().SetActive(true);
}

} // namespace pw
