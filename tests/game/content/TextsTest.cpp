/*
 * Checks that three sources of texts agree: the key constants in a C++ header, the English
 * language file, and the data files that name keys. DeclaredKeys reads the first, m_english and a
 * walk over its file give the second, and ForEachAuthoredText goes through the third. Keys are
 * compared as dotted names such as "Shop.Title". Two of the tests also ask the default font
 * whether it can draw the words.
 */
#include "core/localisation/LocalisedLanguage.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/Font.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <regex>

namespace pw {
namespace {

using KeySet = std::set<std::string>;

class Texts : public testing::Test {
protected:
    /// C++ cannot list the members of a type, so they are read from its header.
    static KeySet DeclaredKeys() {
        // Makes the source folder one that Resources reads from, so the header is found by its
        // bare name.
        Resources::AddFolder(Resources::PackagedFolder().parent_path() / "src/core/localisation");
        const std::string header = Resources::Read("LocalisationKeys", ".h").value();
        // Takes what stands between the quotes: = "Shop.Title"; gives Shop.Title. An empty literal
        // does not match.
        const std::regex constant(R"re(=\s*"([^"]+)";)re");
        return {std::sregex_token_iterator(header.begin(), header.end(), constant, 1), {}};
    }

    /// Calls back with each text value of each data file, and with the name of the field that holds it.
    static void ForEachAuthoredText(const std::function<void(const std::string&, const std::string&)>& visit) {
        for (const std::string& path : Resources::List("", ".json")) {
            // Lives as long as the walk below, so a failure inside the callback names the data
            // file it came from.
            SCOPED_TRACE(path);
            Walk(DataNode::Parse(Resources::Read(path, ".json").value(), path), "", visit);
        }
    }

    // Three fields hold keys by definition, and any text in them counts unless it is empty.
    // Elsewhere the shape decides: "Shop.Title" is a key, while "Title", "shop.title" and a
    // sentence are not. Values of a field called "field" are left out even when they have that
    // shape.
    static bool IsKey(const std::string& field, const std::string& value) {
        static const std::regex DOTTED_NAME(R"([A-Z]\w+(\.[A-Z]\w+)+)");
        const bool isKeyField = field == "stringKey" || field == "crimeDescriptionKey" || field == "localKey";
        return isKeyField ? !value.empty() : field != "field" && std::regex_match(value, DOTTED_NAME);
    }

    void ExpectDrawableText(const std::string& key) const {
        const std::string* text = m_english.FindString(key);
        // ASSERT leaves only this helper, so the caller's loop goes on to the next key; it also
        // keeps a null text from being dereferenced below.
        ASSERT_TRUE(text && !text->empty()) << key << " has no English text";
        EXPECT_TRUE(Font::Default().CanDraw(*text)) << key << ": " << *text;
    }

private:
    // Items of a list are visited under the name of the field that holds the list, and a text at
    // the root under an empty name. Numbers and other plain values are passed over.
    static void Walk(const DataNode& node, const std::string& field, const auto& visit) {
        if (node.Is(DataNode::Kind::TEXT)) {
            visit(field, node.AsText());
        } else if (node.Is(DataNode::Kind::LIST)) {
            for (const DataNode& item : node.Items()) {
                Walk(item, field, visit);
            }
        } else if (node.Is(DataNode::Kind::TABLE)) {
            for (const DataNode& member : node.Members()) {
                Walk(member, member.Key(), visit);
            }
        }
    }

    // Members are built in the order they are declared, so the world stands before m_english reads
    // its file.
    TestWorld m_world;
    LocalisedLanguage m_english{Resources::Read("Configs/Localisation/Localisation_en", ".txt").value()};
};

TEST_F(Texts, EveryDeclaredKeyHasEnglishThatTheFontCanDraw) {
    const KeySet keys = DeclaredKeys();
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        ExpectDrawableText(key);
    }
}

/// The header is written from the English texts, so a text added without writing it again is caught here.
TEST_F(Texts, EveryEnglishKeyIsDeclared) {
    const KeySet declared = DeclaredKeys();
    const std::string path = "Configs/Localisation/Localisation_en";
    const DataNode file = DataNode::Parse(Resources::Read(path, ".txt").value(), path);
    std::vector<std::string> english;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const DataNode&, const std::string&)> walk = [&](const DataNode& table,
                                                                              const std::string& prefix) {
        for (const DataNode& member : table.Members()) {
            // The prefix grows with each level: "Title" in the table "Shop" becomes "Shop.Title".
            // Whatever is not a table counts as a text.
            const std::string key = prefix + member.Key();
            member.Is(DataNode::Kind::TABLE) ? walk(member, key + ".") : english.push_back(key);
        }
    };
    walk(*file.Find("text"), "");
    static const std::regex NAME(R"(\w+(\.\w+)*)");
    for (const std::string& key : english) {
        // Keys with other characters than letters, digits, underscores and dots between parts are
        // let off.
        EXPECT_TRUE(!std::regex_match(key, NAME) || declared.contains(key))
            << key << " has an English text and no constant: run tools/scripts/localisation-keys";
    }
    EXPECT_GE(english.size(), declared.size());
}

TEST_F(Texts, EveryKeyThatAnAssetNamesIsDeclared) {
    const KeySet declared = DeclaredKeys();
    KeySet named;
    ForEachAuthoredText([&](const std::string& field, const std::string& value) {
        // The insert runs only for keys and tells whether the key is new, so each is checked once
        // and reported for the first field that names it.
        if (IsKey(field, value) && named.insert(value).second) {
            EXPECT_TRUE(declared.contains(value)) << field << ": " << value;
        }
    });
    EXPECT_FALSE(named.empty());
}

TEST_F(Texts, TheFontCanDrawWhatAssetsSpellOut) {
    ForEachAuthoredText([](const std::string& field, const std::string& value) {
        // The stock of player names from abroad is in scripts that the font lacks, and no screen shows it.
        EXPECT_TRUE(field == "international" || Font::Default().CanDraw(value)) << field << ": " << value;
    });
}

} // namespace
} // namespace pw
