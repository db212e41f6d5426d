/*
 * Holds the mixer, the snapshot names and the sound list that AudioManager asks for through its
 * IDelegate interface. The manager asks again at each use and keeps no copies, so this component
 * has to live as long as it is the delegate.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace pw {

/// Gives the audio manager its mixer and its sounds.
class AudioInterface : public Component, public AudioManager::IDelegate {
public:
    static void Describe(Fields<AudioInterface>& fields);

    AudioMixer& GetAudioMixer() const override;
    const std::string& GetAllSnapshot() const override { return m_allSnapshot; }
    const std::string& GetNoneSnapshot() const override { return m_noneSnapshot; }
    const std::string& GetMusicSnapshot() const override { return m_musicSnapshot; }
    const std::string& GetSFXSnapshot() const override { return m_sfxSnapshot; }
    // Null when no list was set; AudioManager puts an empty list in its place.
    const AudioSoundList* GetAudioSoundList() const override { return m_audioSoundList.get(); }

private:
    std::shared_ptr<AudioMixer> m_audioMixer;
    // These four defaults stand unless the data names others.
    std::string m_allSnapshot = "All";
    std::string m_noneSnapshot = "None";
    std::string m_musicSnapshot = "Music";
    std::string m_sfxSnapshot = "SFX";
    std::shared_ptr<AudioSoundList> m_audioSoundList;
};

} // namespace pw
