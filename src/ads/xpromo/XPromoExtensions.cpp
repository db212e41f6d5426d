/*
 * Turns the words of the server's campaigns and creatives into enums, and finds the timers of a
 * stage by name. An unknown word is no error: each lookup has a fallback, so the rest of an answer
 * stays usable when one word is new.
 */
#include "ads/xpromo/XPromoExtensions.h"

#include "base/EnumNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace pw {
namespace {

// Compares whole words with their case, so "INT" does not match "int" and gives the fallback. Keep
// N equal to the number of rows in a table: a larger N leaves rows with an empty spelling, which
// an empty word would match.
template <class Enum, std::size_t N>
Enum Lookup(const std::array<std::pair<std::string_view, Enum>, N>& words, std::string_view word, Enum fallback) {
    for (const auto& [spelling, value] : words) {
        if (spelling == word) {
            return value;
        }
    }
    return fallback;
}

} // namespace

using namespace XPromoCampaignExtensions;
using namespace XPromoCreativeExtensions;

CampaignType XPromoCampaignExtensions::GetCampaignType(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, CampaignType>, 3> WORDS{
        {{"ml", CampaignType::ORDERED}, {"testing", CampaignType::TESTING}, {"boost", CampaignType::BOOST}}};
    return Lookup(WORDS, word, CampaignType::DISABLED);
}

bool XPromoCampaignExtensions::IsTesting(CampaignType type) {
    return type == CampaignType::TESTING || type == CampaignType::BOOST;
}

AdType XPromoCreativeExtensions::GetAdType(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, AdType>, 4> WORDS{{{"int", AdType::INTERSTITIAL},
                                                                               {"rv", AdType::REWARD},
                                                                               {"ban", AdType::BANNER},
                                                                               {"bigban", AdType::BIG_BANNER}}};
    return Lookup(WORDS, word, AdType::BANNER);
}

AssetType XPromoCreativeExtensions::GetAssetType(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, AssetType>, 5> WORDS{{{"html5", AssetType::HTML5},
                                                                                  {"gif", AssetType::GIF},
                                                                                  {"jpg", AssetType::JPG},
                                                                                  {"mp4", AssetType::MP4},
                                                                                  {"png", AssetType::PNG}}};
    return Lookup(WORDS, word, AssetType::HTML5);
}

Orientation XPromoCreativeExtensions::GetOrientation(std::string_view word) {
    return word == "landscape" ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

int XPromoCreativeExtensions::GetTimerValue(const XPromoCreative::Stage& stage, TimerType type) {
    // The key is the enumerator's own name in lower case, so SKIP looks for "skip". Renaming a
    // TimerType member therefore changes which timer is read.
    std::string key(EnumName(type));
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto timer = std::ranges::find(stage.timers, key, &XPromoCreative::Timer::key);
    // Of two timers with the same key the first counts. A timer set to 0 returns 0 and so stays
    // distinct from a missing one.
    return timer == stage.timers.end() ? -1 : timer->value;
}

} // namespace pw
