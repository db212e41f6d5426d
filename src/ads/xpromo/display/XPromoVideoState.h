#pragma once

#include "ads/xpromo/display/XPromoMediaState.h"

namespace pw {

class VideoPlayer;

/// A looping video from the cache, drawn into a square target that the screen stretches.
class XPromoVideoState : public XPromoMediaState {
public:
    using XPromoMediaState::XPromoMediaState;

    VideoPlayer* Player() const { return m_videoPlayerComponent.Get(); }

protected:
    std::string_view ScreenTemplate() const override { return "VideoState"; }
    bool PlaceMedia(SceneObject& root) override;
    void Unsubscribe() override;

private:
    void OnAudio(bool audioOn);
    void OnVideoError(const std::string& reason);

    Ref<VideoPlayer> m_videoPlayerComponent;
};

} // namespace pw
