#pragma once

#include <string>

namespace pw {

class ResponseObjectHandler;

/// Who this install and its player are, from run to run. The two secrets are kept in the protected store.
struct AuthDetails {
    /// A player whose signing key is lost is forgotten, so that a new one is created as on a first start.
    void LoadFromPlayerPreferences();
    void SaveToPlayerPreferences() const;
    void initAuthInstallId(int seed);
    /// Takes the identity from the answer that created the player, which has at least one hit.
    void SaveAuth(const ResponseObjectHandler& answer);
    /// Deletes every preference of the game, and the secrets.
    static void Logout();

    /// The key that signs the player's requests.
    std::string authCreationKey;
    std::string authPlayerId;
    std::string authInstallId;
    std::string authGameEditionId;
    /// The game's version when this was last saved.
    std::string authGameEditionVersion;
    std::string facebookAccessToken;
    std::string authResourceVariant;
    /// While set, most requests are answered from the cache alone.
    bool freezeRequests = false;
};

} // namespace pw
