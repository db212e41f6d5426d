/*
 * Writes small model and texture files into the test world's assets, loads them as the game would
 * and checks the outcome. The good files prove that axes, clips, materials and pixels arrive as
 * they should. The bad ones are made by changing or cutting a good file, and have to end in one
 * error that names the file. Errors are taken from the world after each load, so that they do not
 * count towards the next.
 */
#include "base/text/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelFile.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Model, ClipsAreBroughtIntoTheGamesAxes) {
    TestWorld world;
    world.WriteAsset("Puppet.glb", ModelFile::Pack(ModelFile::PUPPET));
    const std::shared_ptr<Template> model = Resources::Load<Template>("Puppet");
    ASSERT_EQ(model->Clips().size(), 1u);
    const NodeClip& clip = model->Clips()[0];
    // The clip lasts as long as its last key time, which is 2 in the file.
    EXPECT_EQ(clip.length, 2);
    EXPECT_EQ(clip.channels.at(0).node, "Bone");
    // The file turns +z towards its +x, which is the game's -x.
    const Vec4 turn = clip.channels[0].values.at(1);
    // The values are in the order x, y, z, w, while the quaternion's constructor takes w first.
    EXPECT_NEAR((Quat(turn.w, turn.x, turn.y, turn.z) * Axis::FORWARD).x, -1, 1e-3);
}

TEST(Model, ANamedMaterialIsSharedUntilARendererAsksForItsOwn) {
    TestWorld world;
    world.WriteAsset("Square.glb", ModelFile::Pack(ModelFile::SQUARE));
    // The file is named after the material in the model, and takes the place of what the model
    // says about it.
    world.WriteAsset("Materials/Plain.json", R"({"type": "Material", "roughness": 0.25})");
    const Ref<MeshRenderer> first = Instantiate("Square")->GetComponentInChildren<MeshRenderer>();
    const Ref<MeshRenderer> second = Instantiate("Square")->GetComponentInChildren<MeshRenderer>();
    // Asking for its own material gives the first renderer a copy. The next call must return that
    // same copy with its 0.5, and the second renderer must still see the 0.25 of the file.
    first->OwnMaterial()->roughness = 0.5f;
    EXPECT_EQ(first->OwnMaterial()->roughness, 0.5f);
    EXPECT_EQ(second->SharedMaterial()->roughness, 0.25f);
}

TEST(Model, NonsenseIsAnErrorThatNamesTheFile) {
    // Each pair is a piece of the good JSON and what replaces it, so each file has one thing
    // wrong. Among them are ranges that run past the 180 bytes of data, an index count that is no
    // multiple of 3, indices read from the bytes of positions, an offset close to 2^64 that wraps
    // round when a size is added, references to items that do not exist, and a bone that is its
    // own child.
    const std::pair<const char*, const char*> MISTAKES[] = {
        {R"("count": 6)", R"("count": 6000)"},
        {R"("count": 6)", R"("count": 5)"},
        {R"("byteOffset": 136)", R"("byteOffset": 0)"},
        {R"("byteOffset": 148)", R"("byteOffset": 136)"},
        {R"("byteOffset": 48)", R"("byteOffset": 18446744073709551612)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 8,)"},
        {R"("buffer": 0,)", R"("buffer": 3,)"},
        {R"("buffers": [{)", R"("buffers": [{"uri": "/etc/passwd", )"},
        {R"("bufferView": 0)", R"("bufferView": 70000)"},
        {R"("NORMAL": 1)", R"("NORMAL": 4)"},
        {R"("NORMAL": 1)", R"("NORMAL": 70000)"},
        {R"("material": 1)", R"("material": 9)"},
        {R"("joints": [1])", R"("joints": [7])"},
        {R"({"name": "Bone"})", R"({"name": "Bone", "children": [1]})"},
        {R"("output": 5)", R"("output": 0)"},
        {R"("node": 1)", R"("node": -4)"},
        {R"("scenes")", R"("scenery")"},
    };
    TestWorld world;
    for (const auto [right, wrong] : MISTAKES) {
        world.WriteAsset("Bad.glb", ModelFile::Pack(Strings::Replace(ModelFile::PUPPET, right, wrong)));
        ASSERT_FALSE(Resources::Load<Template>("Bad")) << wrong;
        // Taking the errors also empties them, so each mistake has to bring exactly one of its
        // own.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Bad.glb"))) << wrong;
    }
}

TEST(Model, CutOrScrambledFilesAreSurvived) {
    TestWorld world;
    const std::string whole = ModelFile::Pack(ModelFile::PUPPET);
    // Cuts fall after every fourth byte, from the empty file to just short of the whole one, so
    // they go through the header, the JSON and the data.
    for (std::size_t length = 0; length < whole.size(); length += 4) {
        world.WriteAsset("Bad.glb", whole.substr(0, length));
        ASSERT_FALSE(Resources::Load<Template>("Bad")) << length;
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Bad.glb"))) << length;
    }
    // A changed digit leaves the JSON readable, and so reaches the indices and ranges.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Only digits are replaced, as the loop has nothing to go over for other bytes. The cast
        // matters because isdigit is undefined for negative values, which bytes above 127 may have
        // as a char.
        for (const char digit : std::string_view(std::isdigit(static_cast<unsigned char>(whole[at])) ? "0259" : "")) {
            world.WriteAsset("Bad.glb", std::string(whole).replace(at, 1, 1, digit));
            const bool isLoaded = Resources::Load<Template>("Bad") != nullptr;
            // Some changes still make a valid model, so either outcome will do, but a load must
            // not fail silently or succeed with an error.
            EXPECT_EQ(world.TakeErrors().size(), isLoaded ? 0u : 1u) << at;
            // The same name is written again in the next round, so the model just loaded must not
            // stay behind and be handed out in its place.
            Resources::ReleaseUnused();
        }
    }
}

TEST(Mesh, NormalsKeepTheirDirectionsAndSigns) {
    const Vec3 DIRECTIONS[] = {Axis::UP,
                               -Axis::UP,
                               Axis::FORWARD,
                               -Axis::RIGHT,
                               glm::normalize(Vec3(-1, 2, -3)),
                               glm::normalize(Vec3(0.001f, -0.5f, 0.9f)),
                               Vec3(0)};
    for (const Vec3& direction : DIRECTIONS) {
        const Vec3 kept = Mesh::Normal(direction);
        for (int axis = 0; axis < 3; ++axis) {
            // The normals are kept in steps of 1/511, so rounding may be off by half a step at
            // most.
            EXPECT_NEAR(kept[axis], direction[axis], 0.5f / 511)
                << axis << ' ' << direction.x << ' ' << direction.y << ' ' << direction.z;
        }
    }
    // Beyond a unit the axes are held to it, and the neighbouring ones are left alone.
    EXPECT_EQ(Vec3(Mesh::Normal(Vec3(-3, 2, 0.5f))), Vec3(-1, 1, 256.0f / 511));
}

TEST(Texture, SurvivesARoundTripAndNamesABadFile) {
    TestWorld world;
    Texture original({3, 2}, Texture::Format::RGBA);
    // The 24 bytes become 10, 20 and so on up to 240, all different, so swapped rows, pixels or
    // channels would show.
    std::ranges::generate(original.EditPixels(), [value = 0]() mutable { return value += 10; });
    const std::string bytes = original.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Texture::Decode(bytes)->Pixels(), original.Pixels()));
    world.WriteAsset("Whole.png", bytes);
    EXPECT_TRUE(std::ranges::equal(Resources::Load<Texture>("Whole")->CopyPixels(), original.Pixels()));
    // Overwrites the first bytes of the compressed pixels and leaves the header whole. The size is
    // thus still known, and a texture of that size comes back along with the error.
    world.WriteAsset("Damaged.png", std::string(bytes).replace(bytes.find("IDAT") + 4, 4, "JUNK"));
    EXPECT_EQ(Resources::Load<Texture>("Damaged")->Pixels().size(), original.Pixels().size());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Damaged.png")));
    // Cut in half, the file gives no texture at all.
    world.WriteAsset("Cut.png", bytes.substr(0, bytes.size() / 2));
    EXPECT_FALSE(Resources::Load<Texture>("Cut"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Cut.png")));
}

} // namespace

} // namespace pw
