/*
 * Runs playtest scripts in a real game and measures the distance between two fingers in each
 * frame, as a component of the game sees it.
 */
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "playtest/Photographer.h"
#include "playtest/Script.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// The distance between the first two fingers in each frame, in shares of the screen's width; 0 without two.
struct SpreadProbe : Component {
    void OnUpdate() override {
        spreads.push_back(Input::TouchCount() < 2
                              ? 0
                              : glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position) /
                                    Display::Width());
    }
    std::vector<float> spreads;
};

std::vector<float> Spreads(TestGame& game, std::string_view lines) {
    // Added before the script runs, so it sees the script's frames from the first one.
    const Ref<SpreadProbe> probe = SceneObject::Create("Probe")->AddComponent<SpreadProbe>();
    Photographer photographer(*game);
    std::istringstream commands{std::string(lines)};
    std::ostringstream answers;
    EXPECT_TRUE(Script(*game, photographer).Run(commands, answers)) << answers.str();
    // Copied before the probe is destroyed; without its removal it would go on recording during
    // the next script.
    std::vector<float> spreads = probe->spreads;
    probe->Object().DestroyImmediate();
    return spreads;
}

TEST(Script, MovesASecondFingerAndPinches) {
    using testing::FloatNear;
    TestGame game;
    const std::vector<float> fingers =
        Spreads(game, "down 0.3 0.5\nfinger down 0.5 0.5\nfinger move 0.7 0.5\nfinger up\nup\n");
    // One finger gives 0. Fingers at 0.3 and 0.5 are 0.2 apart, and moving the second to 0.7 makes
    // it 0.4. The frame of "finger up" still shows both, and the next shows one.
    EXPECT_THAT(fingers,
                testing::ElementsAre(0, FloatNear(0.2f, 1e-4f), FloatNear(0.4f, 1e-4f), FloatNear(0.4f, 1e-4f), 0));
    const std::vector<float> pinch = Spreads(game, "pinch 0.5 4\n");
    // The spread goes from 0.2 to half of that in four steps of 0.025.
    EXPECT_THAT(pinch, testing::ElementsAre(FloatNear(0.2f, 1e-4f), FloatNear(0.175f, 1e-4f), FloatNear(0.15f, 1e-4f),
                                            FloatNear(0.125f, 1e-4f), FloatNear(0.1f, 1e-4f), FloatNear(0.1f, 1e-4f)))
        << "the last is the frame in which both lift";
}

} // namespace
} // namespace pw
