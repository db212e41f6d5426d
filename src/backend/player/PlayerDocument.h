#pragma once

#include "serverobjects/ServerObjectDocument.h"

namespace pw {

/// The back-end's record of a player. It is read from answers, and never uploaded.
struct PlayerDocument : ServerObjectDocument {
    static constexpr const char* BRELVO_PLAYER = "brelvo_player";
    static constexpr const char* REGULAR_PLAYER = "regular_player";
    static constexpr const char* GUEST_PLAYER = "guest_player";
    static constexpr const char* GHOST_PLAYER = "ghost_player";

    /// How the player came to the game.
    struct Acquisition : ServerObjectBase {
        void AddMappings(KeyMap& keys) const override;

        std::string status;
        std::string source;
        std::string sourceHash;
        std::string campaign;
        std::string campaignHash;
    };

    void AddMappings(KeyMap& keys) const override;

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    std::int64_t lastActive = 0;
    std::string playerType;
    std::vector<Acquisition> acquisition;
    bool recordAnalytics = false;
    /// A hash of the id.
    std::string advertisingID;
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;
};

} // namespace pw
