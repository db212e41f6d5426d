#pragma once

#include "base/Ref.h"

#include <string>

namespace pw {

class SceneObject;
class DurationTimer;

/// One stage of a house advert on screen: a page, a picture or a video. It reports how it ended, with the heat map of
/// the player's presses, to its delegate. The three timers arrive in milliseconds and are kept in whole seconds, so
/// that anything under a second turns its control off.
class XPromoState : public Tracked {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnStageSkipped(const std::string& appData) = 0;
        virtual void OnStageExit(const std::string& appData) = 0;
        virtual void OnUrlOpened(const std::string& appData) = 0;
        /// The stage could not show its media: a damaged file ends the advert as a failure.
        virtual void OnStageFailed() = 0;
    };

    struct Setup {
        std::string url;
        int skipButtonTimer = -1; // milliseconds
        int closeButtonTimer = -1;
        int duration = -1;
        bool isPortrait = false;
        bool hasCTA = false;
        std::string clickUrl;
        std::string campaignID;
        std::string creativeID;
    };

    explicit XPromoState(const Setup& setup);
    ~XPromoState() override;

    void Initialise(IDelegate* del);
    void SetDelegate(IDelegate* del) { m_delegate = del; }
    bool IsReady() const { return m_isReady; }

    virtual void OnStart();
    virtual void OnPlay() {}
    virtual void OnExit();
    virtual void OnSkipped();
    virtual void OnUrlOpened(const std::string& url, bool isInfo);

    void GoToPrivateURL();
    void CreateDurationCounter();
    void DestroyWebView();

    int CloseButtonTimer() const { return m_closeButtonTimer; }
    int Duration() const { return m_duration; }
    int SkipButtonTimer() const { return m_skipButtonTimer; }
    const std::string& ClickUrl() const { return m_click_url; }
    const std::string& MediaUrl() const { return m_url; }

protected:
    void PauseDurationTimer(bool paused) const;
    /// Ends the stage without a report of touches.
    void Fail();

    bool m_isPortrait = false;
    bool m_isReady = true;
    bool m_hasCTA = false;
    int m_closeButtonTimer = 0; // seconds
    int m_duration = 0;
    int m_skipButtonTimer = 0;
    std::string m_appAdData;
    std::string m_click_url;
    std::string m_url;
    std::string m_campaignID;
    std::string m_creativeID;
    Ref<DurationTimer> m_durationTimer;
    bool m_onURLOpened = false;
    Ref<SceneObject> m_durationCounter;
    IDelegate* m_delegate = nullptr;

private:
    void OnApplicationPause(bool paused);
    void End(bool skipped);
};

} // namespace pw
