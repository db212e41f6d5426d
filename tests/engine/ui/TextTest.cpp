#include "engine/ui/text/TextLayout.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

PlacedText SetInBox(std::string_view text, Vec2 box, const TextFormat& format = {.size = 50, .minSize = 50}) {
    return TextLayout(Font::Default(), RichText::Parse(text)).Place(format, {Vec2(0), box});
}

TEST(TextLayoutTest, BreaksLines) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},       {"Pull over", 1}, {"Pull over                 ", 1}, {"Pull over right now", 2},
        {"A\n\nB", 3}, {"WWWWWWWWW", 2}, {"止まりなさい今すぐに", 2},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(SetInBox(text, {300, 500}).lineCount, lines) << text;
    }
    EXPECT_EQ(SetInBox("abc", {0, 0}).lineCount, 3);
}

TEST(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
    const TextFormat format{.size = 80, .minSize = 20};
    EXPECT_EQ(SetInBox("Ram", {300, 500}, format).size, 80);

    const PlacedText fitted = SetInBox("Loudspeaker", {300, 500}, format);
    EXPECT_EQ(fitted.lineCount, 1);
    EXPECT_FALSE(fitted.overflows);
    EXPECT_TRUE(SetInBox("Loudspeaker", {300, 500}, {.size = fitted.size + 1, .minSize = fitted.size + 1}).overflows);
    EXPECT_TRUE(SetInBox("Loudspeaker", {30, 30}, format).overflows);
}

TEST(TextLayoutTest, AlignsAndCentresOnTheCapitals) {
    const float capitals = Font::Default().GetCapHeight() * 50;
    EXPECT_NEAR(SetInBox("Hg", {300, 100}).glyphs[0].origin.y + capitals / 2, 50, 0.01f);

    const PlacedText topLeft = SetInBox("H", {300, 100}, {.size = 50, .minSize = 50, .alignment = {0, 1}});
    EXPECT_EQ(topLeft.glyphs[0].origin.x, 0);
    EXPECT_NEAR(topLeft.glyphs[0].origin.y + capitals / 2, 70, 0.01f);
}

TEST(RichTextTest, TakesOutTheTagsThatItKnows) {
    const RichText text = RichText::Parse("<b>a<color=#ff0000><size=50%>b</size></color></b>c <3 <x></size>");
    EXPECT_EQ(text.characters, U"abc <3 <x></size>");
    EXPECT_TRUE(text.styles[0].bold && !text.styles[0].color);
    EXPECT_EQ(text.styles[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.styles[1].scale, 0.5f);
    EXPECT_FALSE(text.styles[2].bold || text.styles[2].color);
}

TEST(FontTest, SurvivesBadInput) {
    EXPECT_EQ(SetInBox("a\xff\xc3z\xe2\x82", {900, 100}).glyphs.size(), 6);
    EXPECT_TRUE(Font::Default().CanDraw("Café\n1,250"));
    EXPECT_FALSE(Font::Default().CanDraw("🚓"));

    const TempFolder folder;
    EXPECT_THAT([&] { Font font(folder.Write("Broken.otf", "OTTO and no more")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Broken.otf")));
}

TEST(DistanceFieldTest, MeasuresFromTheOutline) {
    const OutlineEdge square[] = {{{4, 4}, {12, 4}}, {{12, 4}, {12, 12}}, {{12, 12}, {4, 12}}, {{4, 12}, {4, 4}}};
    const std::vector<std::uint8_t> field = MakeDistanceField(square, {16, 16}, 2);
    EXPECT_THAT(std::span(field).subspan(std::size_t{8} * 16, 8),
                testing::ElementsAre(0, 0, 32, 96, 159, 223, 255, 255));
}

} // namespace
} // namespace pw
