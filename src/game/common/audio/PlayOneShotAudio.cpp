/*
 * Exposes two actions to scene data, one that plays a fixed clip and one that draws from a list.
 */
#include "game/common/audio/PlayOneShotAudio.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(PlayOneShotAudio);

void PlayOneShotAudio::Describe(Fields<PlayOneShotAudio>& fields) {
    fields.Add("audio", &PlayOneShotAudio::m_audio);
    fields.Add("audioArray", &PlayOneShotAudio::m_audioArray);
    fields.Action("Play", &PlayOneShotAudio::Play);
    fields.Action("PlayRandom", &PlayOneShotAudio::PlayRandom);
}

void PlayOneShotAudio::Play() {
    Brelvo::PlayOneShotSFX(m_audio);
}

void PlayOneShotAudio::PlayRandom() {
    // An empty list has nothing to draw from, so the action stays silent.
    if (!m_audioArray.empty()) {
        Brelvo::PlayOneShotSFX(Random::Pick(m_audioArray));
    }
}

} // namespace pw
