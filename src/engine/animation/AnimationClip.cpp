/*
 * Turns a path into a clip with a name and a length: the part after the last slash is looked up in
 * the asset that the rest of the path names. A lookup that finds no such name gives an empty
 * optional, which Import turns into an error with both parts in it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimatorController.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace pw {
namespace {

std::optional<float> LengthInModel(const std::string& folder, std::string_view name) {
    const auto model = std::static_pointer_cast<Template>(Resources::LoadOrThrow(folder, &Template::Import));
    const auto found = std::ranges::find(model->Clips(), name, &NodeClip::name);
    return found == model->Clips().end() ? std::nullopt : std::optional(found->length);
}

std::optional<float> LengthInController(const std::string& folder, std::string_view name) {
    const auto controller =
        std::dynamic_pointer_cast<AnimatorController>(Resources::LoadOrThrow(folder, &Asset::Import));
    if (!controller) {
        throw AssetError(folder + " is not an animator controller");
    }
    // The first layer that has the name decides the length, and a state of the same name in a
    // later layer is not reached.
    for (const AnimatorController::Layer& layer : controller->Layers()) {
        if (const AnimationState* state = layer.Find(name)) {
            return state->length;
        }
    }
    return std::nullopt;
}

} // namespace

PW_REGISTER(AnimationClip);

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("name", &AnimationClip::m_name);
    fields.Add("length", &AnimationClip::m_length);
}

std::shared_ptr<Asset> AnimationClip::Import(const std::string& path) {
    // "Animators/Door/Open" splits into "Animators/Door" and "Open". With no slash there is no
    // folder to look in.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    std::optional<float> length;
    // A model goes first: where both files exist, the controller is not consulted, even when the
    // model lacks the name.
    if (Resources::Locate(folder, ".glb")) {
        length = LengthInModel(folder, name);
    } else if (Resources::Locate(folder, ".json")) {
        length = LengthInController(folder, name);
    } else {
        return nullptr;
    }
    // A length of 0 is still a found clip; only an empty optional fails.
    if (!length) {
        throw AssetError(folder + " has no animation \"" + name + '"');
    }
    return Named(name, *length);
}

std::shared_ptr<AnimationClip> AnimationClip::Named(std::string name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->m_name = std::move(name);
    clip->m_length = length;
    return clip;
}

} // namespace pw
