#pragma once

#include "base/Callback.h"
#include "core/facade/ManagerAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/web/WebResourcesManager.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

class Canvas;
class DeviceSettings;
class UseStatsManager;
struct CoreServices;

/// The way to save data, the device, the kit's canvas, gated input and downloaded files. Before the boot, reads give
/// their defaults and everything else does nothing.
class CoreAccess : public ManagerAccess<CoreServices> {
public:
    using Key = std::string_view;

    int GetInt(Key key, int defaultValue = 0, Key subKey = {}) const;
    std::int64_t GetLong(Key key, std::int64_t defaultValue = 0, Key subKey = {}) const;
    bool GetBool(Key key, bool defaultValue = false, Key subKey = {}) const;
    float GetFloat(Key key, float defaultValue = 0, Key subKey = {}) const;
    std::string GetString(Key key, std::string_view defaultValue = {}, Key subKey = {}) const;
    std::optional<std::string> FindString(Key key, Key subKey = {}) const;
    void SetInt(Key key, int value, Key subKey = {}) { SaveData().SetInt(key, subKey, value); }
    void SetLong(Key key, std::int64_t value, Key subKey = {}) { SaveData().SetLong(key, subKey, value); }
    void SetBool(Key key, bool value, Key subKey = {}) { SaveData().SetBool(key, subKey, value); }
    void SetFloat(Key key, float value, Key subKey = {}) { SaveData().SetFloat(key, subKey, value); }
    void SetString(Key key, std::string_view value, Key subKey = {}) { SaveData().SetString(key, subKey, value); }
    void DeleteKey(Key key, Key subKey = {}) { SaveData().DeleteKey(key, subKey); }
    void SaveBucketData() { SaveData().Save(); }

    template <class T>
    std::vector<T> GetList(Key key, Key subKey = {}) const {
        return SaveData().GetList<T>(key, subKey);
    }

    template <class T>
    void SetList(Key key, const std::vector<T>& list, Key subKey = {}) {
        SaveData().SetList(key, subKey, list);
    }

    Ref<UseStatsManager> GetUseStats() const;

    std::string DeviceGetLanguageCode() const;
    std::string DeviceGetRegion() const;
    void CreateLocalPushNotification(std::int64_t inMilisecons, std::string_view title, std::string_view messageBody,
                                     std::string_view cancelKey = {});

    bool IsIDFAHardPopUpAvailable() const;
    bool IsIDFASoftPopUpAvailable() const;
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    /// This platform has no tracking permission to ask for, so these four call back at once.
    void TryShowIDFAPopUp(const Callback<>& callback = {});
    void TryShowIDFASoftPopUp(const Callback<>& callback = {});
    void TryShowIDFAHardPopUp(const Callback<>& callback = {});
    void TryShowIDFAUsingTimeBomb(const Callback<>& callback = {});

    Ref<Canvas> GetCanvas() const;
    void SetCanvas(Ref<Canvas> canvas);
    void SetCanvasDontDestroy();
    void ShowPopUpInfo(Callback<> closedCallback = {}, const std::string& overrideBodyText = {});

    /// When play may not start, a pop-up waits for a connection and then calls back.
    bool CheckForConnectionToPlay(Callback<> closedCallback = {});
    bool IsAirplaneMode() const;

    bool GetMouseButtonDown(int fingerIndex = 0) const;
    bool GetMouseButtonUp(int fingerIndex = 0) const;
    bool GetMouseButton(int fingerIndex = 0) const;

    void CacheResource(const std::string& url, const std::string& resourceId, Ref<WebResourcesManager::IDelegate> del);
    std::optional<std::filesystem::path> GetCachedResource(const std::string& url) const;
    bool IsResourceCached(const std::string& url) const;

private:
    SaveDataManager& SaveData() const;
    /// None before the boot, and once the device settings' object is gone.
    const DeviceSettings* Device() const;

    mutable SaveDataManager m_noSaveData; // it has no buckets, so it stores nothing
};

} // namespace pw
