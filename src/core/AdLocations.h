#pragma once

#include <string_view>

namespace pw {

/// The names under which the game asks for adverts. The settings and the analytics know them by these spellings.
namespace AdLocations {

/// Each shows nothing unless the settings list it.
namespace InterstitialLocations {
inline constexpr std::string_view AFTER_RAMMING = "interstitial_after_ramming";
inline constexpr std::string_view AFTER_FOLLOW = "interstitial_after_follow";
inline constexpr std::string_view AFTER_INTERROGATION = "interstitial_after_interrogation";
inline constexpr std::string_view BEFORE_END = "interstitial_before_end";
inline constexpr std::string_view AFTER_SCAN = "interstitial_after_scan";
inline constexpr std::string_view ROLLING_CAR = "interstitial_rolling_car";
inline constexpr std::string_view PS_BUTTON_PRESS = "interstitial_police_story_button_press";
inline constexpr std::string_view PS_BUTTON_DISPLAY = "interstitial_police_story_button_display";
inline constexpr std::string_view PS_FAIL = "interstitial_police_story_fail";
} // namespace InterstitialLocations

/// The settings name those of the level's earnings, the upgrades and the prizes.
namespace RewardLocations {
inline constexpr std::string_view TOOL_UNLOCK = "reward_tool_unlock";
inline constexpr std::string_view BANK_ROBBER = "reward_robbery";
inline constexpr std::string_view TAKE_BRIBE = "reward_bribe";
inline constexpr std::string_view PS_TASER = "reward_police_story_taser";
inline constexpr std::string_view CHOPPER = "reward_chopper";
} // namespace RewardLocations

} // namespace AdLocations

} // namespace pw
