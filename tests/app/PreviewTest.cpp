#include "preview/Preview.h"
#include "engine/resources/Resources.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pw {
namespace {

/// Those under the folder, or all of them.
std::vector<std::string> Templates(std::string_view folder = "") {
    const std::filesystem::path assets = Resources::PackagedFolder();
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Prefabs" / folder)) {
        if (entry.path().extension() == ".json") {
            templates.push_back(entry.path().lexically_relative(assets).replace_extension().generic_string());
        }
    }
    std::ranges::sort(templates);
    return templates;
}

/// Each on its own, with all of its components, as the previewer draws it; gives what it answers.
int Draw(std::vector<std::string> resources) {
    const TempFolder folder;
    PreviewOptions options;
    options.resources = std::move(resources);
    options.output = folder.Path() / "sheet.png";
    options.size = glm::ivec2(36, 64);
    options.times = {0.1f}; // past every start, and through a few updates
    const int answer = RunPreview(options);
    EXPECT_TRUE(std::filesystem::exists(options.output));
    return answer;
}

/// A template that needs a game under way, such as a level or the car that it belongs to, may say so in an error,
/// but none may bring the previewer down.
TEST(Preview, DrawsEveryTemplate) {
    ErrorWatch watch;
    const std::vector<std::string> templates = Templates();
    ASSERT_GT(templates.size(), 200);
    EXPECT_NO_THROW(Draw(templates));
    watch.TakeErrors();
}

/// The previewer installs none of the services, so these read every setting as its default.
TEST(Preview, DrawsTheScreensOfTheKitAndOfTheShopWithoutAnError) {
    ErrorWatch watch;
    std::vector<std::string> screens = Templates("Popups");
    std::ranges::copy(Templates("Shop"), std::back_inserter(screens));
    screens.emplace_back("Prefabs/Screens/StartScreen");
    EXPECT_EQ(Draw(screens), 0);
    EXPECT_THAT(watch.TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace pw
