/*
 * Checks where rectangles end up on the screen by building small scenes from JSON and comparing
 * pixel edges. Each test passes its objects to Show, which puts them under a fresh canvas and
 * steps the world once, and then reads them back by name through EdgesOf. Several tests go on to
 * change the screen, a child, a text or a position and read again. The expected numbers assume the
 * fixture's 1080 by 1920 screen, on which a canvas unit is a pixel.
 */
#include "engine/resources/Template.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/Text.h"

namespace pw {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, AnchorsPlaceRectangles) {
    // Edges are left, bottom, right, top with y upwards. A size on stretched anchors is added to
    // the span between them, so -80 takes 40 off each side. The four margins run left, bottom,
    // right, top: 30 on the right gives 1080 - 30 = 1050, and 5 on top gives 1920 - 5 = 1915.
    const std::pair<const char*, Edges> cases[] = {
        {R"("size": [200, 100])", {440, 910, 640, 1010}},
        {R"("anchor": "TOP_LEFT", "position": [40, -20], "size": 100)", {40, 1800, 140, 1900}},
        {R"("anchor": "BOTTOM_RIGHT", "margin": 10, "size": 100)", {970, 10, 1070, 110}},
        {R"("anchor": "STRETCH_TOP", "margin": [10, 0, 30, 5], "size": [0, 100])", {10, 1815, 1050, 1915}},
        {R"("anchor": "STRETCH", "size": -80)", {40, 40, 1040, 1880}},
        {R"("anchorMin": [0.5, 0], "anchorMax": [1, 0.25])", {540, 0, 1080, 480}},
        {R"("pivot": [0, 1], "size": 100)", {540, 860, 640, 960}},
    };
    for (const auto& [fields, edges] : cases) {
        Show(fmt::format(R"({{"name": "Box", "RectTransform": {{{}}}}})", fields));
        EXPECT_EQ(EdgesOf("Box"), edges) << fields;
    }
}

TEST_F(LayoutTest, FollowsTheScreenAndItsSafeArea) {
    Show(R"({"name": "Corner", "RectTransform": {"anchor": "TOP_RIGHT", "size": 100}},
            {"name": "Safe", "RectTransform": {"anchor": "STRETCH", "safeArea": true}})");

    Display::Resize({540, 1260}, {{0, 20}, {540, 1200}});
    // The smaller ratio sets the scale: 540 / 1080 = 0.5 against 1260 / 1920 = 0.66, so 100 units
    // become 50 pixels.
    EXPECT_EQ(EdgesOf("Corner"), (Edges{490, 1210, 540, 1260}));
    EXPECT_EQ(EdgesOf("Safe"), (Edges{0, 20, 540, 1200}));

    // A screen of no size must not leave anything behind that spoils the layout at the next real
    // size.
    Display::Resize({0, 0});
    m_world.Step();
    Display::Resize({720, 960});
    EXPECT_EQ(EdgesOf("Corner"), (Edges{670, 910, 720, 960}));
}

TEST_F(LayoutTest, RowsCloseUpAndGridsWrap) {
    Show(R"({"name": "Row", "RectTransform": {"anchor": "BOTTOM_LEFT"}, "RowLayout": {"spacing": 10, "padding": 5},
             "children": [{"name": "A", "RectTransform": {"size": 100}}, {"name": "B", "RectTransform": {"size": 50}}]},
            {"name": "Grid", "RectTransform": {"anchor": "TOP_LEFT", "size": [210, 0]}, "GridLayout": {"spacing": 10},
             "children": [{"name": "C"}, {"name": "D"}, {"name": "E"}]})");
    // Width is 5 + 100 + 10 + 50 + 5 = 170 and height is 5 + 100 + 5 = 110. B is centred across
    // the row, at (110 - 50) / 2 = 30.
    EXPECT_EQ(EdgesOf("Row"), (Edges{0, 0, 170, 110}));
    EXPECT_EQ(EdgesOf("B"), (Edges{115, 30, 165, 80}));
    EXPECT_EQ(EdgesOf("D"), (Edges{110, 1820, 210, 1920}));
    EXPECT_EQ(EdgesOf("E"), (Edges{0, 1710, 100, 1810}));

    // An inactive child gives up its gap as well as its room, so B moves to the padding.
    Named("A").SetActive(false);
    EXPECT_EQ(EdgesOf("B"), (Edges{5, 5, 55, 55}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsText) {
    Show(R"({"name": "Column", "RectTransform": {"anchor": "TOP_LEFT", "size": [300, 0]}, "ColumnLayout": {},
             "children": [{"name": "Words", "Text": {"text": "Licence", "size": 50}},
                          {"name": "Below", "RectTransform": {"size": 100}}]})");
    EXPECT_EQ(EdgesOf("Below"), (Edges{100, 1760, 200, 1860}));

    // The longer text wraps to a second line of 60 units, so the column is 2 * 60 + 100 = 220
    // high.
    Named("Words").GetComponent<Text>()->SetText("Licence and papers");
    EXPECT_EQ(EdgesOf("Column"), (Edges{0, 1700, 300, 1920}));
}

TEST_F(LayoutTest, AnObjectThatCodeMovesStaysThereAndSoDoesItsCopy) {
    Show(R"({"name": "Coin", "RectTransform": {"anchor": "TOP_RIGHT", "position": -30, "size": 100}})");
    Named("Coin").SetPosition({300, 400, 0});
    Instantiate(Named("Coin"), m_canvas.Get())->SetName("Copy");
    m_world.Step();

    EXPECT_EQ(EdgesOf("Coin"), (Edges{200, 300, 300, 400}));
    EXPECT_EQ(EdgesOf("Copy"), EdgesOf("Coin"));
    // Measured from the top right anchor: 300 - 1080 = -780 and 400 - 1920 = -1520.
    EXPECT_EQ(RectTransform::Of(Named("Coin")).GetAnchoredPosition(), Vec2(-780, -1520));
}

TEST_F(LayoutTest, AnAnimatorMovesARectangle) {
    Show(R"({"name": "Card", "RectTransform": {"anchor": "LEFT", "size": 100}, "Animator": {"controller": {
             "default": "In", "states": {"In": {"tracks": {"RectTransform.position.x": [[0, -100], [0.1, 40]]}}}}}})");
    // Steps past the last key at 0.1 seconds, whose value has to hold.
    m_world.StepSeconds(0.2f);
    EXPECT_EQ(EdgesOf("Card"), (Edges{40, 910, 140, 1010}));
}

} // namespace
} // namespace pw
