/*
 * Loads the packaged assets by listing them, so a new file is covered without being named here.
 * The JSON files are loaded by the type their path calls for, and models and pictures by their
 * extension. A last test compares the animation states that components list with those their
 * animators have.
 */
#include "backend/settings/GameSettingsScriptable.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "kit/AnimatorHelper.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Paths are relative to the resource folder and carry no extension; these three folders hold
// object trees, which load as templates.
bool IsTree(std::string_view path) {
    return path.starts_with("Prefabs/") || path.starts_with("Characters/") || path.starts_with("Scenes/");
}

/// These have formats of their own, and are read whenever the game boots or a sprite is loaded.
bool IsSideFile(std::string_view path) {
    return path == "deployment" || path == "Configs/veskar_cache" || path.ends_with("/sprites");
}

std::shared_ptr<Asset> LoadJsonAsset(const std::string& path) {
    // Checked first, because this file is loaded as its own type and not through the general
    // Asset.
    if (path == "Configs/GameSettings") {
        return Resources::Load<GameSettingsScriptable>(path);
    }
    return IsTree(path) ? Resources::Load<Template>(path) : Resources::Load<Asset>(path);
}

template <class T>
void ExpectAllLoad(std::string_view extension) {
    const std::vector<std::string> paths = Resources::List("", extension);
    // An empty list would let the loop below pass without loading anything.
    EXPECT_FALSE(paths.empty()) << extension;
    for (const std::string& path : paths) {
        EXPECT_TRUE(Resources::Load<T>(path)) << path;
    }
}

bool HasStateOnAnyLayer(const Animator& animator, std::string_view state) {
    // An animator without a controller has no states, so the answer is false.
    return animator.Controller() &&
           std::ranges::any_of(animator.Controller()->Layers(),
                               [&](const AnimatorController::Layer& layer) { return layer.Find(state) != nullptr; });
}

/// Returns how many states it has checked.
template <class Lister>
int ExpectListedStatesExist(const Template& tree) {
    int checked = 0;
    // Inactive objects are included, as a tree may hold parts that are hidden until they are
    // needed.
    for (const Ref<Lister>& lister : tree.Root().GetComponentsInChildren<Lister>(Inactive::INCLUDE)) {
        // The animator set on the lister wins; otherwise the one on the same object is used.
        // Having neither fails only when the lister names a state.
        const Ref<Animator> animator =
            lister->GetAnimator() ? lister->GetAnimator() : lister->template GetComponent<Animator>();
        for (const auto& state : lister->GetAnimationList()) {
            EXPECT_TRUE(animator && HasStateOnAnyLayer(*animator, state.animationName))
                << tree.ResourcePath() << ": " << lister->Name() << " lists " << state.animationName;
            ++checked;
        }
    }
    return checked;
}

TEST(Assets, EveryTemplateSceneAndDataFileLoads) {
    const TestWorld world;
    const std::vector<std::string> paths = Resources::List("", ".json");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Side files are let through before any load is tried.
        EXPECT_TRUE(IsSideFile(path) || LoadJsonAsset(path)) << path;
    }
}

TEST(Assets, EveryModelAndPictureLoads) {
    const TestWorld world;
    ExpectAllLoad<Template>(".glb");
    ExpectAllLoad<Texture>(".png");
    // The same pictures are loaded again, now as sprites.
    ExpectAllLoad<Sprite>(".png");
}

TEST(Assets, EveryListedAnimationStateExists) {
    const TestWorld world;
    int checked = 0;
    for (const std::string& path : Resources::List("", ".json")) {
        // Files that are not trees give null here and are skipped.
        if (const auto tree = IsTree(path) ? Resources::Load<Template>(path) : nullptr) {
            checked += ExpectListedStatesExist<AnimatorHelper>(*tree) + ExpectListedStatesExist<UIAnimator>(*tree);
        }
    }
    // Guards against a test that passes because no lister was found.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace pw
