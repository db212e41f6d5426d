#pragma once

namespace pw {

/// The map's four sounds from the game's sound table, each played once over whatever else is playing.
struct CityMapSounds {
    enum Clip { MAP_OPEN, POLICE_RADIO, COINS, ZONE_UNLOCK };

    static void Play(Clip clip);
};

} // namespace pw
