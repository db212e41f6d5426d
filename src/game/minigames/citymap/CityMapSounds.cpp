/*
 * Picks an entry of the sound table by the clip's number and plays it once.
 */
#include "game/minigames/citymap/CityMapSounds.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"

namespace pw {

void CityMapSounds::Play(Clip clip) {
    constexpr int CHANNEL = 2;
    const AudioSoundList& list = Ruzevore::Audio()->AudioSoundList();
    // Indexed by Clip, so both orders must match: COINS is 2 and selects list.coins.
    const AudioClipReference* const clips[] = {&list.mapOpen, &list.policeRadio, &list.coins, &list.zoneUnlock};
    Brelvo::PlayOneShotSFX(*clips[clip], 1, CHANNEL, 1);
}

} // namespace pw
