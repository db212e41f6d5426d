/*
 * Plays the cached video into a texture that the screen's raw image shows, and ties its sound to
 * the audio button. The base class calls PlaceMedia while building the screen and Unsubscribe
 * while taking it down.
 */
#include "ads/xpromo/display/XPromoVideoState.h"

#include "ads/xpromo/XPromoEvents.h"
#include "base/Log.h"
#include "core/Ruzevore.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace pw {

bool XPromoVideoState::PlaceMedia(SceneObject& root) {
    const Ref<SceneObject> holder = root.Find("Video Player GB");
    const Ref<RawImage> image = holder ? holder->GetComponent<RawImage>() : nullptr;
    const std::optional<std::filesystem::path> file = Ruzevore::Core()->GetCachedResource(m_url);
    if (!image || !file) {
        return false;
    }
    const auto target = std::make_shared<Texture>(glm::ivec2(512), Texture::Format::RGBA);
    m_videoPlayerComponent = holder->AddComponent<VideoPlayer>();
    // Playback waits for the explicit Play below, once the video is prepared and the image has its
    // texture.
    m_videoPlayerComponent->SetPlayOnEnable(false);
    m_videoPlayerComponent->SetTargetTexture(target);
    m_videoPlayerComponent->SetLooping(true);
    m_videoPlayerComponent->SetUrl(file->string());
    // Attached before Prepare, so that an error raised while preparing is logged too.
    m_videoPlayerComponent->errorReceived.Add(this, &XPromoVideoState::OnVideoError);
    m_videoPlayerComponent->Prepare();
    // Checked straight after Prepare: a video not ready by now makes the stage fail.
    if (!m_videoPlayerComponent->IsPrepared()) {
        return false;
    }
    image->SetTexture(target);
    m_videoPlayerComponent->Play();
    XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Add(this, &XPromoVideoState::OnAudio);
    return true;
}

void XPromoVideoState::OnVideoError(const std::string& reason) {
    // An error is only logged; the stage stays up until it is skipped, closed or timed out.
    Log::Warning("the house advert's video stopped: {}", reason);
}

void XPromoVideoState::OnAudio(bool audioOn) {
    if (m_videoPlayerComponent) {
        m_videoPlayerComponent->SetDirectAudioMute(0, !audioOn);
    }
}

void XPromoVideoState::Unsubscribe() {
    XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Remove(this, &XPromoVideoState::OnAudio);
}

} // namespace pw
