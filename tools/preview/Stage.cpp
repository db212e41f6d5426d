/*
 * Builds the world for one preview: loads a named template, model or scene, places it, plays a
 * state or a timeline, runs the application to the wanted time, then lights and frames the result.
 * Stage::Set drives all of this in a fixed order, since the later steps read what the earlier ones
 * left in the world. Names and paths from the options become assets through Require, which throws
 * when there is no asset of the wanted type. Control over time stays with the application: the
 * code here only calls its Tick.
 */
#include "preview/Stage.h"

#include "app/Application.h"
#include "base/ParseNumber.h"
#include "base/text/Strings.h"
#include "core/Ruzevore.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/DataNode.h"
#include "engine/fields/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightingPreset.h"
#include "engine/render/lighting/ShadowFocus.h"
#include "engine/render/renderers/Outline.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/ScrollList.h"
#include "engine/ui/controls/Selectable.h"
#include "preview/Viewfinder.h"

#include <fmt/format.h>

namespace pw {
namespace {

/// A file is found through its folder, which joins those of the assets.
std::string ToResourcePath(const std::string& argument) {
    // The folder is registered and only the bare name is passed on: "art/tree.glb" adds the
    // absolute path of "art" and returns "tree". Other arguments are taken as resource paths and
    // come back unchanged. The comparison is exact, so "tree.GLB" counts as a resource path too.
    const std::filesystem::path file(argument);
    if (file.extension() != ".json" && file.extension() != ".glb") {
        return argument;
    }
    Resources::AddFolder(std::filesystem::absolute(file).parent_path());
    return file.stem();
}

// The cast gives null when the loaded asset is of another type than T, and the error then names
// the kind that was expected.
template <class T>
std::shared_ptr<T> Require(const std::string& argument, std::string_view kind) {
    auto asset = std::dynamic_pointer_cast<T>(Resources::LoadOrThrow(ToResourcePath(argument), &T::Import));
    if (!asset) {
        throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, argument));
    }
    return asset;
}

// A component stays if it is of one of the kinds or derives from one, so naming a base class such
// as Renderer keeps its subclasses.
template <class... Kinds>
void KeepOnly(const SceneObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(Inactive::INCLUDE)) {
        if (!(dynamic_cast<Kinds*>(component) || ...)) {
            component->DestroyImmediate();
        }
    }
}

SceneObject& NewCanvas() {
    SceneObject& object = *SceneObject::Create("Preview canvas");
    object.AddComponent<Canvas>();
    return object;
}

void SetActive(SceneObject& root, std::span<const std::string> names, bool active) {
    for (const std::string& name : names) {
        FindOrThrow(root, name).SetActive(active);
    }
}

// A named preset gets a sun of its own even when the world has one. Without a preset, a default
// sun is added only to a world that has none.
void SetLighting(const std::string& preset) {
    const bool hasSun = RenderSettings::Get().FindSun() != nullptr;
    if (!preset.empty() || !hasSun) {
        Light& sun = *SceneObject::Create("Preview sun")->AddComponent<Light>();
        (preset.empty() ? LightingPreset() : *Require<LightingPreset>(preset, "lighting preset")).Apply(sun);
    }
}

// Writes a small JSON table with the model's name and reads it as if it were a controller asset.
// The doubled braces are how fmt prints single ones: "tree" gives {"model": "tree"}. The static
// cast relies on Asset::Read building the type that it is handed.
void AddAnimator(SceneObject& root, const std::string& model) {
    const DataNode table = DataNode::Parse(fmt::format(R"({{"model": "{}"}})", ToResourcePath(model)), model);
    const auto controller = Asset::Read(table, &TypeInfo::Of(typeid(AnimatorController)));
    root.AddComponent<Animator>()->SetController(std::static_pointer_cast<AnimatorController>(controller));
}

} // namespace

void Stage::Set(const Subject& subject) {
    m_texts.Initialise();
    Ruzevore::InitialiseLocalisationRuzevore(m_texts);
    SceneObject& placed = Place(subject.resource);
    // A Ref is held across the ticks instead of the plain reference, because the world runs in
    // between.
    const Ref<SceneObject> root = placed;
    for (const std::string& extra : m_options.extras) {
        PlaceExtra(extra);
    }
    // The world ticks once before objects are shown or hidden and before anything is played. The
    // hidden names come after the shown ones, so a name in both lists ends up hidden.
    m_application.Tick();
    root->SetActive(true);
    SetActive(*root, m_options.shown, true);
    SetActive(*root, m_options.hidden, false);
    if (!subject.state.empty()) {
        Play(*root, subject);
    }
    if (!m_options.timeline.empty()) {
        PlayTimeline(*root);
    }
    Run(subject.time);
    // Light and camera wait until the time has run: a sun or main camera that appeared during the
    // ticks is then counted, and the framing measures the subject in its final pose. The sun comes
    // before the camera, as AimCamera may turn it.
    SetLighting(subject.lighting);
    if (m_options.framing.IsGiven() || !Camera::Main()) {
        AimCamera(*root, m_options.framing, subject.lighting.empty());
    }
}

// Components are stripped while the tree is still detached, before any scene adopts it. Interface
// elements without a Canvas above them go under a new one, and the first element found, active or
// not, decides for the whole tree.
SceneObject& Stage::Place(const std::string& resource) const {
    std::unique_ptr<SceneObject> tree = CopyTree(Require<Template>(resource, "template, model or scene")->Root());
    if (m_options.isBare) {
        KeepOnly<Renderer, UiComponent, CanvasGroup, Mask, Selectable, ScrollList, Animator, Camera, CameraBrain,
                 VirtualCamera, Light, ShadowFocus, Outline, TimelinePlayer>(*tree);
    }
    const Ref<UiComponent> firstOfUi = tree->GetComponentInChildren<UiComponent>(Inactive::INCLUDE);
    if (firstOfUi && !firstOfUi->GetComponentInParent<Canvas>()) {
        return NewCanvas().Adopt(std::move(tree));
    }
    return Scenes::Active().Adopt(std::move(tree));
}

// Takes "RESOURCE" or "RESOURCE@X,Y,Z[,YAW]". For "lamp@1,0,2,90" the lamp stands at (1, 0, 2),
// turned by 90 about the vertical axis; without the fourth number the yaw stays 0.
void Stage::PlaceExtra(const std::string& description) const {
    const std::vector<std::string> halves = Strings::Split(description, '@');
    SceneObject& object = Place(halves.front());
    if (halves.size() == 1) {
        return;
    }
    const std::vector<std::string> numbers = Strings::Split(halves.back(), ',');
    Vec4 pose(0);
    for (int index = 0; index < std::ssize(numbers); ++index) {
        const std::optional<float> number = ParseNumber<float>(numbers[index]);
        // The count is tested inside the loop, before the first write, so a fifth number throws
        // before it could index past the end of the Vec4.
        if (!number || numbers.size() < 3 || numbers.size() > 4) {
            throw std::runtime_error(fmt::format("--with: expected RESOURCE@X,Y,Z[,YAW], but got \"{}\"", description));
        }
        pose[index] = *number;
    }
    object.SetPosition(pose);
    object.SetEulerAngles({0, pose.w, 0});
}

// Clips from the options bring an animator of their own even if the tree has one; a tree with no
// animator gets one made from the subject itself. Each animator is then asked for the state on
// layers 0 to 7, and it may start in several places at once.
void Stage::Play(SceneObject& root, const Subject& subject) const {
    if (!m_options.clips.empty() || !root.GetComponentInChildren<Animator>()) {
        AddAnimator(root, m_options.clips.empty() ? subject.resource : m_options.clips);
    }
    constexpr int MOST_LAYERS = 8;
    bool isPlaying = false;
    for (Animator* animator : root.GetComponentsInChildren<Animator>()) {
        for (int layer = 0; layer < MOST_LAYERS; ++layer) {
            if (animator->HasState(subject.state, layer)) {
                animator->Play(subject.state, layer);
                isPlaying = true;
            }
        }
    }
    if (!isPlaying) {
        throw std::runtime_error(fmt::format("{} has no state \"{}\"", subject.resource, subject.state));
    }
}

/// A player of that name in the tree, or else one of its own on the root for a timeline of that path.
void Stage::PlayTimeline(SceneObject& root) const {
    Ref<TimelinePlayer> player;
    for (TimelinePlayer* candidate : root.GetComponentsInChildren<TimelinePlayer>(Inactive::INCLUDE)) {
        if (!player && candidate->Name() == m_options.timeline) {
            player = candidate;
        }
    }
    if (!player) {
        player = root.AddComponent<TimelinePlayer>();
        player->SetTimeline(Require<Timeline>(m_options.timeline, "timeline player or timeline"));
    }
    // Switches on the player's object and its ancestors up to the top, which also shows again what
    // the options had hidden along that path. This precedes Play, and the check after it turns a
    // player that did not start into an error.
    for (SceneObject* object = &player->Object(); object; object = object->Parent().Get()) {
        object->SetActive(true);
    }
    player->Play();
    if (!player->IsPlaying()) {
        throw std::runtime_error(fmt::format("the timeline \"{}\" does not play", m_options.timeline));
    }
}

/// A state or a timeline shows its first frame in the tick after it is played, so that one does not count.
void Stage::Run(float seconds) {
    // The bound is inclusive for the extra tick: 0 seconds gives one tick, and a time worth 30
    // ticks gives 31.
    for (int tick = 0; tick <= RoundToInt(seconds * Time::TICKS_PER_SECOND); ++tick) {
        m_application.Tick();
    }
}

} // namespace pw
