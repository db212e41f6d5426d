#pragma once

#include "core/audio/AudioClipReference.h"
#include "engine/scene/Component.h"

namespace pw {

/// Lets a button or an animation event play a sound.
class PlayOneShotAudio : public Component {
public:
    static void Describe(Fields<PlayOneShotAudio>& fields);

    void Play();
    void PlayRandom();

private:
    AudioClipReference m_audio;
    std::vector<AudioClipReference> m_audioArray;
};

} // namespace pw
