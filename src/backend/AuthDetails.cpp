/*
 * Moves the identity of the install and its player between memory and two stores: secrets go to
 * the protected store, the rest to the preferences. Loading and saving walk the same two tables,
 * so a text field added to one of them is both read and written. Loading also accepts secrets
 * found in the preferences, and a successful save removes those copies.
 */
#include "backend/AuthDetails.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "base/Log.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace pw {
namespace {

struct StoredText {
    const char* key;
    std::string AuthDetails::* member;
};

constexpr StoredText SECRET_TEXTS[] = {
    {"authCreationKey", &AuthDetails::authCreationKey},
    {"facebookAccessToken", &AuthDetails::facebookAccessToken},
};
// The player id must stay first, because loading uses entry 0 to clear the stored id.
constexpr StoredText PLAIN_TEXTS[] = {
    {"authPlayerId", &AuthDetails::authPlayerId},
    {"authInstallId", &AuthDetails::authInstallId},
    {"authGameEditionId", &AuthDetails::authGameEditionId},
    {"authGameEditionVersion", &AuthDetails::authGameEditionVersion},
};
constexpr const char* RESOURCE_VARIANT_KEY = "authResourceVariant";
constexpr const char* FREEZE_KEY = "freezeRequests";

} // namespace

void AuthDetails::LoadFromPlayerPreferences() {
    const Platform& platform = Platform::Get();
    for (const auto& [key, member] : SECRET_TEXTS) {
        // Older versions kept the secrets with the preferences.
        this->*member = platform.protectedStore.GetString(key, platform.preferences.GetString(key));
    }
    for (const auto& [key, member] : PLAIN_TEXTS) {
        this->*member = platform.preferences.GetString(key);
    }
    authResourceVariant = platform.preferences.GetString(RESOURCE_VARIANT_KEY);
    // Any stored value other than 1 means not frozen.
    freezeRequests = platform.preferences.GetInt(FREEZE_KEY) == 1;
    // Without its key no request of the player can be signed, and a server that checks would refuse them all.
    if (!authPlayerId.empty() && authCreationKey.empty()) {
        Log::Warning("the signing key of player {} is lost, so a new player is created", authPlayerId);
        authPlayerId.clear();
        // The stored id is emptied along with the member, so that a later load does not bring the
        // lost player back.
        platform.preferences.SetString(PLAIN_TEXTS[0].key, authPlayerId);
    }
}

void AuthDetails::SaveToPlayerPreferences() const {
    const Platform& platform = Platform::Get();
    for (const auto& [key, member] : SECRET_TEXTS) {
        platform.protectedStore.SetString(key, this->*member);
    }
    // The copies in the preferences go only after the protected store has been written. If that
    // fails they stay, and the next load can still fall back on them.
    if (platform.protectedStore.Save()) {
        for (const StoredText& secret : SECRET_TEXTS) {
            platform.preferences.DeleteKey(secret.key);
        }
    }
    for (const auto& [key, member] : PLAIN_TEXTS) {
        platform.preferences.SetString(key, this->*member);
    }
    platform.preferences.SetInt(FREEZE_KEY, freezeRequests ? 1 : 0);
    platform.preferences.Save();
}

void AuthDetails::initAuthInstallId(int seed) {
    // The time in milliseconds is hashed with the seed, so installs made in the same millisecond
    // still differ when their seeds do.
    authInstallId = Crypto::GetHMAC(std::to_string(TimeUtils::GetEpochTimeMills()), std::to_string(seed));
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& answer) {
    authPlayerId = answer.GetObjectId();
    authCreationKey = answer.GetCreationKey();
    authResourceVariant = Platform::Get().preferences.GetString(RESOURCE_VARIANT_KEY);
    SaveToPlayerPreferences();
}

void AuthDetails::Logout() {
    // Only the stores are emptied; an AuthDetails already in memory keeps its values.
    for (KeyValueStore* store : {&Platform::Get().preferences, &Platform::Get().protectedStore}) {
        store->DeleteAll();
        store->Save();
    }
}

} // namespace pw
