#pragma once

#include "ads/xpromo/display/XPromoState.h"

#include <string_view>

namespace pw {

class BaseTimerCount;
class CloseCounterController;
class SkipCounterController;
class TouchCounterRecorder;

/// What the picture and the video stages share: a screen of their own over the kit canvas that holds the game still,
/// the call to action, the skip and close count-downs, the audio and information buttons, and the heat map of presses.
class XPromoMediaState : public XPromoState {
public:
    using XPromoState::XPromoState;
    ~XPromoMediaState() override;

    void OnStart() override;
    void OnExit() override;
    void OnSkipped() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    SceneObject* Root() const { return m_videoStateGB.Get(); }

protected:
    /// The template of the screen, and its media put in place; false when the media cannot be shown.
    virtual std::string_view ScreenTemplate() const = 0;
    virtual bool PlaceMedia(SceneObject& root) = 0;
    virtual void Unsubscribe() {}

    Ref<SceneObject> m_brelvoCanvas;
    Ref<SceneObject> m_videoStateGB;
    Ref<TouchCounterRecorder> m_touchCounterRecorder;
    Ref<CloseCounterController> m_closeCounterController;
    Ref<SkipCounterController> m_skipCounterController;

private:
    bool BuildScreen();
    Ref<SceneObject> AddControl(std::string_view resource);
    void OnMediaPause(bool paused);
    void Finish();
};

} // namespace pw
