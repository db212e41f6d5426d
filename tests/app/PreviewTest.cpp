#include "engine/resources/Resources.h"
#include "preview/Preview.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pw {
namespace {

std::vector<std::string> Templates() {
    const std::filesystem::path assets = Resources::PackagedFolder();
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Prefabs")) {
        if (entry.path().extension() == ".json") {
            templates.push_back(entry.path().lexically_relative(assets).replace_extension().generic_string());
        }
    }
    std::ranges::sort(templates);
    return templates;
}

/// What the previewer logs for the template, drawn as it is on its own, with all of its components.
std::vector<std::string> ErrorsOfDrawing(const std::string& resource, const TempFolder& folder) {
    ErrorWatch watch;
    PreviewOptions options;
    options.resources = {resource};
    options.output = folder.Path() / "picture.png";
    options.size = glm::ivec2(36, 64);
    EXPECT_NO_THROW(RunPreview(options)) << resource;
    EXPECT_TRUE(std::filesystem::exists(options.output)) << resource;
    std::filesystem::remove(options.output);
    return watch.TakeErrors();
}

/// A template that needs the game under way (a level, its car) may say so in an error, but none may bring the
/// previewer down, and a screen or a pop-up that needs no more than the kit's services draws cleanly without them.
TEST(Preview, DrawsEveryTemplateAndTheKitsScreensWithoutTheirServices) {
    const TempFolder folder;
    const std::vector<std::string> templates = Templates();
    ASSERT_GT(templates.size(), 200);
    std::vector<std::string> failed;
    for (const std::string& resource : templates) {
        const std::vector<std::string> errors = ErrorsOfDrawing(resource, folder);
        const bool needsNoGame = resource.starts_with("Prefabs/Popups/") || resource == "Prefabs/Screens/StartScreen" ||
                                 resource.starts_with("Prefabs/Shop/");
        if (needsNoGame && !errors.empty()) {
            failed.push_back(resource + ": " + errors.front());
        }
    }
    EXPECT_THAT(failed, testing::IsEmpty());
}

} // namespace
} // namespace pw
