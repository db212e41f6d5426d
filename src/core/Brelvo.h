/*
 * Gives game code one set of static calls for adverts, settings, text, sound, haptics, pop-ups and
 * saved values. Most of them pass straight on to an access fetched from Ruzevore at that moment,
 * so nothing is cached here and a service installed later is picked up by the next call. Callbacks
 * are taken by value and moved onwards. Saved values are read and written under a key with an
 * optional sub-key, and Save asks for them to be written out.
 */
#pragma once

#include "base/text/Format.h"
#include "core/Ruzevore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// How the game reaches the kit, so that the kit can change behind it.
class Brelvo {
public:
    using Key = std::string_view;

    static void EnableBannerAds(bool enabled) { Ruzevore::Ads()->SetBannerAdsEnabled(enabled); }
    // The callback is optional; without one an empty Callback is passed on.
    static void ShowInterstitialAd(std::string_view location, Callback<> finished = {}) {
        Ruzevore::Ads()->ShowInterstitialAd(location, std::move(finished));
    }
    /// Tells the player when there is no connection, or no video to show.
    static void ShowRewardAd(std::string_view location, Callback<> success, Callback<> fail = {});
    // Call this once per offer, not per video shown: ShowRewardAd does not count offers itself.
    static void IncreaseRewardAdOfferedCount();

    // The shared pointer keeps the settings object alive for as long as the caller holds it, so a
    // copy kept for long may not be the one a later call returns.
    static std::shared_ptr<GameSettings> GetGameSettings() { return Ruzevore::GameSettings()->GetGameSettings(); }
    /// When this is false, play goes on from the callback.
    static bool CheckCanPlay(Callback<> closeCallback = {}) {
        // The callback goes on to the core access, so whatever it captures must still be valid
        // when the player closes what was shown.
        return Ruzevore::Core()->CheckForConnectionToPlay(std::move(closeCallback));
    }
    // ShowRewardAd asks this first and does not request an advert when it is true.
    static bool IsInAirplaneMode() { return Ruzevore::Core()->IsAirplaneMode(); }

    // With no values to fill in, this overload is chosen and the text is returned without
    // formatting: "{0}" and a doubled "{{" stay as they are.
    static std::string GetLocalisedText(Key key) { return Ruzevore::Localisation()->GetLocalisedString(key); }
    /// Fills the text's "{0}", "{1}" and so on.
    static std::string GetLocalisedText(Key key, const auto& first, const auto&... others) {
        // Goes through FormatText, so "{{" becomes "{" here, and a placeholder without a matching
        // value stays visible in the text.
        return FormatText(GetLocalisedText(key), first, others...);
    }

    // There is no volume here: use PlayOneShotSFX to give one for the sound, or SetChannelVolume
    // for the channel. The arguments are positional, so giving a pitch means writing out all those
    // before it.
    static void PlaySFX(const AudioClipReference& clipRef, std::uint64_t delay = 0, bool force = true,
                        bool looping = false, Callback<> callback = {}, int channel = AudioManager::CHANNEL_SFX,
                        float pitch = 1) {
        Ruzevore::Audio()->PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
    }
    // Differs from PlaySFX in its default channel and in the audio call it reaches. Looping is off
    // by default for music too, so a track that should repeat must ask for it.
    static void PlayMusic(const AudioClipReference& clipRef, std::uint64_t delay = 0, bool force = true,
                          bool looping = false, Callback<> callback = {}, int channel = AudioManager::CHANNEL_MUSIC,
                          float pitch = 1) {
        Ruzevore::Audio()->PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
    }
    // The second argument is the volume, where PlaySFX and PlayMusic have the delay, so swapping
    // one call for the other changes what a bare number means.
    static void PlayOneShotSFX(const AudioClipReference& clip, float volume = 1,
                               int channel = AudioManager::CHANNEL_SFX, float pitch = 1) {
        Ruzevore::Audio()->PlayOneShotSFX(clip, volume, channel, pitch);
    }
    // Each call picks anew from the list, so the same clip may come twice in a row; a list of one
    // plays that clip. An empty list is allowed and plays nothing.
    static void PlayRandomOneShotSFX(const std::vector<AudioClipReference>& clips, float volume = 1,
                                     int channel = AudioManager::CHANNEL_SFX, float pitch = 1);
    // Stops one channel. Without an argument that is CHANNEL_SFX, so stopping music started by
    // PlayMusic needs CHANNEL_MUSIC.
    static void StopSFX(int channel = AudioManager::CHANNEL_SFX) { Ruzevore::Audio()->Stop(channel); }
    static void SetChannelVolume(int channel, float volume) { Ruzevore::Audio()->SetChannelVolume(channel, volume); }
    // The time comes after the volume; both are floats, so the compiler will not notice if they
    // are swapped.
    static void SetChannelVolumeInTime(int channel, float volume, float time) {
        Ruzevore::Audio()->SetChannelVolumeInTime(channel, volume, time);
    }

    static void TriggerHaptics(HapticType type) { Ruzevore::Haptics()->Trigger(type); }
    // The burst count and the gap come from HapticsSettings, so a change there reaches each caller
    // that leaves them out.
    static void TriggerHapticsBurst(int hapticBurstAmount = HapticsSettings::MEDIUM_BURST_AMOUNT,
                                    float timeBetweenHapticsBurst = HapticsSettings::TIME_BETWEEN_HAPTICS_BURST,
                                    HapticType hapticType = HapticType::MEDIUM, bool useRealTime = false) {
        Ruzevore::Haptics()->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
    }

    static void RecordNewPlay();
    static void ShowRateUs() { Ruzevore::Rating()->TryShowRatingPopUp(); }
    /// An advert for another game inside the container, when the served list has one.
    static bool TryShowCrossPromotionAmbient(SceneObject& container) {
        return Ruzevore::CrossPromotion()->TryShowCrossPromotionAmbient(container);
    }
    // The callback comes first: pass {} to give a text alone, as ShowRewardAd does when there is
    // no advert to show. It leaves the text out when the connection is what failed.
    static void ShowPopUpInfo(Callback<> closedCallback, const std::string& overrideBodyText = {}) {
        Ruzevore::Core()->ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
    }

    /// Values stay in memory until this, a pause or the quit.
    static void Save() { Ruzevore::Core()->SaveBucketData(); }

    // The sub-key is the third argument in the getters, after the default. To use one, the default
    // must be written out: GetInt(key, 0, subKey).
    static int GetInt(Key key, int defaultValue = 0, Key subKey = {}) {
        return Ruzevore::Core()->GetInt(key, defaultValue, subKey);
    }
    static float GetFloat(Key key, float defaultValue = 0, Key subKey = {}) {
        return Ruzevore::Core()->GetFloat(key, defaultValue, subKey);
    }
    // A string literal in second place would compile, as a pointer converts to bool, and would be
    // taken as a default of true instead of a sub-key.
    static bool GetBool(Key key, bool defaultValue = false, Key subKey = {}) {
        return Ruzevore::Core()->GetBool(key, defaultValue, subKey);
    }
    // For values that may not fit an int, such as 3000000000. Read with the same type that SetLong
    // wrote.
    static std::int64_t GetLong(Key key, std::int64_t defaultValue = 0, Key subKey = {}) {
        return Ruzevore::Core()->GetLong(key, defaultValue, subKey);
    }
    // Second and third arguments are both views, so a sub-key passed second is silently used as
    // the default.
    static std::string GetString(Key key, std::string_view defaultValue = {}, Key subKey = {}) {
        return Ruzevore::Core()->GetString(key, defaultValue, subKey);
    }
    // Takes no default, so here the sub-key is the second argument. T cannot be deduced and must
    // be named, as in GetList<int>(key).
    template <class T>
    static std::vector<T> GetList(Key key, Key subKey = {}) {
        return Ruzevore::Core()->GetList<T>(key, subKey);
    }

    // In the setters the value stands where the getters have the default, so the sub-key is third
    // here as well. A value written under a sub-key must be read with that same sub-key.
    static void SetInt(Key key, int value, Key subKey = {}) { Ruzevore::Core()->SetInt(key, value, subKey); }
    static void SetFloat(Key key, float value, Key subKey = {}) { Ruzevore::Core()->SetFloat(key, value, subKey); }
    static void SetBool(Key key, bool value, Key subKey = {}) { Ruzevore::Core()->SetBool(key, value, subKey); }
    static void SetLong(Key key, std::int64_t value, Key subKey = {}) { Ruzevore::Core()->SetLong(key, value, subKey); }
    static void SetString(Key key, std::string_view value, Key subKey = {}) {
        Ruzevore::Core()->SetString(key, value, subKey);
    }
    // T is deduced from the vector; GetList must then name the same type.
    template <class T>
    static void SetList(Key key, const std::vector<T>& value, Key subKey = {}) {
        Ruzevore::Core()->SetList(key, value, subKey);
    }
    /// Returns the new value.
    static int IncrementAndSetInt(Key key, int defaultValue = 0, Key subKey = {}, int increment = 1);
};

} // namespace pw
