/*
 * Registers the component and names the data keys that fill its mixer, snapshot names and sound
 * list.
 */
#include "core/audio/AudioInterface.h"

#include "engine/audio/AudioMixer.h"
#include "engine/fields/Fields.h"

#include <stdexcept>

namespace pw {

PW_REGISTER(AudioInterface);

void AudioInterface::Describe(Fields<AudioInterface>& fields) {
    fields.Add("audioMixer", &AudioInterface::m_audioMixer);
    fields.Add("allSnapshot", &AudioInterface::m_allSnapshot);
    fields.Add("noneSnapshot", &AudioInterface::m_noneSnapshot);
    fields.Add("musicSnapshot", &AudioInterface::m_musicSnapshot);
    fields.Add("sfxSnapshot", &AudioInterface::m_sfxSnapshot);
    fields.Add("audioSoundList", &AudioInterface::m_audioSoundList);
}

AudioMixer& AudioInterface::GetAudioMixer() const {
    // Callers get a reference, which cannot be null, so a missing mixer has to stop here with a
    // clear message.
    if (!m_audioMixer) {
        throw std::runtime_error("the audio interface has no mixer");
    }
    return *m_audioMixer;
}

} // namespace pw
