/*
 * Checks the way from a string to placed glyphs: reading tags, breaking and balancing lines,
 * shrinking, aligning, and the distance field that glyph shapes are turned into. Most tests go
 * through SetInBox, which parses the text, lays it out in the default font and places it in a box
 * with its corner at the origin. The widths are chosen to suit that font, so another default font
 * would need other numbers. No scene or world is involved.
 */
#include "engine/ui/text/TextLayout.h"
#include "support/TempFolder.h"
#include "support/TextLines.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

// The default format has equal size and least size, which rules out shrinking and leaves line
// breaking as the one way to fit.
PlacedText SetInBox(std::string_view text, Vec2 box, const TextFormat& format = {.size = 50, .minSize = 50}) {
    return TextLayout(Font::Default(), RichText::Parse(text)).Place(format, {Vec2(0), box});
}

TEST(TextLayoutTest, BreaksLines) {
    // Empty text has no lines, but an empty line between two others counts. Spaces at the end do
    // not open a new line. A single word that is too wide is split, and Japanese breaks without
    // any spaces.
    const std::pair<const char*, int> cases[] = {
        {"", 0},       {"Pull over", 1}, {"Pull over                 ", 1}, {"Pull over right now", 2},
        {"A\n\nB", 3}, {"WWWWWWWWW", 2}, {"止まりなさい今すぐに", 2},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(SetInBox(text, {300, 500}).lineCount, lines) << text;
    }
    // Even with no width at all a line takes one character, so breaking always moves forward.
    EXPECT_EQ(SetInBox("abc", {0, 0}).lineCount, 3);
}

TEST(TextLayoutTest, BalancesLinesWithoutAddingAny) {
    struct Case {
        std::string_view text;
        float width;
        int lines;
        bool greedyLeavesOneAlone; // on the last line: the fault that balancing is for
        bool narrower;             // the longest line comes out shorter
    };
    const Case cases[] = {
        {"", 300, 0, false, false},
        {"Ram", 300, 1, false, false},
        {"Pull over right now", 300, 2, false, false},
        {"You were doing ninety in a thirty zone", 500, 3, true, true},
        {"You were doing ninety in a thirty zone", 700, 2, false, true},
        {"Licence, registration and the keys, please", 400, 4, true, true},
        {"Loudspeaker on", 200, 3, false, false}, // a word wider than the box is split whatever happens
        {"Slow down\nYou were doing ninety in a thirty zone", 500, 4, true, true},
        {"止まりなさい今すぐに", 300, 2, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const TextFormat greedy{.size = 50, .minSize = 50};
        TextFormat balanced = greedy;
        balanced.balance = true;
        const PlacedText before = SetInBox(test.text, {test.width, 500}, greedy);
        const PlacedText after = SetInBox(test.text, {test.width, 500}, balanced);
        // Balancing may move the breaks but must not change the number of lines, lose a glyph or
        // alter whether the text fits.
        EXPECT_EQ(before.lineCount, test.lines);
        EXPECT_EQ(after.lineCount, test.lines);
        EXPECT_EQ(after.glyphs.size(), before.glyphs.size());
        EXPECT_EQ(after.overflows, before.overflows);

        const std::vector<std::size_t> words = WordsPerLine(test.text, after);
        ASSERT_EQ(words.size(), static_cast<std::size_t>(test.lines));
        if (test.greedyLeavesOneAlone) {
            EXPECT_EQ(WordsPerLine(test.text, before).back(), 1);
            EXPECT_GT(words.back(), 1);
        }
        // Line starts count parsed characters, not bytes, so the line breaks are looked up in the
        // parsed text. In "Slow down\nYou" the break is character 9, and a line has to start at
        // 10.
        const std::u32string characters = RichText::Parse(test.text).characters;
        for (std::size_t i = characters.find(U'\n'); i != std::u32string::npos; i = characters.find(U'\n', i + 1)) {
            EXPECT_THAT(after.lineStarts, testing::Contains(i + 1)) << "a line break of the text's own";
        }
        const TextLayout layout(Font::Default(), RichText::Parse(test.text));
        const float widest = layout.Measure(greedy, test.width).x;
        // Measure gives the width of the longest line, which balancing may reduce and must never
        // increase.
        EXPECT_EQ(layout.Measure(balanced, test.width).x < widest, test.narrower);
        EXPECT_LE(layout.Measure(balanced, test.width).x, widest);
    }
}

TEST(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
    const TextFormat format{.size = 80, .minSize = 20};
    // Text that already fits keeps its full size.
    EXPECT_EQ(SetInBox("Ram", {300, 500}, format).size, 80);

    const PlacedText fitted = SetInBox("Loudspeaker", {300, 500}, format);
    EXPECT_EQ(fitted.lineCount, 1);
    EXPECT_FALSE(fitted.overflows);
    // One size larger no longer fits, so the size found was the largest. The box has height to
    // spare, which shows that splitting the word counts as overflowing.
    EXPECT_TRUE(SetInBox("Loudspeaker", {300, 500}, {.size = fitted.size + 1, .minSize = fitted.size + 1}).overflows);
    // Too small even for the least size: the text is still placed, but it reports the overflow.
    EXPECT_TRUE(SetInBox("Loudspeaker", {30, 30}, format).overflows);
}

TEST(TextLayoutTest, AlignsAndCentresOnTheCapitals) {
    const float capitals = Font::Default().GetCapHeight() * 50;
    // Half a capital above the baseline is the middle of the box. The tail of the g does not push
    // the line up.
    EXPECT_NEAR(SetInBox("Hg", {300, 100}).glyphs[0].origin.y + capitals / 2, 50, 0.01f);

    const PlacedText topLeft = SetInBox("H", {300, 100}, {.size = 50, .minSize = 50, .alignment = {0, 1}});
    EXPECT_EQ(topLeft.glyphs[0].origin.x, 0);
    // A line at this size is 60 high, so at the top of a box of 100 its middle is at 100 - 30 =
    // 70.
    EXPECT_NEAR(topLeft.glyphs[0].origin.y + capitals / 2, 70, 0.01f);
}

TEST(RichTextTest, TakesOutTheTagsThatItKnows) {
    // Unknown tags, a closing tag with nothing to close and a plain "<" remain as text. There is
    // one style for each remaining character, so index 1 is the b and index 2 the c after the tags
    // have closed.
    const RichText text = RichText::Parse("<b>a<color=#ff0000><size=50%>b</size></color></b>c <3 <x></size>");
    EXPECT_EQ(text.characters, U"abc <3 <x></size>");
    EXPECT_TRUE(text.styles[0].bold && !text.styles[0].color);
    EXPECT_EQ(text.styles[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.styles[1].scale, 0.5f);
    EXPECT_FALSE(text.styles[2].bold || text.styles[2].color);
}

TEST(FontTest, SurvivesBadInput) {
    // Six bytes give six glyphs: a byte that cannot be decoded takes up a place of its own, and so
    // does each byte of the sequence cut short at the end.
    EXPECT_EQ(SetInBox("a\xff\xc3z\xe2\x82", {900, 100}).glyphs.size(), 6);
    EXPECT_TRUE(Font::Default().CanDraw("Café\n1,250"));
    EXPECT_FALSE(Font::Default().CanDraw("🚓"));

    const TempFolder folder;
    EXPECT_THAT([&] { Font font(folder.Write("Broken.otf", "OTTO and no more")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Broken.otf")));
}

TEST(DistanceFieldTest, MeasuresFromTheOutline) {
    const OutlineEdge square[] = {{{4, 4}, {12, 4}}, {{12, 4}, {12, 12}}, {{12, 12}, {4, 12}}, {{4, 12}, {4, 4}}};
    // The row through the middle, sampled at pixel centres with a spread of 2. Column 3 has its
    // centre at 3.5, half a pixel outside the edge at 4: (1 - 0.5 / 2) / 2 * 255 is about 96.
    // Column 4 is as far inside and gives 159. Beyond two pixels the value stays at 0 or 255.
    const std::vector<std::uint8_t> field = MakeDistanceField(square, {16, 16}, 2);
    EXPECT_THAT(std::span(field).subspan(std::size_t{8} * 16, 8),
                testing::ElementsAre(0, 0, 32, 96, 159, 223, 255, 255));
}

} // namespace
} // namespace pw
