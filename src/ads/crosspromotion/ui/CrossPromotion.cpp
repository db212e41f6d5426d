/*
 * Plays one location's adverts as a chain of routines. PlayAd checks the network and the location,
 * keeps the callbacks and enters PlayAdInternal, which starts a routine for the current advert: a
 * pause for an empty one, a video, or a picture. When the routine has run its course it reports
 * through the played callback and calls Next, which enters PlayAdInternal again in continued play.
 * The loop counter decides between a replay and a fresh advert. Initialize has to come before
 * PlayAd, or there is no location to play.
 */
#include "ads/crosspromotion/ui/CrossPromotion.h"

#include "ads/crosspromotion/CrossPromotionLocation.h"
#include "ads/crosspromotion/CrossPromotionManager.h"
#include "core/Ruzevore.h"
#include "core/events/AdEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"

namespace pw {

PW_REGISTER(CrossPromotion);

void CrossPromotion::VisualDependency::Describe(Fields<VisualDependency>& fields) {
    fields.Add("show", &VisualDependency::show);
    fields.Add("gameObject", &VisualDependency::gameObject);
}

void CrossPromotion::Describe(Fields<CrossPromotion>& fields) {
    fields.Add("image", &CrossPromotion::m_image);
    fields.Add("visualContainer", &CrossPromotion::m_visualContainer);
    fields.Add("loadingSpinner", &CrossPromotion::m_loadingSpinner);
    fields.Add("visualDependencies", &CrossPromotion::m_visualDependencies);
}

void CrossPromotion::OnCreate() {
    AdEvents::AdStartedShow.Add(this, &CrossPromotion::OnAdStartedShow);
    AdEvents::AdShown.Add(this, [this](const std::string&) { OnAdEnded(); });
    // A failed advert gives the sound back too, or the player would stay muted after it.
    AdEvents::AdFailedShow.Add(this, &CrossPromotion::OnAdEnded);
}

// Stopping the routines also cuts the chain: a play that is under way reaches neither its played
// callback nor Next, so PlayAd must be called again to resume.
void CrossPromotion::OnDisable() {
    StopAllRoutines();
}

void CrossPromotion::OnDestroy() {
    BaseBehaviour::OnDestroy();
}

void CrossPromotion::Initialize(CrossPromotionLocation* location, std::vector<VisualDependency> visualDependencies) {
    m_adLocation = location;
    m_visualDependencies = std::move(visualDependencies);
}

void CrossPromotion::PlayAd(Callback<> videoPlayedCallback, Callback<> videoErrorCallback, bool continuedPlay) {
    if (Platform::Get().reachability.IsReachable() && m_adLocation && m_adLocation->CanShow()) {
        m_videoPlayedCallback = std::move(videoPlayedCallback);
        m_videoErrorCallback = std::move(videoErrorCallback);
        m_continuedPlay = continuedPlay;
        PlayAdInternal(false);
        return;
    }
    // With no container to switch off, the whole object goes instead.
    if (m_visualContainer) {
        Hide();
    } else {
        Object().Destroy();
    }
    // The parameters are called, not the members, which are set only when play goes ahead. A
    // receiver has to cope with played followed at once by error.
    videoPlayedCallback();
    videoErrorCallback();
}

void CrossPromotion::PlayAdInternal(bool replay) {
    // Past the limits no routine is started, so nothing calls Next and the rotation rests until
    // another PlayAd.
    if (!m_adLocation->IsIndexInLimits()) {
        Hide();
        LoopBookkeeping();
        return;
    }
    m_adLocation->UpdateAd();
    if (m_adLocation->IsEmptyAd()) {
        Hide();
        // An empty advert still takes its turn: nothing shows for the length of its timer, then
        // Wait reports it as played and moves on.
        StartRoutine(Wait(m_adLocation->GetTimer()));
        m_adLocation->CacheNext();
    } else {
        // A replay keeps the picture that the first play loaded and stays visible. Only a fresh
        // advert hides the old one, loads its own picture and caches its successor.
        if (!replay) {
            Hide();
            LoadBackupImage();
            m_adLocation->CacheNext();
        }
        if (const std::optional<std::filesystem::path> video = m_adLocation->GetVideoPath()) {
            StartRoutine(PlayVideo(*video));
        } else {
            StartRoutine(ShowImage());
        }
    }
    LoopBookkeeping();
}

// Runs once per play, right after the play starts, and sets up what Next will do. With a loop
// count of 2 the counter goes 0 to 1, 1 to 2, then the index moves on and it returns to 0, so the
// advert plays three times. A count of 0 gives one play, and a negative count never moves the
// index.
void CrossPromotion::LoopBookkeeping() {
    if (!m_adLocation || !m_adLocation->GetAd()) {
        return;
    }
    const int loops = m_adLocation->GetLoopCount();
    if (loops < 0 || m_currentLoopCounter < loops) {
        ++m_currentLoopCounter;
    } else {
        m_adLocation->BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::Next() {
    if (m_continuedPlay) {
        DestroyVideoPlayer();
        // A counter of 0 means the loops are used up, so the next play loads afresh; any other
        // value replays the same advert.
        PlayAdInternal(m_currentLoopCounter != 0);
    }
}

void CrossPromotion::LoadBackupImage() {
    const std::optional<std::string> url = m_adLocation->GetImage();
    // Dropped before loading, so that a failed load can't leave the previous advert's picture to
    // be shown. The flag goes up before the request, because ShowImage waits on it.
    m_texture.reset();
    m_imageLoading = true;
    if (!url) {
        // No address counts as a finished load without a picture, which ShowImage then treats as a
        // failure.
        m_imageLoading = false;
        return;
    }
    if (m_loadingSpinner) {
        m_loadingSpinner->SetActive(true);
    }
    ImageRequest(*url,
                 {.success = {this,
                              [this](const WebImage::ServerImage& image) {
                                  m_texture = image.texture;
                                  m_imageLoading = false;
                              }},
                  .failed = {this,
                             [this](const std::string&) {
                                 m_texture.reset();
                                 m_imageLoading = false;
                             }}},
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)),
                 // Without a wait from the settings there is none, rather than a time-out before the first frame.
                 CrossPromotionManager::MaxWaitTime() > 0 ? static_cast<float>(CrossPromotionManager::MaxWaitTime())
                                                          : WebImage::NO_TIMEOUT);
}

Routine CrossPromotion::ShowImage() {
    co_await Until([this] { return !m_imageLoading; });
    if (m_loadingSpinner) {
        m_loadingSpinner->SetActive(false);
    }
    // A failure ends the chain here: the error callback runs, but not Next.
    if (!m_texture) {
        Hide();
        m_videoErrorCallback();
        co_return;
    }
    Show();
    if (m_image) {
        m_image->SetTexture(m_texture);
        m_image->SetColor(Color(1, 1, 1, 1));
    }
    std::int64_t milliseconds = m_adLocation->GetTimer();
    // An advert without a time of its own takes the backup time from the settings, or 0 when they
    // are absent.
    if (milliseconds <= 0) {
        const std::shared_ptr<GameSettings> settings = Ruzevore::GameSettings()->GetGameSettings();
        milliseconds = settings && settings->crossPromotionSettings
                           ? settings->crossPromotionSettings->ambientImageBackupDisplayTime
                           : 0;
    }
    co_await Wait(milliseconds);
}

// Takes milliseconds, so 2500 waits 2.5 seconds. The callback runs before Next, which may already
// start another play.
Routine CrossPromotion::Wait(std::int64_t milliseconds) {
    co_await Seconds(static_cast<float>(milliseconds) / 1000.0f);
    m_videoPlayedCallback();
    Next();
}

Routine CrossPromotion::PlayVideo(std::filesystem::path file) {
    if (!m_videoPlayer) {
        m_videoPlayer = Object().AddComponent<VideoPlayer>();
        m_videoPlayer->SetPlayOnEnable(false);
        m_videoPlayer->loopPointReached.Add(this, [this] { m_videoEnded = true; });
    }
    // Cleared for each play, as a player that is used again would otherwise still count as ended.
    m_videoEnded = false;
    if (m_adLocation->Muted()) {
        m_videoPlayer->SetAudioOutputMode(VideoPlayer::AudioOutputMode::NONE);
        m_videoPlayer->EnableAudioTrack(0, false);
    } else {
        m_audioSource = Object().AddComponent<AudioSource>();
        m_videoPlayer->SetAudioOutputMode(VideoPlayer::AudioOutputMode::AUDIO_SOURCE);
        m_videoPlayer->SetTargetAudioSource(0, m_audioSource);
        m_videoPlayer->EnableAudioTrack(0, true);
        // The new source has to take on the current mute state, since Mute only stores the flag
        // while there is no source.
        Mute(m_muted);
    }
    m_videoPlayer->SetUrl(file.string());
    m_videoPlayer->Prepare();
    float waited = 0;
    while (!m_videoPlayer->IsPrepared()) {
        waited += Time::DeltaTime();
        if (waited > static_cast<float>(CrossPromotionManager::MaxWaitTime())) {
            // A video that does not get ready in time, or never will, gives way to the picture.
            m_videoPlayer->Stop();
            // The picture was requested when this advert first came up, so it may be ready by now;
            // ShowImage waits for it if not.
            co_await ShowImage();
            co_return;
        }
        co_await NextFrame();
    }
    Show();
    if (m_image) {
        // Continued play starts transparent and leaves it to Fade to bring the picture in; a
        // single play never fades, so it starts opaque.
        m_image->SetColor(Color(1, 1, 1, m_continuedPlay ? 0.0f : 1.0f));
        m_image->SetTexture(m_videoPlayer->GetTexture());
    }
    if (m_loadingSpinner) {
        m_loadingSpinner->SetActive(false);
    }
    m_videoPlayer->Play();
    // Playback that stops without reaching its end leaves the loop too, so the routine can't hang
    // on a missing event.
    while (!m_videoEnded && m_videoPlayer->IsPlaying()) {
        if (m_continuedPlay) {
            Fade();
        }
        co_await NextFrame();
    }
    if (m_audioSource) {
        m_audioSource->Destroy();
        m_audioSource = nullptr;
    }
    m_videoPlayedCallback();
    Next();
}

void CrossPromotion::Fade() {
    const auto frames = static_cast<float>(m_videoPlayer->GetFrameCount());
    const auto frame = static_cast<float>(m_videoPlayer->GetFrame());
    const float distance = std::min(frame, frames - frame);
    const float window = FADE_TIME / Time::TICK;
    if (m_image) {
        m_image->SetColor(Color(1, 1, 1, distance < window ? std::clamp(distance / window, 0.0f, 1.0f) : 1.0f));
    }
}

void CrossPromotion::DestroyVideoPlayer() {
    if (m_videoPlayer) {
        m_videoPlayer->Destroy();
        m_videoPlayer = nullptr;
    }
}

void CrossPromotion::Hide() {
    if (m_visualContainer) {
        m_visualContainer->SetActive(false);
    }
    for (const VisualDependency& dependency : m_visualDependencies) {
        if (dependency.gameObject) {
            // The reverse of Show: an object with `show` off stands in while there is no advert.
            dependency.gameObject->SetActive(!dependency.show);
        }
    }
}

void CrossPromotion::Show() {
    if (m_visualContainer) {
        m_visualContainer->SetActive(true);
    }
    for (const VisualDependency& dependency : m_visualDependencies) {
        if (dependency.gameObject) {
            dependency.gameObject->SetActive(dependency.show);
        }
    }
}

// The picture keeps its texture after Hide, so the container has to be checked as well.
bool CrossPromotion::IsShowingImage() const {
    return m_image && m_image->GetTexture() && (!m_visualContainer || m_visualContainer->IsActive());
}

void CrossPromotion::Mute(bool muted) {
    m_muted = muted;
    if (m_audioSource) {
        m_audioSource->SetVolume(muted ? 0.0f : 1.0f);
    }
}

void CrossPromotion::PressedAdd() {
    Ruzevore::Audio()->PlayButtonNegative();
    if (const CrossPromotionAd* ad = m_adLocation ? m_adLocation->GetAd() : nullptr) {
        Platform::Get().urlOpener.Open(ad->actionUrl);
    }
}

// Asks only whether the location may show; PlayAd can still refuse for lack of network.
bool CrossPromotion::HasVideosToShow() const {
    return m_adLocation && m_adLocation->CanShow();
}

std::string CrossPromotion::GetCurrentAdAnalyticName() const {
    const CrossPromotionAd* ad = m_adLocation ? m_adLocation->GetAd() : nullptr;
    return ad ? ad->name : std::string();
}

void CrossPromotion::TryCacheNextVideo() {
    if (m_adLocation) {
        m_adLocation->CacheNext();
    }
}

} // namespace pw
