/*
 * Feeds pointer input to the interface and to objects in the world and checks who receives it.
 * PressProbe and ActionProbe write what reaches them into one shared list, s_heard, and Heard
 * hands that list over and empties it. Input that is fed takes effect when the world steps, so a
 * test steps between a press and its release. Expectations compare the whole list, so an event too
 * many fails a test as surely as a missing one.
 */
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollList.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the probes because they are created from JSON and the tests hold no pointer to them.
Static<std::vector<std::string>> s_heard;

// Notes the object's name with each event, so the list shows both who was called and in what
// order.
class PressProbe : public Component, public IPointerHandler {
    void OnPointerDown(const PointerEvent& /*event*/) override { s_heard->push_back(Name() + " down"); }
    void OnPointerUp(const PointerEvent& /*event*/) override { s_heard->push_back(Name() + " up"); }
    void OnPointerClick(const PointerEvent& /*event*/) override { s_heard->push_back(Name() + " click"); }
};

class ActionProbe : public Component {
public:
    // Makes the methods available under these names, by which the JSON of a button or toggle
    // refers to them. Say gets its word from the JSON, while Switch gets the toggle's new state.
    static void Describe(Fields<ActionProbe>& fields) {
        fields.Action("Say", &ActionProbe::Say);
        fields.Action("Switch", &ActionProbe::Switch);
    }

private:
    void Say(const std::string& word) { s_heard->push_back(word); }
    void Switch(bool on) { Say(on ? "on" : "off"); }
};

PW_REGISTER(PressProbe);
PW_REGISTER(ActionProbe);

class PointerTest : public UiFixture {
protected:
    static constexpr Vec2 MIDDLE{540, 960};

    // Leaves an empty list behind, so the next call returns what was heard since this one.
    static std::vector<std::string> Heard() { return std::exchange(*s_heard, {}); }

    // Moves in ten equal parts with a step before each, so the press is handled before the pointer
    // starts to move. The last move and the release fall into the same step.
    void Swipe(Vec2 from, Vec2 to) {
        Input::FeedPointerDown(from);
        for (int step = 1; step <= 10; ++step) {
            m_world.Step();
            Input::FeedPointerMove(Lerp(from, to, static_cast<float>(step) / 10));
        }
        Input::FeedPointerUp(to);
        m_world.Step();
    }
};

TEST_F(PointerTest, TheForemostTargetTakesThePress) {
    // Front is the later sibling and lies over Back, so "Back" means that Front let the press
    // through. A button that is not interactable still takes it, while a disabled component does
    // not. In the last case the mask covers 585 to 595 across, so the middle at 540 is outside it
    // even though Hidden itself reaches there.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Image": {})", "Back"},
        {R"("Image": {"blocksPointer": true})", "Front"},
        {R"("Button": {"interactable": false})", "Front"},
        {R"("Button": {"enabled": false})", "Back"},
        {R"("Button": {}, "scale": 0)", "Back"},
        {R"("Button": {}, "CanvasGroup": {"blocksPointer": false})", "Back"},
        {R"("Button": {}, "Canvas": {"sortingOrder": -1})", "Back"},
        {R"("RectTransform": {"size": 10, "position": 50}, "Mask": {},
            "children": [{"name": "Hidden", "RectTransform": {"size": 500}, "Button": {}}])",
         "Back"},
    };
    for (const auto& [front, expected] : cases) {
        Show(fmt::format(R"({{"name": "Back", "PressProbe": {{}}}}, {{"name": "Front", {}}})", front));
        EXPECT_EQ(Ui::HitTest(MIDDLE)->Name(), expected) << front;
        m_canvas->DestroyImmediate();
    }
}

TEST_F(PointerTest, APressReachesTheObjectInTheWorldUnderThePointerEvenBeneathTheInterface) {
    for (const bool isOrthographic : {true, false}) {
        // The camera looks straight down on the pile. The collider sits on the child Coins and the
        // probe on its parent, so the press has to climb to find a handler.
        const Ref<SceneObject> city = m_world.Build(fmt::format(R"({{"name": "City", "children": [
            {{"name": "Eye", "tag": "MainCamera", "position": [0, 30, 0], "rotation": [90, 0, 0],
             "Camera": {{"orthographic": {}, "orthographicSize": 10}}}},
            {{"name": "Pile", "PressProbe": {{}}, "children": [{{"name": "Coins", "BoxCollider": {{"size": 2}}}}]}},
            {{"name": "Wall", "position": [0, 0, 8], "BoxCollider": {{"size": 2}}}}]}})",
                                                                isOrthographic));
        Show(R"({"name": "Veil", "layer": "UI", "Image": {"blocksPointer": true}, "PressProbe": {}})");
        m_world.Tap(MIDDLE);
        // The interface hears each stage before the world does, and blocking the pointer in the
        // interface does not keep it from the pile.
        EXPECT_THAT(Heard(), ElementsAre("Veil down", "Pile down", "Veil up", "Veil click", "Pile up", "Pile click"));
        EXPECT_TRUE(Ui::IsOver(MIDDLE, Layer("UI")));
        EXPECT_FALSE(Ui::IsOver(MIDDLE, Layer("Popups")));

        Input::FeedPointerDown(MIDDLE);
        m_world.Step();
        // Released elsewhere on the screen. Veil fills the screen and so is still under the
        // pointer and gets its click, while the pile gets the release alone.
        Input::FeedPointerUp(MIDDLE + Vec2(0, 400));
        m_world.Step();
        EXPECT_THAT(Heard(), ElementsAre("Veil down", "Pile down", "Veil up", "Veil click", "Pile up"))
            << "no click off the pile";
        m_world.Tap(MIDDLE + Vec2(0, 400));
        EXPECT_THAT(Heard(), ElementsAre("Veil down", "Veil up", "Veil click")) << "the wall has no handler";
        // Removes the camera and the pile too, so that the second round has just its own.
        city->DestroyImmediate();
        m_canvas->DestroyImmediate();
    }
}

TEST_F(PointerTest, ThePointerIsOverALayerWhereWhatTakesThePressIsOnItOrBelowIt) {
    Show(R"({"name": "Screen", "layer": "UI", "RectTransform": {"anchor": "BOTTOM", "size": [1080, 400]},
             "children": [{"name": "Button", "Button": {}}]},
            {"name": "Glass", "layer": "UI", "Image": {}})");
    // The button has no layer of its own in the JSON. It counts as UI because its parent Screen is
    // on that layer.
    EXPECT_TRUE(Ui::IsOver({540, 100}, Layer("UI")));
    EXPECT_FALSE(Ui::IsOver({540, 100}, Layer("Popups")));
    EXPECT_FALSE(Ui::IsOver(MIDDLE, Layer("UI"))) << "a graphic that lets the pointer through is not in the way";
}

TEST_F(PointerTest, TheReleaseGoesToWhateverTookThePress) {
    // Icon stops the pointer but has no handler, so its parent Pedal takes the press. Area fills
    // the screen behind them and would hear anything that went astray.
    Show(R"({"name": "Area", "PressProbe": {}},
            {"name": "Pedal", "RectTransform": {"size": 200}, "PressProbe": {},
             "children": [{"name": "Icon", "Image": {"blocksPointer": true}}]})");
    m_world.Tap(MIDDLE);
    EXPECT_THAT(Heard(), ElementsAre("Pedal down", "Pedal up", "Pedal click"));

    // Ends over Area, outside the pedal's 440 to 640. Pedal still gets the release, without a
    // click, and Area hears nothing because it never had the press.
    Swipe(MIDDLE, {10, 10});
    EXPECT_THAT(Heard(), ElementsAre("Pedal down", "Pedal up"));

    Input::FeedPointerDown(MIDDLE);
    m_world.Step();
    // With its target gone, the release must be dropped and not passed on to Area.
    Named("Pedal").Destroy();
    m_world.Step();
    Input::FeedPointerUp(MIDDLE);
    m_world.Step();
    EXPECT_THAT(Heard(), ElementsAre("Pedal down"));
}

TEST_F(PointerTest, AButtonRunsItsActionsInOrderWhileItMay) {
    Show(R"({"name": "Go", "RectTransform": {"size": 200}, "ActionProbe": {}, "CanvasGroup": {},
             "Button": {"onClick": [["Say", "first"], ["Say", "second"]]}})");
    m_world.Tap(MIDDLE);
    EXPECT_THAT(Heard(), ElementsAre("first", "second"));
    EXPECT_EQ(Ui::Selected(), &Named("Go"));
    EXPECT_TRUE(Ui::CanPress(Named("Go")));

    // The group's switch holds for the button on the same object: it runs no action, is not
    // selected and cannot be pressed.
    Named("Go").GetComponent<CanvasGroup>()->SetInteractable(false);
    m_world.Tap(MIDDLE);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Ui::Selected());
    EXPECT_FALSE(Ui::CanPress(Named("Go")));
}

TEST_F(PointerTest, AButtonDipsAndComesBackWithoutLosingAPressAtItsEdge) {
    Show(
        R"({"name": "Go", "RectTransform": {"size": 200}, "ActionProbe": {}, "Button": {"onClick": [["Say", "go"]]}})");
    const Ref<Button> button = Named("Go").GetComponent<Button>();
    // The corner of the button is 100 units from the middle, so this is just inside it. Shrunk to
    // 0.92 the button reaches only 92 units, and the pointer is then outside what is drawn. The
    // release must count as a click all the same.
    Input::FeedPointerDown(MIDDLE + 99.0f);
    m_world.StepSeconds(1);
    EXPECT_FLOAT_EQ(button->GetPressScale(), 0.92f);

    Input::FeedPointerUp(MIDDLE + 99.0f);
    m_world.StepSeconds(1);
    EXPECT_EQ(button->GetPressScale(), 1);
    EXPECT_THAT(Heard(), ElementsAre("go"));
}

TEST_F(PointerTest, AToggleTurnsOver) {
    // The action is named without an argument, so the toggle supplies its new value. The first tap
    // reports "on", which means the prefab starts switched off.
    Show(R"({"from": "Prefabs/Widgets/Toggle", "ActionProbe": {}, "Toggle": {"onValueChanged": "Switch"}})");
    m_world.Tap(MIDDLE);
    EXPECT_TRUE(Named("On").IsActive() && !Named("Off").IsActive());
    m_world.Tap(MIDDLE);
    EXPECT_THAT(Heard(), ElementsAre("on", "off"));
}

TEST_F(PointerTest, DraggingAListEndsThePressAndSettlesWithinItsEnds) {
    Show(
        R"({"name": "List", "RectTransform": {"size": 600}, "Mask": {}, "ScrollList": {"content": "Item"}, "children": [
             {"name": "Item", "RectTransform": {"anchor": "STRETCH_TOP", "size": [0, 900]}, "PressProbe": {}}]})");
    const Ref<ScrollList> list = Named("List").GetComponent<ScrollList>();
    // The item is 900 high in a list of 600, so it can scroll by 300 at most. A drag of 200 stays
    // within that.
    Swipe(MIDDLE, MIDDLE + Vec2(0, 200));
    // The item gets its release when the drag takes over, but no click.
    EXPECT_THAT(Heard(), ElementsAre("Item down", "Item up"));
    // The tolerance leaves room for the list not following the pointer to the exact unit.
    EXPECT_NEAR(list->GetOffset(), 200, 25);

    m_world.StepSeconds(2);
    // The list has glided on to its end, where the bottom edges meet.
    EXPECT_EQ(EdgesOf("Item")[1], EdgesOf("List")[1]);

    // Scrolls back much further than there is to go, and the offset must stop at exactly 0.
    Input::FeedScroll(100);
    m_world.Step();
    EXPECT_EQ(list->GetOffset(), 0);
}

} // namespace
} // namespace pw
