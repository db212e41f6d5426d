/*
 * Forwards each call to the service that does the work, and gives a fixed answer while there is no
 * manager. Save data takes its own path: SaveData() falls back on a store without buckets, so the
 * getters need no check. Device data depends on two links, the manager and the settings' object,
 * and Device() tests both. The tracking prompts and the airplane check call static methods, so
 * they need no manager at all.
 */
#include "core/facade/CoreAccess.h"

#include "core/CoreServices.h"

namespace pw {

// The spare store is mutable, which lets this const method hand it out for writing as well. Values
// set before the boot don't appear in the real store afterwards.
SaveDataManager& CoreAccess::SaveData() const {
    return m_manager ? m_manager->saveDataManager : m_noSaveData;
}

// The sub-key and the default change places here and in the getters below: callers may leave out
// the sub-key, while the store takes it right after the key.
int CoreAccess::GetInt(Key key, int defaultValue, Key subKey) const {
    return SaveData().GetInt(key, subKey, defaultValue);
}

std::int64_t CoreAccess::GetLong(Key key, std::int64_t defaultValue, Key subKey) const {
    return SaveData().GetLong(key, subKey, defaultValue);
}

bool CoreAccess::GetBool(Key key, bool defaultValue, Key subKey) const {
    return SaveData().GetBool(key, subKey, defaultValue);
}

float CoreAccess::GetFloat(Key key, float defaultValue, Key subKey) const {
    return SaveData().GetFloat(key, subKey, defaultValue);
}

std::string CoreAccess::GetString(Key key, std::string_view defaultValue, Key subKey) const {
    // Both of the last arguments are string views, so swapping them would compile and look up the
    // default as a sub-key.
    return SaveData().GetString(key, subKey, defaultValue);
}

// Takes no default, so a caller can tell a missing value from an empty text, which GetString with
// its empty default can't.
std::optional<std::string> CoreAccess::FindString(Key key, Key subKey) const {
    return SaveData().FindString(key, subKey);
}

// Null before the boot: unlike save data, the statistics have no spare object, so callers must
// check.
Ref<UseStatsManager> CoreAccess::GetUseStats() const {
    return m_manager ? &m_manager->useStatsManager : nullptr;
}

// Look this up for each use instead of keeping the pointer, since the settings' object can go
// while the manager stays.
const DeviceSettings* CoreAccess::Device() const {
    return m_manager && m_manager->deviceSettingsManager ? &m_manager->deviceSettingsManager->Settings() : nullptr;
}

std::string CoreAccess::DeviceGetLanguageCode() const {
    return Device() ? Device()->GetLanguageCode() : "";
}

std::string CoreAccess::DeviceGetRegion() const {
    return Device() ? Device()->GetRegion() : "";
}

// The id isn't handed back, so a caller has nothing by which to cancel this notification singly.
// It goes with the rest when the game regains focus.
void CoreAccess::CreateLocalPushNotification(std::int64_t inMilisecons, std::string_view title,
                                             std::string_view messageBody, std::string_view cancelKey) {
    if (m_manager) {
        m_manager->localPushNotification.SendLocalPushNotification(inMilisecons, title, messageBody, cancelKey);
    }
}

bool CoreAccess::IsIDFAHardPopUpAvailable() const {
    return Device() && Device()->IsHardIDFAAvailable();
}

bool CoreAccess::IsIDFASoftPopUpAvailable() const {
    return Device() && Device()->IsSoftIDFAAvailable();
}

// Before the boot this and IsIDFARejected are both false, so "not rejected" alone doesn't mean
// that the player agreed.
bool CoreAccess::IsIDFAAnswered() const {
    return m_manager && m_manager->idfaManager.IsIDFAAnswered();
}

bool CoreAccess::IsIDFARejected() const {
    return m_manager && m_manager->idfaManager.IsIDFARejected();
}

// Needs no check for a manager, so a caller that waits for the callback is not left hanging before
// the boot.
void CoreAccess::TryShowIDFAPopUp(const Callback<>& callback) {
    BVIDFAManager::TryShowIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFASoftPopUp(const Callback<>& callback) {
    BVIDFAManager::TryShowSoftIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFAHardPopUp(const Callback<>& callback) {
    BVIDFAManager::TryShowHardIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFAUsingTimeBomb(const Callback<>& callback) {
    BVIDFAManager::TryShowUsingTimeDelay(callback);
}

Ref<Canvas> CoreAccess::GetCanvas() const {
    return m_manager ? m_manager->coreUI.GetCanvas() : nullptr;
}

void CoreAccess::SetCanvas(Ref<Canvas> canvas) {
    if (m_manager) {
        m_manager->coreUI.SetCanvas(canvas);
    }
}

void CoreAccess::SetCanvasDontDestroy() {
    if (m_manager) {
        m_manager->coreUI.SetCanvasDontDestroy();
    }
}

// Before the boot nothing opens, and closedCallback is dropped uncalled, so don't make progress
// depend on it that early.
void CoreAccess::ShowPopUpInfo(Callback<> closedCallback, const std::string& overrideBodyText) {
    if (m_manager) {
        m_manager->coreUI.ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
    }
}

// Before the boot the answer is true without asking the gate. On true the caller goes on by
// itself; the callback serves the refusal alone.
bool CoreAccess::CheckForConnectionToPlay(Callback<> closedCallback) {
    return !m_manager || m_manager->networkSettingsManager.CheckCanPlay(std::move(closedCallback));
}

bool CoreAccess::IsAirplaneMode() const {
    return NetworkSettingsManager::IsInAirplaneMode();
}

// The controller is tested apart from the manager because it can be absent while the services
// exist. Without it no finger counts as pressed.
bool CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    return m_manager && m_manager->inputController && m_manager->inputController->GetMouseButtonDown(fingerIndex);
}

bool CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    return m_manager && m_manager->inputController && m_manager->inputController->GetMouseButtonUp(fingerIndex);
}

bool CoreAccess::GetMouseButton(int fingerIndex) const {
    return m_manager && m_manager->inputController && m_manager->inputController->GetMouseButton(fingerIndex);
}

// Before the boot the request is dropped and the delegate is not told.
void CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                               Ref<WebResourcesManager::IDelegate> del) {
    if (m_manager) {
        m_manager->webResourcesManager.CacheResource(url, resourceId, del);
    }
}

std::optional<std::filesystem::path> CoreAccess::GetCachedResource(const std::string& url) const {
    return m_manager ? m_manager->webResourcesManager.GetCachedResource(url) : std::nullopt;
}

bool CoreAccess::IsResourceCached(const std::string& url) const {
    return m_manager && m_manager->webResourcesManager.IsResourceCached(url, false);
}

} // namespace pw
