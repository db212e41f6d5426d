/*
 * Runs the overlay prefabs and components on a canvas of 1080 by 1920 pixels: edge indicators,
 * fades, a spotlight, a sound toggle and a frame counter. Steps of the world move time on;
 * callbacks made by Note append to a shared list, whose content shows which were called and in
 * what order. Positions of indicators are in pixels from the centre of the screen, while their
 * targets are placed in metres.
 */
#include "core/Ruzevore.h"
#include "engine/input/Display.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/graphics/Text.h"
#include "kit/overlays/FadeWidget.h"
#include "kit/overlays/OnScreenIndicators.h"
#include "kit/overlays/PopUpFullScreenFade.h"
#include "support/PointMatcher.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

namespace pw {
namespace {

using testing::ElementsAre;

struct Overlays : testing::Test {
    Overlays() { Display::Resize({1080, 1920}); }

    /// Under a camera that sees 100 pixels to the metre.
    Ref<SceneObject> AddIndicators(std::string_view fields) {
        // The orthographic size is half the visible height: 1920 / 2 / 100 = 9.6 metres. Half the
        // width is 5.4 metres, so a target beyond x = 5.4 is off the screen.
        world.Build(
            R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 9.6}})");
        // The fields follow indicatorModel directly, so a caller's text must be empty or begin
        // with a comma.
        return world.Build(
            fmt::format(R"({{"OnScreenIndicators": {{"indicatorModel": "Prefabs/Kit/Indicator" {}}}}})", fields),
            canvas);
    }

    Callback<> Note(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(what); };
    }

    TestWorld world;
    Ref<SceneObject> canvas = world.Build(R"({"Canvas": {}})");
    std::vector<std::string> notes;
};

TEST_F(Overlays, AnIndicatorGlidesToTheEdgeAndPointsOutwards) {
    const Ref<SceneObject> target = world.Build(R"({"position": [20, 0, 0]})");
    // There are no indicators yet, so this call must get by without them. The callbacks come with
    // the second call for the same target.
    OnScreenIndicators::AddTarget(*target);
    const Ref<SceneObject> indicators = AddIndicators(R"(, "rotate": true, "scaleWithDistance": true)");
    OnScreenIndicators::AddTarget(*target, Note("enter"), Note("exit"));
    SceneObject& indicator = indicators->Child(0);
    world.Step(10);
    EXPECT_NEAR(indicator.LocalPosition().x, 110, 1);
    world.Step(60);
    // Half the width is 540 pixels, so the indicator rests 50 pixels inside the edge. After ten
    // steps it was only near 110, on its way there.
    EXPECT_THAT(indicator.LocalPosition(), At(490, 0, 0));
    EXPECT_THAT(Normalized(indicator.Up()), At(1, 0, 0));
    EXPECT_THAT(indicator.LocalScale(), At(1, 1, 1));
    EXPECT_THAT(notes, testing::IsEmpty());

    // At -5.41 metres the target is one pixel past the edge. It enters and leaves twice, but the
    // notes hold a single pair, so each callback is raised once.
    for (const float x : {0.0f, -5.41f, 0.0f, -5.41f}) {
        target->SetPosition({x, 0, 0});
        world.Step();
        EXPECT_EQ(indicator.IsActive(), x != 0);
    }
    EXPECT_THAT(indicator.LocalPosition(), At(-490, 0, 0));
    EXPECT_THAT(indicator.LocalScale(), At(2, 2, 2));
    EXPECT_THAT(notes, ElementsAre("enter", "exit"));
    OnScreenIndicators::Hide();
    world.Step();
    EXPECT_FALSE(indicator.IsActive());
}

TEST_F(Overlays, AnIndicatorMarksWhereItsTargetWillAppearUntilItHasPassed) {
    const Ref<SceneObject> indicators = AddIndicators(R"(, "projectDirection": true, "clearOnScreenExit": true)");
    const Ref<SceneObject> target = world.Build(R"({"position": [20, 3, 0], "rotation": [0, -90, 0]})");
    OnScreenIndicators::AddTarget(*target);
    world.Step();
    // The mark stays at the height where the target first headed for the screen, 3 metres or 300
    // pixels, although the target itself is now 8 metres below the centre.
    target->SetPosition({20, -8, 0});
    world.Step(90);
    EXPECT_THAT(indicators->Child(0).LocalPosition(), At(490, 300, 0));
    // With projectDirection the indicator stays visible while its target is on the screen. It goes
    // once the target has passed out on the other side.
    for (const float x : {0.0f, -20.0f}) {
        target->SetPosition({x, 0, 0});
        world.Step();
        EXPECT_EQ(indicators->Child(0).IsActive(), x == 0);
    }
}

TEST_F(Overlays, AnIndicatorGoesWithItsTarget) {
    AddIndicators("");
    // Targets go to the indicators built last: the children counted below belong to this object.
    const Ref<SceneObject> indicators = Instantiate("Prefabs/Kit/Indicators", canvas);
    const Ref<SceneObject> doomed = world.Build(R"({"position": [20, 0, 0]})");
    const Ref<SceneObject> seen = world.Build("{}");
    // The callback removes its own target while the indicators are still dealing with it, so
    // removal has to work from inside that call.
    OnScreenIndicators::AddTarget(*seen, [seen] { OnScreenIndicators::RemoveTarget(*seen); });
    OnScreenIndicators::AddTarget(*doomed);
    EXPECT_EQ(indicators->ChildCount(), 2);
    doomed->Destroy();
    world.Step(2);
    EXPECT_EQ(indicators->ChildCount(), 0);
}

TEST_F(Overlays, AFadeReplacesTheOneThatRunsAndHidesBeforeItCallsBack) {
    const Ref<FadeWidget> fade = Instantiate<FadeWidget>("Prefabs/Kit/Fade", canvas);
    fade->Fade(FadeWidget::FadeAction::FADE_IN, Note("in"));
    world.Step(12);
    EXPECT_NEAR(fade->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f, 0.1f);
    // This starts before the first fade has ended, so "in" must never be noted. At 500
    // milliseconds it lasts 30 steps: nothing is noted after 28, and the callback has come after
    // 32, with the object already inactive.
    fade->Fade(
        FadeWidget::FadeAction::FADE_OUT, [&] { notes.emplace_back(fade->Object().IsActive() ? "shown" : "hidden"); },
        BVEase::Type::NONE, 500);
    world.Step(28);
    EXPECT_THAT(notes, testing::IsEmpty());
    world.Step(4);
    // A duration of 0 ends by the next step, with alpha at its final value.
    fade->Fade(FadeWidget::FadeAction::FADE_IN, Note("at once"), BVEase::Type::NONE, 0);
    world.Step();
    EXPECT_THAT(notes, ElementsAre("hidden", "at once"));
    EXPECT_EQ(fade->GetComponent<CanvasGroup>()->GetAlpha(), 1);
}

TEST_F(Overlays, TheFullScreenFadeCoversOnceAndCloses) {
    const auto fade = Instantiate<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME, canvas);
    fade->DoFade([&] { notes.push_back(fmt::format("alpha {:.1f}", fade->GetComponent<CanvasGroup>()->GetAlpha())); },
                 Note("finished"));
    // A fade is already running, so this call is ignored and neither of its callbacks appears in
    // the notes.
    fade->DoFade(Note("again"), Note("again"));
    // The pop-up destroys itself at the end, after which the reference tests as null.
    EXPECT_TRUE(world.StepUntil([&] { return !fade; }));

    const auto halves = Instantiate<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME, canvas);
    halves->DoUpFade(Note("up"));
    world.Step(90);
    halves->DoDownFade(Note("down"), false);
    EXPECT_TRUE(world.StepUntil([&] { return !halves; }));
    EXPECT_THAT(notes, ElementsAre("alpha 1.0", "finished", "up", "down"));
}

TEST_F(Overlays, TheSpotlightLeavesOnlyItsWindowClearAndOpenToPresses) {
    const Ref<SceneObject> toggle = Instantiate("Prefabs/Kit/SoundToggle", canvas);
    const Ref<SceneObject> spotlight = Instantiate("Prefabs/Kit/Spotlight", canvas);
    // Only the effects are switched off, to show that a press sets both from the music's state:
    // the first turns both off, the second both on.
    Ruzevore::Audio()->SetSFXEnabled(false);
    const auto press = [&] {
        world.Step();
        world.Tap({540, 960});
        EXPECT_EQ(toggle->Find("Icon")->IsActive(), Ruzevore::Audio()->MusicEnabled());
        return std::pair(Ruzevore::Audio()->MusicEnabled(), Ruzevore::Audio()->SFXEnabled());
    };
    EXPECT_EQ(press(), std::pair(false, false));
    EXPECT_EQ(press(), std::pair(true, true));
    // The window moves up 500 pixels, so the tap in the middle meets the veil and the toggle
    // beneath keeps its state.
    RectTransform::Of(*spotlight).SetAnchoredPosition({0, 500});
    EXPECT_EQ(press(), std::pair(true, true));

    // Hidden so that the batches in the list are the spotlight's alone.
    toggle->SetActive(false);
    DrawList2D list;
    PaintUi(list);
    float veiled = 0;
    for (const DrawList2D::Batch& batch : list.batches) {
        veiled += batch.clip.Size().x * batch.clip.Size().y;
        EXPECT_FALSE(batch.clip.Contains({540, 1460}));
    }
    // The areas of the pieces add up to the screen less a window of 400 by 240, which they would
    // exceed if pieces overlapped within it.
    EXPECT_EQ(veiled, 1080 * 1920 - 400 * 240);
}

TEST_F(Overlays, TheFrameCounterAveragesThirtyFramesAndSkipsThoseWithoutTime) {
    const Ref<Text> text = Instantiate("Prefabs/Kit/FrameCounter", canvas)->GetComponentInChildren<Text>();
    const auto after = [&](int frames, int milliseconds) {
        for (int frame = 0; frame < frames; ++frame) {
            // The clock is moved by hand and Tick called directly, so a frame can last as long as
            // the test wants, even no time.
            world.Phone().clock.Advance(std::chrono::milliseconds(milliseconds));
            world.Get().Tick();
        }
        return text->GetText();
    };
    EXPECT_EQ(after(1, 4000), "FPS: .25");
    EXPECT_EQ(after(30, 10), "FPS: 100");
    EXPECT_EQ(after(3, 0), "FPS: 100");
    // The counter averages rates, not durations: 15 frames at 100 and 15 at 62.5 give 81.25,
    // whereas 30 frames over their total of 0.39 seconds would give 76.9. Frames without time do
    // not enter the window.
    EXPECT_EQ(after(15, 16), "FPS: 81.25");
}

} // namespace
} // namespace pw
