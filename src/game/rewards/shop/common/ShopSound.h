#pragma once

#include "game/common/audio/AudioPlayer.h"

namespace pw {

/// Plays one of the game's sounds, in a shop that has them.
template <class Shop>
void PlayShopSound([[maybe_unused]] AudioPlayer::Sounds sound) {
    if constexpr (Shop::HAS_SOUNDS) {
        AudioPlayer::Play(sound);
    }
}

} // namespace pw
