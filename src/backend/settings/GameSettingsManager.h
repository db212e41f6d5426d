#pragma once

#include "backend/settings/GameSettingsServer.h"
#include "core/facade/GameSettingsAccess.h"

#include <memory>

namespace pw {

struct GameSettings;

/// Holds the current settings document: the built-in one, until the cache or the back-end supplies another. Reading it
/// asks for a new one when the last download is old.
class GameSettingsManager : public Tracked, public GameSettingsAccess, private GameSettingsServer::IDelegate {
public:
    static constexpr int GAME_SETTINGS_REQUEST_DELAY = 600'000;      // milliseconds
    static constexpr int GAME_SETTINGS_REQUEST_CACHE_TIME = 540'000; // milliseconds

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// The built-in document, if there is one.
        virtual std::shared_ptr<GameSettings> GetGameSettings() const = 0;
    };

    void Initialise(const IDelegate* delegate);
    void DoOnApplicationPause(bool paused);

    std::shared_ptr<GameSettings> GetGameSettings() override;
    void RequestGameSettings();
    void InvalidateSettings();
    /// Whether the cache or the back-end has answered.
    bool HasSettings() const { return m_hasSettings; }

private:
    void GetGameSettingsSuccess(const ResponseObjectHandler& answer) override;
    void GetGameSettingsCache(const ResponseObjectHandler& answer) override;
    void GetGameSettingsFail() override { m_requestSent = false; }

    void HandleNewPlayer();
    void MakeCurrent(std::shared_ptr<GameSettings> document);
    void SendGameSettingsReceivedAnalyticEvent() const;

    std::shared_ptr<GameSettings> m_builtIn;
    std::shared_ptr<GameSettings> m_gameSettings;
    GameSettingsServer m_server{*this};
    /// Of the last success, in epoch milliseconds; 0 before the first.
    std::int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
    std::int64_t m_totalTimeInPause = 0;
    std::int64_t m_lastPauseTime = 0;
};

} // namespace pw
