/*
 * Replays the stored inputs through the fuzz targets as ordinary tests, and checks that the
 * picture seeds really decode.
 */
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

std::filesystem::path Inputs() {
    return Resources::PackagedFolder() / "../tests/fuzz/inputs";
}

TEST(FuzzTargets, StartFromPicturesThatDecode) {
    for (const char* name : {"colour.png", "palette.png", "baseline.jpg", "progressive.jpg"}) {
        const auto texture = Texture::Decode(Files::Read(Inputs() / "image" / name).value());
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->Size(), glm::ivec2(9, 7)) << name;
        // A row has nine pixels of four bytes, so 8 * 4 is the first byte of the last pixel in the
        // first row.
        EXPECT_GT(texture->Pixels()[8 * 4], 150) << name << " is red at the top right";
    }
}

TEST(FuzzTargets, TakeTheirSeedsAndWhateverOnceBrokeThem) {
    for (const auto& [name, target] : FuzzTargets()) {
        // Throws when a target has no folder, which fails the test; an empty folder passes.
        for (const auto& input : std::filesystem::directory_iterator(Inputs() / name)) {
            EXPECT_NO_THROW(target(Files::Read(input.path()).value())) << input.path();
        }
    }
}

} // namespace
} // namespace pw
