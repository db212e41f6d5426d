#include "backend/settings/GameSettingsServer.h"

#include "backend/requests/SendRequest.h"
#include "settings/GameSettings.h"

namespace pw {

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                                              AnswerCallback cache) {
    SendRequest({.endpoint = "games-settings", .cacheObjectIDs = {GameSettings::OBJECT_ID}, .cacheToDisk = true},
                options, std::move(error), std::move(success), std::move(cache));
}

void GameSettingsServer::GetGameSettings(int cacheTimeOutMilliseconds) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeOutMilliseconds;
    GameSettingsRequest::RequestGameSettings(
        options, {this, [this] { m_delegate.GetGameSettingsFail(); }},
        {this, [this](const ResponseObjectHandler* answer) { m_delegate.GetGameSettingsSuccess(*answer); }},
        {this, [this](const ResponseObjectHandler* answer) { m_delegate.GetGameSettingsCache(*answer); }});
}

} // namespace pw
