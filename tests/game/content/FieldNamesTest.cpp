/*
 * Reads the C++ sources as text and compares the name given in each matched fields.Add call with
 * the name of the member it registers. EXCEPTIONS is held to account both ways: a listed member
 * must still break the rule, and it must still turn up in the scan, so the list cannot go stale.
 * The source tree has to lie beside the packaged resource folder.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace pw {
namespace {

/// Members whose field is named otherwise, each with its reason.
const std::map<std::string, std::string, std::less<>> EXCEPTIONS{
    {"FlickerLight::MinLightIntensity", "a public member with a capital, and keys in files begin in lower case"},
    {"FlickerLight::MaxLightIntensity", "a public member with a capital, and keys in files begin in lower case"},
    {"FlickerLight::AccelerateTime", "a public member with a capital, and keys in files begin in lower case"},
    {"AudioMixer::m_authoredGroups", "holds the groups that the file lists until the mixer builds its own from them"},
    {"Timeline::m_deferred", "stands for the tracks in the field list; they are read after the rest, into m_tracks"},
    {"MeshRenderer::m_slots", "slots filled from the materials that every model and template lists by that name"},
};

// A file that cannot be opened reads as empty text, and so adds nothing to the count of checked
// fields.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Files name a field after its member, less the "m_": reading a template then tells what it sets.
TEST(FieldNames, AreTheirMembersLessThePrefix) {
    const std::filesystem::path sources = Resources::PackagedFolder().parent_path() / "src";
    // Matches only where the closing bracket follows the member at once, so an Add with further
    // arguments is not looked at. The type may be qualified.
    static const std::regex ADD(R"re(fields\.Add\(\s*"(\w*)",\s*&((?:\w+::)*\w+)::(\w+)\))re");
    std::set<std::string, std::less<>> excepted;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator add(text.begin(), text.end(), ADD), end; add != end; ++add) {
            const std::string name = (*add)[1];
            const std::string type = (*add)[2];
            const std::string member = (*add)[3];
            // EXCEPTIONS is keyed by the last part of the type: "A::B" gives "B", and a type
            // without a colon is taken whole.
            const std::string owner = type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1);
            const std::string expected = member.starts_with("m_") ? member.substr(2) : member;
            ++checked;
            if (EXCEPTIONS.contains(owner + "::" + member)) {
                excepted.insert(owner + "::" + member);
                EXPECT_NE(name, expected) << owner << "::" << member << " keeps the rule: take it off the exceptions";
            } else {
                EXPECT_EQ(name, expected) << entry.path().filename().string() << ": " << owner << "::" << member
                                          << " is authored as \"" << name << "\"";
            }
        }
    }
    // Without a lower bound, a pattern or folder that matches nothing would pass.
    EXPECT_GT(checked, 1000);
    for (const auto& exception : EXCEPTIONS) {
        EXPECT_TRUE(excepted.contains(exception.first))
            << exception.first << " is no longer a field: take it off the exceptions";
    }
}

} // namespace
} // namespace pw
