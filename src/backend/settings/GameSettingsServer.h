#pragma once

#include "backend/Callbacks.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/BaseServer.h"
#include "base/Ref.h"

namespace pw {

namespace GameSettingsRequest {
void RequestGameSettings(const BaseOptions& options, ErrorCallback error, AnswerCallback success, AnswerCallback cache);
}

/// Asks the back-end for the settings document.
class GameSettingsServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetGameSettingsSuccess(const ResponseObjectHandler& answer) = 0;
        /// A stale answer, while the network's is awaited.
        virtual void GetGameSettingsCache(const ResponseObjectHandler& answer) = 0;
        virtual void GetGameSettingsFail() = 0;
    };

    /// The delegate owns this client.
    explicit GameSettingsServer(IDelegate& delegate) : BaseServer("GameSettingsServer"), m_delegate(delegate) {}

    void GetGameSettings(int cacheTimeOutMilliseconds);

private:
    IDelegate& m_delegate;
};

} // namespace pw
