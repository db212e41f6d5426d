/*
 * Parses the built-in settings document and small texts beside it, and checks what each group
 * holds, what a missing group falls back on and when a parse throws. SettingsFrom turns a text
 * into settings. The fixture keeps the built-in document both as text, which the last test alters
 * value by value, and as parsed settings, which serve as the fallback.
 */
#include "settings/GameSettings.h"

#include "base/json/JsonCodec.h"
#include "engine/resources/Resources.h"
#include "serverobjects/MappingError.h"
#include "settings/PathwardenGameSettings.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

GameSettings SettingsFrom(std::string_view text) {
    GameSettings settings;
    settings.ParseResponse(JSON::JsonDecode(text).Table());
    return settings;
}

/// Every key of the authored value came through the mapping with that value.
void ExpectMapped(const Json& authored, const Json& written, const std::string& path) {
    // Walks the authored side only, so further keys or list items in the written value go
    // unnoticed. Tables add to the path and lists do not: the 1 in {"a": [{"b": 1}]} is reported
    // at "/a/b".
    if (authored.Is<JsonTable>()) {
        for (const auto& [key, value] : authored.Table()) {
            ExpectMapped(value, written[key], path + "/" + key);
        }
    } else if (authored.Is<JsonList>()) {
        for (std::size_t index = 0; index < authored.List().size(); ++index) {
            ExpectMapped(authored.List()[index], written.List().at(index), path);
        }
    } else {
        EXPECT_EQ(JSON::JsonEncode(written), JSON::JsonEncode(authored)) << path;
    }
}

class GameSettingsTest : public testing::Test {
protected:
    // Members are built in this order, so the world stands before the resource is read, and the
    // text is there before it is parsed.
    TestWorld m_world;
    std::string m_text = Resources::Read("Configs/GameSettings", ".json").value();
    GameSettings m_builtIn = SettingsFrom(m_text);
};

TEST_F(GameSettingsTest, TheBuiltInDocumentHasEveryGameGroupAndNoStrayKey) {
    const JsonTable written = m_builtIn.GenerateHashTable();
    ExpectMapped(JSON::JsonDecode(m_text), written, "");
    // ExpectMapped starts from the document and cannot notice a group that only the mapping knows.
    // The count and the null check look from the other side, so a new group changes this number.
    EXPECT_EQ(written["pathwardenSettings"].Table().size(), 18);
    for (const auto& [key, group] : written["pathwardenSettings"].Table()) {
        EXPECT_FALSE(group.IsNull()) << key;
    }
}

TEST_F(GameSettingsTest, AMissingGroupTestsAsMissingButReadsAsTheBuiltInOneOrElseAsItsDefaults) {
    GameSettings served = SettingsFrom(R"({"pathwardenSettings": {"chaseSettings": {"failHits": 9}}})");
    EXPECT_FALSE(served.adSettings);
    EXPECT_EQ(served.adSettings->interstitialGlobalCoolDown, 0);
    EXPECT_TRUE(served.adSettings->regularBannersEnabled);
    EXPECT_FALSE(served.adSettings->rewardAdBlockerSettings->enabled);
    served.FallBackOn(m_builtIn);

    const PathwardenGameSettings& game = *served.pathwardenGameSettings;
    EXPECT_EQ(game.chaseSettings->failHits, 9);
    // The fallback goes by whole groups. chaseSettings was served with failHits alone, so its
    // failTime stays at the default instead of coming from the built-in group.
    EXPECT_EQ(game.chaseSettings->failTime, 0);
    EXPECT_FALSE(game.scannerSettings);
    // Equal addresses show that the built-in group itself is read, not a copy.
    EXPECT_EQ(&*game.scannerSettings, &*m_builtIn.pathwardenGameSettings->scannerSettings);
    EXPECT_FALSE(served.adSettings);
    EXPECT_TRUE(served.adSettings->rewardAdBlockerSettings->enabled);

    // A group that is only borrowed is not written out, so it is still missing after a round trip
    // through the cache.
    const GameSettings cached = SettingsFrom(JSON::JsonEncode(served.GenerateHashTable()).value());
    EXPECT_FALSE(cached.adSettings);
    EXPECT_FALSE(cached.pathwardenGameSettings->scannerSettings);
}

TEST_F(GameSettingsTest, KeysThatAreLeftOutKeepTheirDefaults) {
    const GameSettings settings = SettingsFrom(R"({"gdpr": {"enabled": true, "euCountries": []}, "idfaSettings": {},
        "crossPromotionGlobalSettings": {"imageBackupDisplayTime": 7}, "pathwardenSettings": {"cityMapSettings": {}}})");
    // An empty list counts as left out and keeps the default countries.
    EXPECT_EQ(settings.gdpr->euCountries.size(), 29);
    EXPECT_EQ(settings.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_TRUE(settings.idfaSettings->enabled);
    // The key and the field have different names here: imageBackupDisplayTime fills
    // ambientImageBackupDisplayTime.
    EXPECT_EQ(settings.crossPromotionSettings->ambientImageBackupDisplayTime, 7);
    EXPECT_EQ(settings.pathwardenGameSettings->cityMapSettings->maxTimeAway, 60000);
    EXPECT_FALSE(settings.links);
}

TEST_F(GameSettingsTest, OnlyThisGamesLaterDocumentReplacesACachedOne) {
    const GameSettings cached = SettingsFrom(R"({"gameID": "dunmarsh", "updated_on": 1})");
    EXPECT_TRUE(SettingsFrom(R"({"gameID": "dunmarsh", "updated_on": 2})").IsNewer(&cached));
    // The stamp 2 is later than 1, so it is the other gameID that makes this false.
    EXPECT_FALSE(SettingsFrom(R"({"gameID": "other", "updated_on": 2})").IsNewer(&cached));
    EXPECT_FALSE(cached.IsNewer(&cached));
}

TEST_F(GameSettingsTest, AnyValueUnderAnyKeyIsReadOrRefused) {
    int refused = 0;
    for (std::size_t colon = m_text.find(':'); colon != std::string::npos; colon = m_text.find(':', colon + 1)) {
        for (const std::string value : {"1e30", "\"x\"", "[null]", "[[{}]]", "{}", "true"}) {
            try {
                // The new value takes over the key, and the old one moves to a key of its own:
                // `"failHits": 9` becomes `"failHits":1e30, "moved": 9`. Any exception but
                // MappingError fails the test.
                SettingsFrom(std::string(m_text).insert(colon + 1, value + ", \"moved\":")).GenerateHashTable();
            } catch (const MappingError&) {
                ++refused;
            }
        }
    }
    // With no refusal at all, the loop would have proved nothing about bad values.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace pw
