/*
 * Checks what the interface paints by collecting its draw list and examining the triangles, with
 * no picture rendered. Paint gathers the list afresh on each call, so a change to the scene shows
 * in the next one. TopAt finds what would be seen at a pixel, and the tests on fills, sorting and
 * masks are built on it. The others look at vertex positions, at texture coordinates or at the
 * error from a damaged image.
 */
#include "engine/render/DrawList2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace pw {
namespace {

class PaintTest : public UiFixture {
protected:
    static DrawList2D Paint() {
        DrawList2D list;
        PaintUi(list);
        return list;
    }

    /// A corner of the foremost triangle over a pixel.
    static std::optional<DrawList2D::Vertex> TopAt(Vec2 pixel) {
        // The list is in drawing order, so the search runs to the end and lets later triangles
        // replace earlier ones. The result is empty where nothing covers the pixel.
        const DrawList2D list = Paint();
        std::optional<DrawList2D::Vertex> top;
        for (const DrawList2D::Batch& batch : list.batches) {
            for (std::uint32_t first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
                // The sign of the cross product tells on which side of an edge the pixel lies. It
                // is inside when the three signs agree, whichever way the triangle winds.
                const auto isLeftOf = [&](int edge) {
                    const Vec2 from = list.vertices[list.indices[first + edge]].position - pixel;
                    const Vec2 to = list.vertices[list.indices[first + (edge + 1) % 3]].position - pixel;
                    return from.x * to.y > from.y * to.x;
                };
                if (batch.clip.Contains(pixel) && isLeftOf(0) == isLeftOf(1) && isLeftOf(1) == isLeftOf(2)) {
                    top = list.vertices[list.indices[first]];
                }
            }
        }
        return top;
    }
};

TEST_F(PaintTest, FillsCoverTheirShare) {
    // Eight points round the centre, clockwise from just past twelve o'clock.
    const std::pair<const char*, const char*> cases[] = {
        {R"("CLOCKWISE", "fillAmount": 0.25)", "##......"}, {R"("CLOCKWISE", "fillAmount": 0.625)", "#####..."},
        {R"("CLOCKWISE", "fillAmount": 0)", "........"},    {R"("ANTICLOCKWISE", "fillAmount": 0.875)", ".#######"},
        {R"("LEFT", "fillAmount": 0.5)", "....####"},       {R"("TOP", "fillAmount": 0.25)", "#......#"},
    };
    for (const auto& [fill, expected] : cases) {
        Show(fmt::format(R"({{"name": "Dial", "RectTransform": {{"size": 200}}, "Image": {{"fillMethod": {}}}}})",
                         fill));
        std::string covered;
        for (int point = 0; point < 8; ++point) {
            // The half step keeps the points off the edges of the fills: they lie at 22.5, 67.5,
            // 112.5 degrees and so on. A clockwise fill of 0.625 ends at 225 degrees and so covers
            // five, the last at 202.5.
            const float angle = (static_cast<float>(point) + 0.5f) * PI / 4;
            covered += TopAt(Vec2(540, 960) + 90.0f * Vec2(std::sin(angle), std::cos(angle))) ? '#' : '.';
        }
        EXPECT_EQ(covered, expected) << fill;
        // Takes this dial away so that it cannot cover the points of the next case.
        m_canvas->DestroyImmediate();
    }
}

TEST_F(PaintTest, SortingLayersOutrankTheHierarchy) {
    Show(R"({"name": "Red", "Canvas": {"sortingLayer": "LoadingScreen"}, "Image": {"color": "#ff0000"}},
            {"name": "Green", "Canvas": {"sortingLayer": "PopUpInfo", "sortingOrder": 9}, "Image": {"color": "#00ff00"}},
            {"name": "Blue", "Image": {"color": "#0000ff"}}, {"name": "Black", "Image": {"color": "#000000"}})");
    // Goes from front to back, switching off each object to uncover the next. Red wins by its
    // layer in spite of Green's order of 9, and Black lies over Blue as the later sibling. None
    // has a RectTransform, and a pixel far from the centre still has to be covered.
    for (const char* name : {"Red", "Green", "Black", "Blue"}) {
        EXPECT_EQ(Vec4(TopAt({100, 700})->color) / 255.0f, Named(name).GetComponent<Image>()->GetColor().ToVec4());
        Named(name).SetActive(false);
    }
}

TEST_F(PaintTest, GroupsFadeAndMasksClip) {
    Show(R"({"name": "Window", "RectTransform": {"size": 100}, "Mask": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
             {"name": "View", "RectTransform": {"size": 400}, "CanvasGroup": {"alpha": 0.4}, "Image": {}}]})");
    // Nested groups multiply: 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(TopAt({580, 965})->color.a, 51);
    // View reaches to 740, but the mask of its parent ends at 590.
    EXPECT_FALSE(TopAt({600, 965}));
}

TEST_F(PaintTest, SlicedCornersKeepTheirSize) {
    Show(R"({"from": "Prefabs/Widgets/Button", "RectTransform": {"anchor": "BOTTOM_LEFT", "size": [800, 400]}})");
    const Vec4 border = Named("Button").GetComponent<Image>()->GetSprite()->Border();
    std::set<float> columns;
    for (const DrawList2D::Vertex& vertex : Paint().vertices) {
        columns.insert(vertex.position.x);
    }
    // The set merges equal positions, so four remain: the two outer edges and the two cuts. The
    // cuts stay at the sprite's own border widths however wide the button is.
    EXPECT_THAT(columns, testing::ElementsAre(0, border.x, 800 - border.z, 800));
}

TEST_F(PaintTest, TextFindsItsLettersAgainAfterTheAtlasHasFilledUp) {
    Show(R"({"name": "Words", "Text": {"text": "A"}})");
    const Vec2 before = Paint().vertices.at(0).uv;
    // Asks for glyph after glyph until the atlas runs full and its generation changes. The loop
    // needs an atlas still at generation 0, or it would not run at all.
    for (std::uint32_t glyph = 1000; GlyphAtlas::Get().Generation() == 0; ++glyph) {
        GlyphAtlas::Get().Find(glyph);
    }
    // A text that kept its old coordinates would now point at some other glyph's place.
    EXPECT_NE(Paint().vertices.at(0).uv, before);
}

TEST_F(PaintTest, ABrokenPictureIsAnErrorThatNamesIt) {
    // The first 200 bytes keep the PNG signature and header, so the file passes for a picture
    // until its data runs out.
    m_world.WriteAsset("Cut.png", Resources::Read("Sprites/Icons/Coin", ".png")->substr(0, 200));
    EXPECT_FALSE(Resources::Load<Sprite>("Cut"));
    EXPECT_THAT(m_world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cut.png")));
}

} // namespace
} // namespace pw
