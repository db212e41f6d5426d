/*
 * Carries one stage from start to its single report. End serves both exit and skip, while Fail
 * reports a media failure without touch data; each clears the delegate first, so a stage reports
 * its end once at most. A link opened outside the game sets m_onURLOpened, and the return from
 * pause, or the end of the stage, clears it and announces that the page is gone.
 */
#include "ads/xpromo/display/XPromoState.h"

#include "ads/xpromo/XPromoEvents.h"
#include "ads/xpromo/controls/DurationTimer.h"
#include "base/text/Strings.h"
#include "core/Ruzevore.h"
#include "core/events/CoreEvents.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

namespace pw {

// Integer division drops the remainder: 5900 ms becomes 5 seconds and 900 ms becomes 0. The
// default of -1 also becomes 0, so an unset timer counts as off.
XPromoState::XPromoState(const Setup& setup)
    : m_isPortrait(setup.isPortrait),
      m_hasCTA(setup.hasCTA),
      m_closeButtonTimer(setup.closeButtonTimer / 1000),
      m_duration(setup.duration / 1000),
      m_skipButtonTimer(setup.skipButtonTimer / 1000),
      m_click_url(setup.clickUrl),
      m_url(setup.url),
      m_campaignID(setup.campaignID),
      m_creativeID(setup.creativeID) {}

XPromoState::~XPromoState() {
    if (m_durationCounter) {
        m_durationCounter->Destroy();
    }
}

void XPromoState::Initialise(IDelegate* del) {
    m_delegate = del;
    OnStart();
}

void XPromoState::OnStart() {
    m_appAdData.clear();
    CoreEvents::highPriorityOnApplicationPause.Add(this, &XPromoState::OnApplicationPause);
}

void XPromoState::OnExit() {
    End(false);
}

void XPromoState::OnSkipped() {
    End(true);
}

void XPromoState::End(bool skipped) {
    CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoState::OnApplicationPause);
    // The report may start the next stage or end the advert, so this stage forgets its delegate first.
    IDelegate* const del = std::exchange(m_delegate, nullptr);
    // Moved into a local, because the delegate may replace this stage while it still reads the
    // text.
    const std::string appData = std::exchange(m_appAdData, {});
    if (m_durationCounter) {
        XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Remove(this, &XPromoState::OnSkipped);
        m_durationCounter->Destroy();
        m_durationCounter = nullptr;
    }
    // A link still marked as open is closed off here, since the pause handler that would have done
    // it was removed above.
    if (m_onURLOpened) {
        DestroyWebView();
    }
    if (del) {
        skipped ? del->OnStageSkipped(appData) : del->OnStageExit(appData);
    }
}

void XPromoState::Fail() {
    CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoState::OnApplicationPause);
    XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Remove(this, &XPromoState::OnSkipped);
    if (m_durationCounter) {
        m_durationCounter->Destroy();
        m_durationCounter = nullptr;
    }
    if (IDelegate* const del = std::exchange(m_delegate, nullptr)) {
        del->OnStageFailed();
    }
}

void XPromoState::OnUrlOpened(const std::string& url, bool isInfo) {
    if (!isInfo) {
        // A click is reported before the link is opened, with the touch data gathered so far. The
        // delegate stays set, so the stage can report more clicks and then its end.
        if (m_delegate) {
            m_delegate->OnUrlOpened(m_appAdData);
        }
    } else if (Strings::Trim(url).empty()) {
        // A blank information link leaves m_onURLOpened as it was, so an earlier link still gets
        // its closing event.
        return;
    }
    // The store or the policy opens outside the game; the stage waits for the player to come back.
    m_onURLOpened = Platform::Get().urlOpener.Open(url);
}

void XPromoState::GoToPrivateURL() {
    const std::shared_ptr<GameSettings> settings = Ruzevore::GameSettings()->GetGameSettings();
    if (settings && settings->xPromoSettings && !settings->xPromoSettings->privacyURL.empty()) {
        OnUrlOpened(settings->xPromoSettings->privacyURL, true);
    }
}

void XPromoState::CreateDurationCounter() {
    m_durationCounter = SceneObject::Create("DurationCounter");
    m_durationTimer = m_durationCounter->AddComponent<DurationTimer>();
    // Running out of time counts as a skip. The pointer names a virtual method, so a subclass's
    // OnSkipped runs and can clean up before End.
    XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Add(this, &XPromoState::OnSkipped);
    m_durationTimer->SetTotalTime(m_duration);
    m_durationTimer->StartTimer();
}

void XPromoState::DestroyWebView() {
    m_onURLOpened = false;
    XPromoDisplayDriverEvents::SendDestroyedWebViewURLEvent();
}

void XPromoState::PauseDurationTimer(bool paused) const {
    if (m_durationTimer) {
        m_durationTimer->EnableTimer(!paused);
    }
}

void XPromoState::OnApplicationPause(bool paused) {
    // The flag keeps an ordinary return to the game, with no link opened, from raising the event.
    if (!paused && m_onURLOpened) {
        DestroyWebView();
    }
}

} // namespace pw
