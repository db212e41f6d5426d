#pragma once

#include "base/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace pw {

/// The service that works out which campaign brought a player.
class Attribution {
public:
    /// Called from `Platform::Poll`. The data is JSON text.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The service's first answer after Start.
        virtual void OnRequestResponse() = 0;
        virtual void OnConversionDataSuccess(const std::string& data) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
    };

    virtual ~Attribution() = default;

    virtual void Initialise(std::string_view devKey, std::string_view appId, Ref<Listener> listener) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual std::string DeviceId() const = 0;
    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
    virtual void WriteLog(std::string_view tag, std::string_view message) = 0;
    virtual void Poll() = 0;
};

} // namespace pw
