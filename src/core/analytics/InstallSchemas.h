/*
 * Declares closed events whose constructors take everything they need, so that none is added half
 * filled. PlayerCreatedSchema derives from PlayerInstallSchema to carry the same platform and
 * version values under its own event name.
 */
#pragma once

#include "core/analytics/BaseSchema.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

// The events that tell of the install, its device and its launches.

struct SessionSchema : ClosedSchema {
    enum class State { STARTED, ENDED };

    explicit SessionSchema(State state);
};

struct PlayerInstallSchema : ClosedSchema {
    PlayerInstallSchema() : PlayerInstallSchema("player_install") {}

protected:
    // Lets a derived event keep the install values and change only the name.
    explicit PlayerInstallSchema(std::string eventName);
};

struct PlayerCreatedSchema : PlayerInstallSchema {
    PlayerCreatedSchema(std::string_view countryCode, const std::vector<std::string>& segmentIDs);

private:
    void DescribeScreen(float dpi);
};

struct AdvertisingIDSchema : ClosedSchema {
    // Stores the id exactly as given, so the caller must hash it beforehand.
    explicit AdvertisingIDSchema(std::string_view hashedID);
};

struct GameLoadedSchema : ClosedSchema {
    GameLoadedSchema(int gameBootCount, bool gameSettingsReceived);
};

struct GameSettingsReceivedSchema : ClosedSchema {
    GameSettingsReceivedSchema(float milliseconds, int gameBootCount);
};

struct MLOptimiseSchema : ClosedSchema {
    MLOptimiseSchema(std::string_view name, std::string_view value, std::string_view question,
                     std::string_view treatmentGroup);
};

} // namespace pw
