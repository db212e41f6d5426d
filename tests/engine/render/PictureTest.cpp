/*
 * Draws real frames into an offscreen context and checks the colours of chosen pixels. The fixture
 * Picture sets up a known view, and each test builds a scene from JSON, calls Draw() and then
 * looks up world positions with At(). Each of these tests runs at three qualities, so an
 * expectation either holds for them all or asks GetParam(). Draw() has to come before At(), which
 * reads the picture that Draw() kept.
 */
#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePainter.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/ModelFile.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/passes/FramePass.h"
#include "support/TestWorld.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

// Compares red, green and blue and leaves alpha out. The limit of 0.04 is about 10 of 255 steps,
// enough for rounding but not for a wrong colour.
MATCHER_P(Shows, expected, "") {
    *result_listener << fmt::format("which is {:.2f}, {:.2f}, {:.2f}", arg.r, arg.g, arg.b);
    return glm::length(Vec3((arg - expected).ToVec4())) < 0.04f;
}

/// A blue picture of 100 x 100 pixels that shows x and y from -5 to 5, in even white light. Each test runs at the
/// quality of a graphics card and at that of a software renderer.
class Picture : public testing::TestWithParam<Quality> {
protected:
    // Runs after the members are made, so the context is already there. The camera stands at z =
    // -10 and looks along +z: a larger z is farther away throughout these tests.
    Picture() {
        Display::Resize({100, 100});
        RenderSettings::Get().ambient = {.mode = AmbientMode::FLAT, .sky = Color::WHITE};
        world.WriteAsset("Square.glb", ModelFile::Pack(ModelFile::SQUARE));
        camera = world
                     .Build(R"({"position": [0, 0, -10], "Camera": {
            "orthographic": true, "cullingMask": ["All", "Hidden"], "background": "COLOR", "backgroundColor": "#0000ff"}})")
                     ->GetComponent<Camera>();
    }

    /// The keys go to the root, and the material's to the square.
    Ref<SceneObject> Square(std::string_view keys, std::string_view material = "") {
        // The keys are followed by a comma in the JSON, so they must not be empty, while the
        // material may be.
        return world.Build(fmt::format(R"({{"from": "Square", {},
            "overrides": {{"Face": {{"MeshRenderer": {{"materials": {{"Plain": {{{}}}}}}}}}}}}})",
                                       keys, material));
    }

    void Draw() {
        // The frame is drawn from within the world's tick, as the game's frames are, and is read
        // back once the tick is over.
        world.Get().Tick([&] { painter.DrawOffscreen(); });
        m_picture = painter.ReadOffscreen();
        // A wrong call to OpenGL only leaves an error behind, so it is asked for after each frame.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    /// Found as gameplay code would find it, so that the camera's sums are checked against the picture too.
    Color At(float x, float y, float z = 0) const { return PixelAt(camera->WorldToScreenPoint({x, y, z})); }

    /// Counted from the bottom left.
    Color PixelAt(glm::ivec2 pixel) const {
        const glm::ivec2 size = m_picture->Size();
        // The picture's rows are stored from the top and the pixel counts from the bottom, so
        // pixel row 0 is row 99 of a picture 100 high. Each pixel takes four bytes.
        const std::uint8_t* bytes = &m_picture->Pixels()[std::size_t{4} * ((size.y - 1 - pixel.y) * size.x + pixel.x)];
        return Color::From(Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f);
    }

    // The order matters, as members are made from top to bottom and destroyed in reverse: the
    // painter uses OpenGL, so the context has to come before it and outlive it.
    TestWorld world;
    OffscreenContext context;
    FramePainter painter{GetParam()};
    Ref<Camera> camera;

private:
    std::shared_ptr<Texture> m_picture;
};

/// A software renderer that draws the scene at half the display's width and height, beneath a whole interface.
constexpr Quality ENLARGED = [] {
    Quality quality = Quality::WithoutACard();
    quality.largestSceneScale = 0.5f;
    return quality;
}();

// In the same order as the values below, since the index of the parameter picks the name.
constexpr std::array QUALITY_NAMES{"Card", "Software", "Enlarged"};

INSTANTIATE_TEST_SUITE_P(, Picture, testing::Values(Quality(), Quality::WithoutACard(), ENLARGED),
                         [](const auto& test) { return QUALITY_NAMES[test.index]; });

TEST_P(Picture, AModelIsNeitherMirroredNorInsideOut) {
    // The file puts the red square at x = 3 and the game has it at -3, because the x axes of the
    // two are opposed.
    world.WriteAsset("Sign.glb", ModelFile::Pack(ModelFile::Json(R"("scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Face", "mesh": 1, "translation": [3, 2, 0]}])")));
    world.Build(R"({"from": "Sign"})");
    // Turned by half a circle it shows its back, which is not drawn, so the background is seen.
    Square(R"("position": [0, -2, 0], "rotation": [0, 180, 0])");
    // A negative scale reverses the winding of the triangles. The square still faces the camera
    // and must not be taken for a back.
    Square(R"("position": [2, -2, 0], "scale": [-1, 1, 1])", R"("color": "#4080c0")");
    camera->SetOrthographic(false);
    Draw();
    EXPECT_THAT(At(-3, 2), Shows(RED));
    EXPECT_THAT(At(3, 2), Shows(BLUE));
    EXPECT_THAT(At(0, -2), Shows(BLUE));
    EXPECT_THAT(At(2, -2), Shows(*Color::Parse("#4080c0")));
}

TEST_P(Picture, AShadowFallsAwayFromTheSunEvenFromOutOfSight) {
    RenderSettings::Get().ambient.intensity = 0;
    RenderSettings::Get().shadowDistance = 30;
    // The light goes as far to the right as it goes into the picture. It meets the squares at 45
    // degrees, where the cosine is 0.7071, and an intensity of 1.4142 makes up for that to give
    // full white.
    world.Build(R"({"rotation": [0, 45, 0], "Light": {"shadowStrength": 1, "intensity": 1.4142}})");
    Square(R"("scale": 10)");
    // At 2 in front of the wall its shadow lands 2 to the right, around x = 2.
    Square(R"("position": [0, 0, -2], "scale": 2)");
    // This one spans x from -8 to -6, out of the picture, but 4 in front of the wall it throws its
    // shadow to x = -3.
    Square(R"("position": [-7, 3, -4], "scale": 2)");
    Draw();
    EXPECT_THAT(At(2, 0), Shows(Color::BLACK));
    EXPECT_THAT(At(-3, 3), Shows(Color::BLACK));
    // Lit places on either side of the shadow; at 0 it is the small square itself that is seen,
    // and it must not shade itself.
    for (const float x : {-4.0f, -2.0f, 0.0f, 4.0f}) {
        EXPECT_THAT(At(x, 0), Shows(Color::WHITE)) << x;
    }
}

TEST_P(Picture, LocalLightsKeepToTheirRangeAndCone) {
    RenderSettings::Get().ambient.intensity = 0;
    // Drawn apart: the right one is reached only by the farther light, the spot.
    Square(R"("position": [-3, 0, 0], "scale": 5)", R"("color": "#ffffff")");
    Square(R"("position": [3, 0, 0], "scale": 5)", R"("color": "#ffffff")");
    world.Build(
        R"({"position": [-3, 0, -1], "Light": {"kind": "POINT", "range": 2, "intensity": 4, "color": "#ff0000"}})");
    world.Build(
        R"({"position": [3, 0, -1], "Light": {"kind": "SPOT", "range": 50, "intensity": 2, "color": "#00ff00"}})");
    Draw();
    EXPECT_THAT(At(-3, 0), Shows(RED));
    EXPECT_THAT(At(3, 0), Shows(GREEN));
    // Two units up, the wall is about 2.24 from the point light and so out of its range of 2.
    EXPECT_THAT(At(-3, 2), Shows(Color::BLACK));
    // Seen from the spot light this place is about 63 degrees off the axis, outside the cone
    // though well within the range.
    EXPECT_THAT(At(3, 2), Shows(Color::BLACK));
}

TEST_P(Picture, FogAndNightLampsFollowTheSettings) {
    // The far squares are 50 from the camera and thus past the end of the fog, and the near ones
    // are 10 away, before it starts.
    RenderSettings::Get().fog = {.enabled = true, .color = GREEN, .start = 20, .end = 40};
    camera->SetOrthographic(false);
    Square(R"("position": [-15, 0, 40], "scale": 8)");
    // The material opts out of the fog, so it stays white at the same depth.
    Square(R"("position": [15, 0, 40], "scale": 8)", R"("fog": 0)");
    // A nightly material follows the lamps setting: here its emission is dark at first, while the
    // blended one below is not seen at all. With the lamps at 1 both show fully.
    Square(R"("position": [0, 2, 0])", R"("color": "#000000", "emission": [1, 0, 0], "nightly": true)");
    Square(R"("position": [0, -2, 0])", R"("unlit": true, "blend": "ALPHA", "nightly": true)");
    Draw();
    EXPECT_THAT(At(-15, 0, 40), Shows(GREEN));
    EXPECT_THAT(At(15, 0, 40), Shows(Color::WHITE));
    EXPECT_THAT(At(0, 2), Shows(Color::BLACK));
    EXPECT_THAT(At(0, -2), Shows(BLUE));
    RenderSettings::Get().lamps = 1;
    Draw();
    EXPECT_THAT(At(0, 2), Shows(RED));
    EXPECT_THAT(At(0, -2), Shows(Color::WHITE));
}

TEST_P(Picture, ASkinFollowsItsOwnBonesAlsoWhenItsObjectIsOutOfSight) {
    world.WriteAsset("Puppet.glb", ModelFile::Pack(ModelFile::PUPPET));
    // The object is at 50, far out of sight, but its bone is at 50 - 47 = 3. Deciding by the
    // object's own place whether to draw it would lose the square.
    world.Build(R"({"from": "Puppet", "position": [50, 0, 0], "overrides": {"Bone": {"position": [-47, 0, 0]}}})");
    // The bone stretches the square to 3 above and below the middle, which the check at y = 2.5
    // relies on. Both puppets share a mesh, so each has to use its own bones.
    world.Build(R"({"from": "Puppet", "overrides": {"Bone": {"position": [-3, 0, 0], "scale": [1, 6, 1]}}})");
    Draw();
    EXPECT_THAT(At(3, 0), Shows(RED));
    EXPECT_THAT(At(-3, 2.5f), Shows(RED));
    // The second object itself stands here, but a skin is drawn where its bones are.
    EXPECT_THAT(At(0, 0), Shows(BLUE));
}

TEST_P(Picture, LevelsOfDetailGoByDistance) {
    // The coarse level is the red mesh and the fine one the white. The file lists the coarse one
    // first, so the levels must go by their names and not by their order.
    world.WriteAsset("Tree.glb", ModelFile::Pack(ModelFile::Json(R"("scenes": [{"nodes": [0, 1]}], "nodes": [
        {"name": "Tree_LOD1", "mesh": 1}, {"name": "Tree_LOD0", "mesh": 0, "extras": {"lodDistances": [15, 30.5]}}])")));
    const Ref<SceneObject> tree = world.Build(R"({"from": "Tree"})")->Find("Tree");
    // The software renderer gives way to the coarser level sooner, but hides the tree no sooner.
    const Color atTwelve = GetParam().detailDistance * 15 > 12 ? Color::WHITE : RED;
    // The camera is at -10, so these are distances of 5, 12, 20, 30 and 35. The first limit is 15,
    // and the tree goes at 30.5, between the last two.
    for (const auto& [z, color] : {std::pair(-5, Color::WHITE), std::pair(2, atTwelve), std::pair(10, RED),
                                   std::pair(20, RED), std::pair(25, BLUE)}) {
        tree->SetPosition({0, 0, z});
        Draw();
        EXPECT_THAT(At(0, 0), Shows(color)) << z;
    }
}

TEST_P(Picture, CopiesAreOneDrawAndWhatCannotBeSeenIsNone) {
    Draw();
    // An empty frame has draws of its own, so the counts below are compared with it.
    const FrameStatistics empty = painter.Statistics();
    // The last of these, at x = 40, is outside the view and must not be counted.
    for (const int x : {-4, 0, 4, 40}) {
        world.Build(fmt::format(R"({{"from": "Square", "position": [{}, 0, 0]}})", x));
    }
    world.Build(R"({"from": "Square", "overrides": {"Face": {"layer": "Hidden"}}})");
    world.Build(
        R"({"from": "Square", "position": [0, 3, 0], "overrides": {"Face": {"MeshRenderer": {"tint": "#00ff00"}}}})");
    Draw();
    EXPECT_EQ(painter.Statistics().drawCalls, empty.drawCalls + 1);
    // Four squares of two triangles each: the three copies in view and the tinted one, whose
    // colour does not cost a draw of its own. The copy on the hidden layer adds nothing.
    EXPECT_EQ(painter.Statistics().triangles, empty.triangles + 8);
    EXPECT_THAT(At(4, 0), Shows(Color::WHITE));
    EXPECT_THAT(At(0, 3), Shows(GREEN));
}

TEST_P(Picture, EachBatchOfCopiesIsDrawnInItsOwnPlaces) {
    // Four batches of two copies, two solid and two blended, whose places reach the driver together.
    const std::array<std::pair<std::string_view, Color>, 4> kinds{
        {{R"("color": "#ff0000")", RED},
         {R"("color": "#00ff00")", GREEN},
         {R"("color": "#ffffff", "blend": "ALPHA")", Color::WHITE},
         {R"("color": "#000000", "blend": "ALPHA")", Color::BLACK}}};
    for (int kind = 0; kind < 4; ++kind) {
        for (const int x : {-3, 3}) {
            // The rows are at y = 3, 1, -1 and -3, and the odd ones are shifted right by 1. A
            // batch drawn with the places of another would therefore leave its own places empty.
            Square(fmt::format(R"("position": [{}, {}, 0])", x + kind % 2, 3 - kind * 2), kinds[kind].first);
        }
    }
    Draw();
    for (int kind = 0; kind < 4; ++kind) {
        for (const int x : {-3, 3}) {
            EXPECT_THAT(At(static_cast<float>(x + kind % 2), static_cast<float>(3 - kind * 2)),
                        Shows(kinds[kind].second))
                << kind << " " << x;
        }
    }
}

TEST_P(Picture, CopiesThatNeedDifferentLightingAreStillOneDraw) {
    world.WriteAsset("Materials/Shiny.json", R"({"type": "Material", "roughness": 0.2})");
    Draw();
    const FrameStatistics empty = painter.Statistics();
    // The small one is too small for gloss without a graphics card, and the large one is not.
    for (const auto& [x, scale] : {std::pair(-3, 0.3f), std::pair(2, 3.0f)}) {
        world.Build(fmt::format(R"({{"from": "Square", "position": [{}, 0, 0], "scale": [{}, {}, 1],
            "overrides": {{"Face": {{"MeshRenderer": {{"materials": {{"Plain": "Materials/Shiny"}}}}}}}}}})",
                                x, scale, scale));
    }
    Draw();
    EXPECT_EQ(painter.Statistics().drawCalls, empty.drawCalls + 1);
    // The exact colour depends on the gloss, so it is enough that each square is there at all.
    EXPECT_THAT(At(-3, 0), testing::Not(Shows(BLUE)));
    EXPECT_THAT(At(2, 0), testing::Not(Shows(BLUE)));
}

TEST_P(Picture, BlendedThingsGoByOrderAndDistanceAndHideBehindSolidOnes) {
    world.Build(R"({"position": [-3, 0, 1], "SpriteRenderer": {"color": "#ff000080"}})");
    // Farther away than the half-clear red but added after it. The mixed colour comes out only if
    // the two are drawn from back to front.
    Square(R"("position": [-3, 0, 2])", R"("color": "#00ff00", "blend": "ALPHA")");
    // The higher sorting order wins over distance: this sprite is behind the green one and still
    // ends up over it.
    world.Build(R"({"position": [0, 0, 2], "SpriteRenderer": {"color": "#ff0000", "sortingOrder": 1}})");
    world.Build(R"({"position": [0, 0, 1], "SpriteRenderer": {"color": "#00ff00"}})");
    // The solid square stands in front of both sprites below. It hides the first, and the second
    // shows because it is drawn on top.
    Square(R"("position": [3, 0, 0], "scale": 3)");
    world.Build(R"({"position": [3, 1, 1], "SpriteRenderer": {"color": "#ff0000"}})");
    world.Build(R"({"position": [3, -1, 1], "SpriteRenderer": {"color": "#ff0000", "onTop": true}})");
    world.Build(R"({"LineRenderer": {"positions": [[-4, 4, 0], [4, 4, 0]], "width": 1, "additive": true,
                                     "startColor": "#ff0000", "endColor": "#00ff00"}})");
    Draw();
    EXPECT_THAT(At(-3, 0), Shows(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(At(0, 0), Shows(RED));
    EXPECT_THAT(At(3, 1), Shows(Color::WHITE));
    EXPECT_THAT(At(3, -1), Shows(RED));
    // A quarter of the way along the line, its colour is three parts red and one part green, and
    // being additive it leaves the blue of the background whole.
    EXPECT_THAT(At(-2, 4), Shows(Color{0.75f, 0.25f, 1}));
}

TEST_P(Picture, WorldTextReadsFromTheFront) {
    world.Build(R"({"WorldText": {"text": "L", "size": 9, "box": [10, 14], "color": "#ff0000"}})");
    Draw();
    // Sums the red at 20 x 20 points, a quarter apart, over a square of 5 x 5 whose lower left
    // corner is given. The background has no red, so the sum measures the letter.
    const auto inkIn = [&](float left, float bottom) {
        float ink = 0;
        for (int cell = 0; cell < 400; ++cell) {
            ink +=
                At(left + static_cast<float>(cell % 20) / 4, bottom + std::floor(static_cast<float>(cell) / 20) / 4).r;
        }
        return ink;
    };
    // An L has its stem on the left and its foot at the bottom, so the upper right quarter holds
    // the least ink. Mirrored or upside down, the letter would fail one of the two.
    EXPECT_GT(inkIn(-5, 0), inkIn(0, 0) + 20);
    EXPECT_GT(inkIn(0, -5), inkIn(0, 0) + 10);
}

TEST_P(Picture, AnOutlineSurroundsTheWholeAndNotItsParts) {
    // Turned by 45 degrees, a side of 2.83 looks 2 wide, so the two squares cover -2 to 0 and 0 to
    // 2 and meet like an open book.
    world.Build(R"({"Outline": {"color": "#ff0000", "width": 30}, "children": [
        {"from": "Square", "position": [1, 0, 0], "rotation": [0, -45, 0], "scale": 2.83},
        {"from": "Square", "position": [-1, 0, 0], "rotation": [0, 45, 0], "scale": 2.83}]})");
    Draw();
    EXPECT_THAT(At(2.25f, 0), Shows(RED));
    EXPECT_THAT(At(-2.25f, 0), Shows(RED));
    EXPECT_THAT(At(1.5f, 0), Shows(Color::WHITE));
    // Close to where the squares meet; an outline around each of them would show red here.
    EXPECT_THAT(At(0.2f, 0), Shows(Color::WHITE));
    EXPECT_THAT(At(3, 0), Shows(BLUE));
}

TEST_P(Picture, TheInterfaceFillsClipsAndSortsOverTheScene) {
    // The sorting layer comes before the sorting order, so this canvas lies over the next one
    // despite its 99.
    world.Build(R"({"Canvas": {"sortingLayer": "LoadingScreen"}, "children": [
        {"name": "Dial", "RectTransform": {"size": 1000},
         "Image": {"color": "#ff0000", "fillMethod": "CLOCKWISE", "fillAmount": 0.25}}]})");
    world.Build(R"({"Canvas": {"sortingOrder": 99}, "children": [
        {"name": "Window", "RectTransform": {"size": 1200}, "Mask": {}, "children": [
            {"name": "Sheet", "RectTransform": {"size": 1900}, "Image": {"color": "#00ff00"}}]}]})");
    Draw();
    // A quarter filled clockwise from the top is the upper right one. The other quarters let the
    // green sheet through.
    EXPECT_THAT(At(1, 1), Shows(RED));
    EXPECT_THAT(At(1, -1), Shows(GREEN));
    EXPECT_THAT(At(-1, 1), Shows(GREEN));
    // The sheet is large enough to reach this place, but the mask around it is not.
    EXPECT_THAT(At(4, 4), Shows(BLUE));
}

// Along a row of pixels across the edges of a square in the scene, and along one across an edge of the interface:
// the interface's edge is as sharp whatever the scale of the scene, and the scene's no wider than its enlargement.
TEST_P(Picture, TheInterfaceStaysSharpOverAnEnlargedScene) {
    Square(R"("position": [0, 2.5, 0], "scale": 5)");
    // The block is 960 wide with its middle at -480, so its right edge is at the centre of the
    // screen.
    world.Build(R"({"Canvas": {}, "children": [
        {"name": "Block", "RectTransform": {"size": 960, "position": [-480, -480]}, "Image": {"color": "#ff0000"}}]})");
    Draw();
    // Counts the pixels in the row at this height that are none of the three pure colours, and so
    // belong to a blurred edge.
    const auto mixedAlong = [&](float y) {
        int mixed = 0;
        for (int x = 0; x < 100; ++x) {
            const Color color = PixelAt({x, static_cast<int>(camera->WorldToScreenPoint({0, y, 0}).y)});
            const auto isPure = [&](Color pure) { return glm::length(Vec3((color - pure).ToVec4())) < 0.04f; };
            mixed += isPure(Color::WHITE) || isPure(BLUE) || isPure(RED) ? 0 : 1;
        }
        return mixed;
    };
    EXPECT_THAT(At(-2.5f, -2.5f), Shows(RED));
    EXPECT_THAT(At(2.5f, -2.5f), Shows(BLUE));
    EXPECT_THAT(At(0, 2.5f), Shows(Color::WHITE));
    EXPECT_EQ(mixedAlong(-2.5f), 0);
    // The square has two edges in this row. Each may mix one pixel at full scale, and up to four
    // where the scene is enlarged to twice its size.
    EXPECT_LE(mixedAlong(2.5f), GetParam().largestSceneScale < 1 ? 8 : 2);
}

// The window's own pixels take an enlarged picture exactly as the framebuffer would, in their own order of rows and
// bytes; a picture drawn whole, or pixels of another size, leave them alone, and the framebuffer takes it instead.
TEST_P(Picture, AnEnlargedPictureGoesToTheWindowsOwnPixelsAsToTheFramebuffer) {
    Square(R"("position": [1, 1, 0], "scale": 3)", R"("color": "#40c080")");
    world.Build(R"({"Canvas": {}, "children": [
        {"name": "Veil", "RectTransform": {"size": 700, "position": [300, 0]}, "Image": {"color": "#ff000080"}}]})");
    const glm::ivec2 size = Display::Size();
    // A pass of its own instead of the fixture's painter, because the test needs its result and
    // chooses where the pixels go.
    FramePass pass(GetParam());
    RenderTarget target(size, RenderTarget::Depth::NONE);
    const float scale = GetParam().largestSceneScale;
    std::vector<std::uint32_t> window(PixelsIn(size));
    // One column too few, so the pass has to refuse these pixels and draw to the framebuffer.
    std::vector<std::uint32_t> narrower(PixelsIn(size - glm::ivec2(1, 0)));
    std::vector<std::uint8_t> drawn(4 * PixelsIn(size));
    bool wentToNarrower = true;
    bool wentToWindow = false;
    world.Get().Tick([&] {
        wentToNarrower = pass.Draw(target.Framebuffer(), {}, scale, [&] { return std::span(narrower); });
        // Bound again before reading, so that it does not matter what the pass left bound. The
        // reading has to come before the second draw, as it is what that one is compared with.
        glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
        wentToWindow = pass.Draw(target.Framebuffer(), {}, scale, [&] { return std::span(window); });
    });
    EXPECT_FALSE(wentToNarrower);
    EXPECT_TRUE(std::ranges::all_of(narrower, [](std::uint32_t pixel) { return pixel == 0; }));
    // The window's pixels are taken just when the scene is drawn smaller than the display.
    EXPECT_EQ(wentToWindow, scale < 1);
    if (!wentToWindow) {
        EXPECT_TRUE(std::ranges::all_of(window, [](std::uint32_t pixel) { return pixel == 0; }));
        return;
    }
    int unlike = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The window's rows start at the top and those of glReadPixels at the bottom. The
            // number of pixels in the rows before is the offset of a row.
            const std::uint32_t shown = window[PixelsIn({size.x, size.y - 1 - y}) + static_cast<std::size_t>(x)];
            const std::uint8_t* expected = &drawn[4 * (PixelsIn({size.x, y}) + static_cast<std::size_t>(x))];
            const auto channel = [&](int shift) { return static_cast<std::uint8_t>(shown >> shift); };
            // In the window's pixels red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7,
            // while the framebuffer gives the bytes as red, green, blue. Alpha is not compared.
            unlike += channel(16) != expected[0] || channel(8) != expected[1] || channel(0) != expected[2] ? 1 : 0;
        }
    }
    EXPECT_EQ(unlike, 0);
    const glm::ivec2 square = camera->WorldToScreenPoint({1, 1, 0});
    const std::uint32_t shown = window[PixelsIn({size.x, size.y - 1 - square.y}) + static_cast<std::size_t>(square.x)];
    // The square is 0.25, 0.75, 0.5 and the veil is red at one half, which gives 0.625, 0.375,
    // 0.25. This also rules out that both pictures were merely empty.
    EXPECT_THAT(Color::From(Vec4((shown >> 16) & 0xff, (shown >> 8) & 0xff, shown & 0xff, 255) / 255.0f),
                Shows(Color{0.625f, 0.375f, 0.25f})); // the square beneath the veil
}

TEST_P(Picture, TheSceneShowsThroughWhereTheInterfaceIsClear) {
    world.Build(R"({"Canvas": {}, "children": [
        {"name": "Veil", "RectTransform": {"size": 4000}, "Image": {"color": "#ff000080"}}]})");
    Draw();
    // Half of the red veil over the blue background.
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 0.5f}));
}

// The display is far smaller than the canvas, so the picture's finest levels are left out; what is left still shows
// each quarter in its place and colour.
TEST_P(Picture, APictureKeepsItsQuartersOnASmallScreen) {
    Texture quarters({64, 64}, Texture::Format::RGBA);
    std::span<std::uint8_t> pixels = quarters.EditPixels();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Row 0 is the top of the picture. The quarters are red and green above, and blue and
            // fully clear below.
            const bool isRight = x >= 32;
            const bool isLower = y >= 32;
            const std::array<std::uint8_t, 4> rgba{
                std::uint8_t(isRight || isLower ? 0 : 255), std::uint8_t(isRight && !isLower ? 255 : 0),
                std::uint8_t(isLower && !isRight ? 255 : 0), std::uint8_t(isRight && isLower ? 0 : 255)};
            std::ranges::copy(rgba, pixels.begin() + 4 * (y * 64 + x));
        }
    }
    world.WriteAsset("Quarters.png", quarters.EncodePng());
    world.Build(R"({"Canvas": {}, "children": [
        {"name": "Quarters", "RectTransform": {"size": 1080}, "Image": {"sprite": "Quarters"}}]})");
    Draw();
    EXPECT_THAT(At(-2, 2), Shows(RED));
    EXPECT_THAT(At(2, 2), Shows(GREEN));
    EXPECT_THAT(At(-2, -2), Shows(BLUE)) << "the bottom row of the picture comes last";
    EXPECT_THAT(At(2, -2), Shows(BLUE)) << "a clear quarter shows the background";
}

TEST(TextureDetail, LeavesOutOnlyWhatTheScreenCannotShow) {
    struct Case {
        Vec2 screen;
        glm::ivec2 picture;
        int skipped;
    };
    for (const auto& [screen, picture, skipped] : {
             Case{{1080, 1920}, {1024, 1024}, 0},
             Case{{720, 1280}, {1024, 1024}, 0},
             Case{{540, 960}, {1024, 1024}, 1},
             Case{{540, 1200}, {1024, 1024}, 1},
             Case{{270, 480}, {1024, 1024}, 2},
             Case{{100, 100}, {1024, 1024}, 2},
             Case{{540, 960}, {30, 512}, 0},
             Case{{270, 480}, {40, 40}, 1},
         }) {
        // The rows go by the width of the screen: at 1080 nothing is left out, at half of that one
        // level and at a quarter two, and a tiny screen gets no more than two. Small pictures keep
        // more: 40 pixels may become 20 but not 10, and a side of 30 is not halved at all.
        EXPECT_EQ(GpuTexture::LevelsTooFineFor(screen, picture), skipped) << screen.x << " " << picture.x;
    }
}

// Hands its material to the camera it sits on; the test replaces the material between two frames.
struct SwapChannels : Component, IImageEffect {
    const EffectMaterial* OnRenderImage() override { return &material; }
    EffectMaterial material;
};

TEST_P(Picture, AnImageEffectChangesThePictureUnlessItIsBroken) {
    // Swaps red and blue and multiplies by the gain, so the blue background turns into red at 0.5.
    world.WriteAsset("Swap.glsl", "#include \"Shaders/Screen\"\n#ifdef FRAGMENT\nuniform float gain;\n"
                                  "void main() { pixel = texture(picture, uv).bgra * gain; }\n#endif");
    world.WriteAsset("Broken.glsl", "nonsense");
    const Ref<SwapChannels> effect = camera->Object().AddComponent<SwapChannels>();
    effect->material = {Shader::Require("Swap"), {{"gain", 0.5f}}};
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 0}));
    // A shader that does not compile must leave the picture as it was, and bring one error that
    // names its file.
    effect->material = {Shader::Require("Broken")};
    Draw();
    EXPECT_THAT(At(0, 0), Shows(BLUE));
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.glsl")));
}

TEST_P(Picture, SlantedEdgesAreSmoothed) {
    Square(R"("rotation": [0, 0, 20], "scale": 6)");
    Draw();
    int blended = 0;
    for (int cell = 0; cell < 99 * 99; ++cell) {
        // Goes over 99 x 99 places from -4.9 to 4.9 in steps of 0.1. With 100 pixels for 10 units,
        // that is one place per pixel.
        const float red =
            At(static_cast<float>(cell % 99 - 49) / 10, std::floor(static_cast<float>(cell) / 99 - 49) / 10).r;
        // The square is white and the background has no red, so a value in between can only come
        // from an edge. Without smoothing there would be none.
        blended += red > 0.1f && red < 0.9f ? 1 : 0;
    }
    EXPECT_GT(blended, 100);
}

TEST_P(Picture, AnEmptyWindowIsSurvived) {
    Draw();
    // The second frame is drawn at a size of zero, after a normal one. It must bring no OpenGL
    // error, and the lookup that follows must still find the background.
    Display::Resize(Vec2(0));
    Draw();
    EXPECT_THAT(At(0, 0), Shows(BLUE));
}

} // namespace

} // namespace pw
