#include "base/Files.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(FuzzTargets, TakeTheirSeedsAndWhateverOnceBrokeThem) {
    const std::filesystem::path inputs = Resources::PackagedFolder() / "../tests/fuzz/inputs";
    for (const auto& [name, target] : FuzzTargets()) {
        for (const auto& input : std::filesystem::directory_iterator(inputs / name)) {
            EXPECT_NO_THROW(target(Files::Read(input.path()).value())) << input.path();
        }
    }
}

} // namespace
} // namespace pw
