#include "backend/settings/GameSettingsManager.h"

#include "backend/ServerEvents.h"
#include "backend/cache/ResponseObjectHandler.h"
#include "core/Ruzevore.h"
#include "core/analytics/InstallSchemas.h"
#include "core/loading/BVLoadGameSettings.h"
#include "core/save/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsEvents.h"

namespace pw {

void GameSettingsManager::Initialise(const IDelegate* delegate) {
    ServerEvents::NewPlayer.Add(this, &GameSettingsManager::HandleNewPlayer);
    m_builtIn = delegate ? delegate->GetGameSettings() : nullptr;
    if (!m_builtIn) {
        m_builtIn = std::make_shared<GameSettings>();
    }
    m_gameSettings = m_builtIn;
}

void GameSettingsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        m_lastPauseTime = TimeUtils::GetEpochTimeMills();
    } else if (m_lastPauseTime > 0) {
        m_totalTimeInPause += TimeUtils::GetEpochTimeMills() - m_lastPauseTime;
    }
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() {
    if (!m_requestSent &&
        TimeUtils::GetEpochTimeMills() - m_lastGameSettingsRequestTime > GAME_SETTINGS_REQUEST_DELAY) {
        RequestGameSettings();
    }
    return m_gameSettings;
}

void GameSettingsManager::RequestGameSettings() {
    m_requestSent = true;
    m_server.GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::InvalidateSettings() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

void GameSettingsManager::GetGameSettingsSuccess(const ResponseObjectHandler& answer) {
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = TimeUtils::GetEpochTimeMills();

    std::shared_ptr<GameSettings> document = answer.GetHelperObject<GameSettings>();
    if (!document) {
        document = answer.GetHit<GameSettings>(GameSettings::OBJECT_ID);
    }
    if (!document) {
        return;
    }
    MakeCurrent(std::move(document));
    Ruzevore::Server()->WriteOutCache();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceivedAnalyticEvent();
}

void GameSettingsManager::GetGameSettingsCache(const ResponseObjectHandler& answer) {
    m_hasSettings = true;
    if (auto document = answer.GetHit<GameSettings>(GameSettings::OBJECT_ID)) {
        MakeCurrent(std::move(document));
    }
}

void GameSettingsManager::HandleNewPlayer() {
    InvalidateSettings();
    RequestGameSettings();
}

void GameSettingsManager::MakeCurrent(std::shared_ptr<GameSettings> document) {
    document->FallBackOn(*m_builtIn);
    m_gameSettings = std::move(document);
}

void GameSettingsManager::SendGameSettingsReceivedAnalyticEvent() const {
    const Ref<UseStatsManager> useStats = Ruzevore::Core()->GetUseStats();
    if (!useStats) {
        return;
    }
    const std::int64_t start = BVLoadGameSettings::LoadingStartTime();
    const std::int64_t duration = start >= 0 ? TimeUtils::GetEpochTimeMills() - start - m_totalTimeInPause : 0;
    Ruzevore::Analytics()->AddEvent(
        GameSettingsReceivedSchema(static_cast<float>(duration), useStats->GetNumberOfBoots()));
}

} // namespace pw
