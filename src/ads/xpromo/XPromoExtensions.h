#pragma once

#include "ads/xpromo/XPromoDocuments.h"

#include <string_view>

namespace pw {

/// The words of a campaign's type. Anything unknown disables the campaign.
namespace XPromoCampaignExtensions {
enum class CampaignType { ORDERED, TESTING, BOOST, DISABLED };

CampaignType GetCampaignType(std::string_view word);
/// Testing and boost campaigns are chosen by weight.
bool IsTesting(CampaignType type);
} // namespace XPromoCampaignExtensions

/// The words of a creative and its stages.
namespace XPromoCreativeExtensions {
enum class AdType { INTERSTITIAL, REWARD, BANNER, BIG_BANNER };
enum class AssetType { HTML5, GIF, JPG, MP4, PNG };
enum class Orientation { PORTRAIT, LANDSCAPE };
enum class TimerType { CLOSE, SKIP, DURATION };

inline constexpr int AD_TYPE_COUNT = 4;

/// Unknown words file the creative under BANNER, which is never shown.
AdType GetAdType(std::string_view word);
AssetType GetAssetType(std::string_view word);
Orientation GetOrientation(std::string_view word);
/// In milliseconds; -1 when the stage has no such timer.
int GetTimerValue(const XPromoCreative::Stage& stage, TimerType type);
} // namespace XPromoCreativeExtensions

} // namespace pw
