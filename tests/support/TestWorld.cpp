/*
 * Drives a world frame by frame against a fake phone, so that time passes only when a test steps
 * it. Both constructors end in Launch, which registers the packaged assets and then the test's own
 * folder, and all stepping comes down to Step, which ticks the phone before the world.
 */
#include "support/TestWorld.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TreeReader.h"
#include "engine/scene/Time.h"

namespace pw {

// The phone is declared before the reference to it, so it exists when it is dereferenced here.
TestWorld::TestWorld() : m_ownPhone(std::make_unique<FakePlatform>()), m_phone(*m_ownPhone) {
    Launch();
}

TestWorld::TestWorld(FakePlatform& phone) : m_phone(phone) {
    Launch();
}

void TestWorld::Launch() {
    m_phone.Launch();
    Resources::AddFolder(Resources::PackagedFolder());
    Resources::AddFolder(m_assets.Path());
}

void TestWorld::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_phone.Tick();
        m_world.Tick();
    }
}

void TestWorld::StepSeconds(float seconds) {
    Step(RoundToInt(seconds * Time::TICKS_PER_SECOND));
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
        Step();
    }
    // Asks once more, so the last frame counts and zero frames still give an answer.
    return condition();
}

void TestWorld::Tap(Vec2 position) {
    Input::FeedPointerDown(position);
    Input::FeedPointerUp(position);
    Step(2);
}

void TestWorld::WriteAsset(std::string_view name, std::string_view bytes) const {
    m_assets.Write(name, bytes);
}

Ref<SceneObject> TestWorld::Build(std::string_view json, SceneObject* parent) const {
    return Instantiate(*ReadTree(DataNode::Parse(json, "test"), "Test"), parent);
}

} // namespace pw
