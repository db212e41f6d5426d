#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace pw {
namespace {

/// Calls every source file of one folder of src with each match of the pattern, and returns how many it met.
int ForEachUse(std::string_view folder, const std::regex& pattern,
               const std::function<void(const std::string& file, const std::smatch& use)>& visit) {
    int uses = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Resources::PackagedFolder().parent_path() / "src" / folder)) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator use(source.begin(), source.end(), pattern), end; use != end; ++use, ++uses) {
            visit(entry.path().filename().string(), *use);
        }
    }
    return uses;
}

// The rules of docs/architecture.md, "How the game is wired": change the page with these lists.

/// The game goes through Brelvo, and reaches an access of Ruzevore only for what Brelvo lacks.
TEST(Facades, TheGameCallsRuzevoreOnlyForWhatBrelvoLacks) {
    // "Analytics." is the access itself, held for a run of events.
    const std::set<std::string, std::less<>> allowed{"Analytics.",
                                                     "Analytics.AddEvent",
                                                     "Analytics.AddEventWithKey",
                                                     "Analytics.CloseEventWithKey",
                                                     "Analytics.GetOrJoinEventWithKey",
                                                     "Audio.AudioSoundList",
                                                     "Audio.SFXEnabled",
                                                     "Core.GetUseStats",
                                                     "GameCore.ProgressManager",
                                                     "GameCore.RegisterObject",
                                                     "GameCore.UnregisterObject",
                                                     "Server.AddRequest"};
    const int uses =
        ForEachUse("game", std::regex(R"(Ruzevore::(\w+)\(\)(?:->(\w+))?)"), [&](const auto& file, const auto& use) {
            const std::string call = use[1].str() + "." + use[2].str();
            EXPECT_TRUE(allowed.contains(call)) << file << " calls Ruzevore::" << use[1] << "()->" << use[2]
                                                << ": go through Brelvo, or add it to the page and here";
        });
    EXPECT_GT(uses, 0);
}

/// The kit goes through Ruzevore, and through Brelvo only for what Brelvo adds to an access.
TEST(Facades, TheKitCallsBrelvoOnlyForWhatItAdds) {
    const std::set<std::string, std::less<>> allowed{"GetLocalisedText", "IncreaseRewardAdOfferedCount"};
    ForEachUse("kit", std::regex(R"(Brelvo::(\w+))"), [&](const auto& file, const auto& use) {
        EXPECT_TRUE(allowed.contains(use[1].str()))
            << file << " calls Brelvo::" << use[1] << ": the kit goes through Ruzevore";
    });
}

} // namespace
} // namespace pw
