/*
 * Fills in the events about installs, devices and launches. Each constructor gathers all its
 * values at once, some from its arguments and some from the platform services, so those services
 * must be ready before an event is made. PlayerCreatedSchema builds on PlayerInstallSchema and
 * adds a description of the device.
 */
#include "core/analytics/InstallSchemas.h"

#include "base/EnumNames.h"
#include "core/utils/AppVersion.h"
#include "engine/input/Display.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/services/Attribution.h"

#include <fmt/ranges.h>

namespace pw {

using namespace AnalyticParameterTypes;

SessionSchema::SessionSchema(State state) : ClosedSchema("app_session") {
    // The state name goes in as EnumName gives it, without the lower-casing that the stage outcome
    // gets.
    SetDictValue(AppActionContext, EnumName(state));
}

PlayerInstallSchema::PlayerInstallSchema(std::string eventName) : ClosedSchema(std::move(eventName)) {
    // Replaces the platform id that the BaseSchema constructor has just stored under the same key.
    SetDictValue(GameDevicePlatform, "android");
    SetDictValue(GameDeviceVersion, AppVersion::GetApplicationVersion());
}

PlayerCreatedSchema::PlayerCreatedSchema(std::string_view countryCode, const std::vector<std::string>& segmentIDs)
    : PlayerInstallSchema("player_created") {
    const DeviceFacts& device = Platform::Get().device.Facts();
    SetDictValue(GameDeviceModel, device.model);
    SetDictValue(GameDeviceOS, device.operatingSystem);
    SetDictValue(GameDeviceProcessorType, device.processorType);
    SetDictValue(GameDeviceSystemMemory, device.memoryMegabytes);
    DescribeScreen(device.screenDpi);
    // An unknown country is left out and not sent as an empty string.
    SetUnlessEmpty(GameDeviceCountry, countryCode);
    // Ids "a" and "b" become "a,b". With no segments the key is still sent, holding an empty
    // string.
    SetDictValue(GameSegmentId, fmt::to_string(fmt::join(segmentIDs, ",")));
    SetUnlessEmpty(GameAppsFlyerID, Platform::Get().attribution.DeviceId());
}

void PlayerCreatedSchema::DescribeScreen(float dpi) {
    constexpr float LARGEST_PHONE = 6.75f; // inches
    // The diagonal in pixels divided by dots per inch. For 1080 by 2400 at 400 dpi that is about
    // 2632 / 400 = 6.6 inches, a "MOBILE". 1600 by 2560 at 320 dpi gives about 9.4, a "TABLET". A
    // dpi of 0 or less skips the division and gives 0 inches, which also counts as "MOBILE".
    const float inches = dpi > 0 ? glm::length(Display::Size()) / dpi : 0;
    SetDictValue(GameDeviceScreenDPI, dpi);
    SetDictValue(GameDeviceScreenWidth, static_cast<int>(Display::Width()));
    SetDictValue(GameDeviceScreenHeight, static_cast<int>(Display::Height()));
    SetDictValue(GameDeviceScreenSize, inches);
    SetDictValue(GameDeviceType, inches > LARGEST_PHONE ? "TABLET" : "MOBILE");
}

AdvertisingIDSchema::AdvertisingIDSchema(std::string_view hashedID) : ClosedSchema("hashed_ad_id") {
    SetDictValue(GameAdvertiserID, hashedID);
}

GameLoadedSchema::GameLoadedSchema(int gameBootCount, bool gameSettingsReceived) : ClosedSchema("game_loaded") {
    SetDictValue(GameBootCount, gameBootCount);
    SetDictValue(GameSettingsReceived, gameSettingsReceived);
}

// Both arguments are numbers that convert silently into each other, so the compiler does not catch
// a swap.
GameSettingsReceivedSchema::GameSettingsReceivedSchema(float milliseconds, int gameBootCount)
    : ClosedSchema("game_settings_received") {
    SetDictValue(GameSettingsDuration, milliseconds);
    SetDictValue(GameBootCount, gameBootCount);
}

// All four arguments have the same type, so only their order decides which key each one lands
// under.
MLOptimiseSchema::MLOptimiseSchema(std::string_view name, std::string_view value, std::string_view question,
                                   std::string_view treatmentGroup)
    : ClosedSchema("ml_optimise") {
    SetDictValue(GameMLName, name);
    SetDictValue(GameMLValue, value);
    SetDictValue(GameMLQuestion, question);
    SetDictValue(GameMLTreatmentGroup, treatmentGroup);
}

} // namespace pw
