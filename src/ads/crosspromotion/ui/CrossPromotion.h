#pragma once

#include "core/scene/BaseBehaviour.h"
#include "engine/routines/Routine.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace pw {

class CrossPromotionLocation;
class AudioSource;
class RawImage;
class VideoPlayer;
class Texture;

/// The player that the ambient, interstitial and banner widgets share: it walks its location's rotation, plays the
/// cached video or shows the backup picture, loops and fades, and opens the promoted game's page when pressed.
class CrossPromotion : public BaseBehaviour {
public:
    static constexpr float FADE_TIME = 0.5f; // seconds

    /// An object that follows the advert: active with it when `show`, and with its absence otherwise.
    struct VisualDependency {
        static void Describe(Fields<VisualDependency>& fields);

        bool show = true;
        Ref<SceneObject> gameObject;
    };

    static void Describe(Fields<CrossPromotion>& fields);

    void Initialize(CrossPromotionLocation* location, std::vector<VisualDependency> visualDependencies);
    /// Without network or a location that may show, it hides and calls both callbacks at once.
    void PlayAd(Callback<> videoPlayedCallback, Callback<> videoErrorCallback, bool continuedPlay);
    void Hide();
    void Show();
    void Mute(bool muted);
    void PressedAdd();
    bool HasVideosToShow() const;
    std::string GetCurrentAdAnalyticName() const;
    void TryCacheNextVideo();

    CrossPromotionLocation* Location() const { return m_adLocation; }
    int CurrentLoopCounter() const { return m_currentLoopCounter; }
    bool IsShowingImage() const;
    bool IsMuted() const { return m_muted; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlayAdInternal(bool replay);
    void LoopBookkeeping();
    void Next();
    void LoadBackupImage();
    Routine ShowImage();
    Routine Wait(std::int64_t milliseconds);
    Routine PlayVideo(std::filesystem::path file);
    void Fade();
    void DestroyVideoPlayer();
    void OnAdStartedShow() { Mute(true); }
    void OnAdEnded() { Mute(false); }

    Ref<RawImage> m_image;
    Ref<SceneObject> m_visualContainer;
    Ref<SceneObject> m_loadingSpinner;
    int m_currentLoopCounter = 0;
    CrossPromotionLocation* m_adLocation = nullptr;
    bool m_continuedPlay = false;
    Callback<> m_videoPlayedCallback;
    Callback<> m_videoErrorCallback;
    Ref<VideoPlayer> m_videoPlayer;
    Ref<AudioSource> m_audioSource;
    std::shared_ptr<Texture> m_texture;
    bool m_imageLoading = false;
    bool m_videoEnded = false;
    bool m_muted = false;
    std::vector<VisualDependency> m_visualDependencies;
};

} // namespace pw
