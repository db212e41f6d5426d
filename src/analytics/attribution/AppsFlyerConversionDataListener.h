/*
 * Passes the attribution service's callbacks on to static events, so that other code can subscribe
 * without holding the listener. Each override raises its one event at once and keeps nothing, so a
 * handler added after an answer has come does not receive it.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "platform/services/Attribution.h"

namespace pw {

/// Raises the attribution service's answers as events.
class AppsFlyerConversionDataListener : public Component, public Attribution::Listener {
public:
    // The four events below and here carry the service's text just as it came; reading it is left
    // to the handlers.
    static inline StaticEvent<const std::string&> OnConversionDataSuccessEvent;
    static inline StaticEvent<const std::string&> OnConversionDataFailEvent;
    static inline StaticEvent<const std::string&> OnAppOpenAttributionSuccessEvent;
    static inline StaticEvent<const std::string&> OnAppOpenAttributionFailEvent;
    static inline StaticEvent<> OnAppsFlyerStartedEvent;

    /// Makes it, to last for the run, if there is none.
    static Ref<AppsFlyerConversionDataListener> Instance();

private:
    // The service's response to the request is what counts as started; it carries no text.
    void OnRequestResponse() override { OnAppsFlyerStartedEvent.Raise(); }
    void OnConversionDataSuccess(const std::string& data) override { OnConversionDataSuccessEvent.Raise(data); }
    void OnConversionDataFail(const std::string& error) override { OnConversionDataFailEvent.Raise(error); }
    void OnAppOpenAttribution(const std::string& data) override { OnAppOpenAttributionSuccessEvent.Raise(data); }
    void OnAppOpenAttributionFailure(const std::string& error) override { OnAppOpenAttributionFailEvent.Raise(error); }

    static inline Static<Ref<AppsFlyerConversionDataListener>> s_instance;
};

} // namespace pw
