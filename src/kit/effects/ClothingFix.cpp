/*
 * Gives the clothing's mesh the bones of another skin by matching names. The target's bones go
 * into a map by name, and the clothing's own are then replaced one for one. Both lists are logged
 * before anything changes.
 */
#include "kit/effects/ClothingFix.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <map>

namespace pw {
namespace {

std::string NameOfBone(const SceneObject* bone) {
    return bone ? bone->Name() : "";
}

void LogBones(std::string heading, const std::vector<Ref<SceneObject>>& bones) {
    for (const SceneObject* bone : bones) {
        heading += NameOfBone(bone) + '\n';
    }
    Log::Info("{}", heading);
}

} // namespace

PW_REGISTER(ClothingFix);

void ClothingFix::Describe(Fields<ClothingFix>& fields) {
    fields.Add("targetSkin", &ClothingFix::targetSkin);
    fields.Action("Fix", &ClothingFix::Fix);
}

void ClothingFix::Fix() {
    SkinnedMeshRenderer& clothing = *GetComponent<SkinnedMeshRenderer>();
    LogBones("Get Bones\n", targetSkin->Bones());
    LogBones("Add Bones\n", clothing.Bones());

    std::map<std::string, Ref<SceneObject>> skeleton;
    for (const Ref<SceneObject>& bone : targetSkin->Bones()) {
        // When two bones share a name, the later one wins.
        skeleton[NameOfBone(bone)] = bone;
    }
    std::vector<Ref<SceneObject>> bones;
    for (const SceneObject* bone : clothing.Bones()) {
        // A mesh refers to its bones by index, so a bone without a match still takes its place, as
        // an empty reference. Leaving it out would shift those that follow.
        if (!bones.emplace_back(skeleton[NameOfBone(bone)])) {
            Log::Warning("Unable to map bone \"{}\" to target skeleton.", NameOfBone(bone));
        }
    }
    clothing.SetBones(std::move(bones));
}

} // namespace pw
