/*
 * Describes the authored scene lists and reads a scene reference from plain text. The list assets
 * are registered, while their entries are values inside the levels vectors and are only described.
 */
#include "game/common/levels/SceneLists.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(StageDifficultyData);
PW_REGISTER(SimpleSceneListData);
PW_REGISTER(MultiSceneListData);

void ReadValue(SceneReference& reference, const DataNode& node, const ReadScope&) {
    // An empty text gives a reference for which Exists is false, and Framed leaves such a scene
    // out.
    reference.m_name = node.AsText();
}

void StageDifficultyData::Describe(Fields<StageDifficultyData>& fields) {
    fields.Add("difficultyList", &StageDifficultyData::difficultyList);
    // One inner list per level, with one index per stage. The indices count from 0 into
    // difficultyList, so reordering the names changes what existing levels mean: 2 is "Medium" in
    // the default list.
    fields.Add("levels", &StageDifficultyData::levels);
}

void SimpleSceneData::Describe(Fields<SimpleSceneData>& fields) {
    fields.Add("scene", &SimpleSceneData::scene);
    // ListedLevel has no description to inherit, so each kind of entry adds customData itself.
    fields.Add("customData", &SimpleSceneData::customData);
}

void SimpleSceneListData::Describe(Fields<SimpleSceneListData>& fields) {
    fields.Add("startScene", &SimpleSceneListData::startScene);
    fields.Add("finalScene", &SimpleSceneListData::finalScene);
    fields.Add("levels", &SimpleSceneListData::levels);
}

void MultiSceneData::Describe(Fields<MultiSceneData>& fields) {
    fields.Add("clientId", &MultiSceneData::clientId);
    fields.Add("scenes", &MultiSceneData::scenes);
    fields.Add("customData", &MultiSceneData::customData);
}

void MultiSceneListData::Describe(Fields<MultiSceneListData>& fields) {
    fields.Add("isDifficultyScaleData", &MultiSceneListData::isDifficultyScaleData);
    fields.Add("stageDifficultyData", &MultiSceneListData::stageDifficultyData);
    fields.Add("startScene", &MultiSceneListData::startScene);
    // LevelDataLocal puts this between the chunks of a level.
    fields.Add("inbetweenScene", &MultiSceneListData::inbetweenScene);
    fields.Add("finalScene", &MultiSceneListData::finalScene);
    fields.Add("levels", &MultiSceneListData::levels);
}

} // namespace pw
