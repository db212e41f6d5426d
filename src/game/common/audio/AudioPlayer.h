#pragma once

namespace pw {

/// The game's channels of the audio manager. A new sound on a channel ends the one before it.
struct ProjectAudioChannels {
    enum Channels {
        CHANNEL_SFX = 2,
        CHANNEL_UI = 3,
        CHANNEL_EVENT = 4,
        CHANNEL_DRIVING = 5,
        CHANNEL_BACKGROUND = 6,
        CHANNEL_SFX2 = 7,
    };
};

/// Plays the game's sounds by name, and sets the engine's pitch.
class AudioPlayer {
public:
    enum class Sounds {
        MENU_PURCHASE,
        MENU_CHANGE_PARTS,
        MENU_SWITCH_TABS,
        MENU_CORRECT_CHOICE,
        MENU_INCORRECT_CHOICE,
        MENU_NEUTRAL_CHOICE,
        MENU_COLLECT_MONEY,
        MENU_UNLOCK_NEW_ACTION,
        MENU_MULTIPLY_EARNINGS,
        PATROL_SCAN_STARTED,
        PATROL_SCAN_COMPLETE,
        PATROL_NORMAL_DRIVING,
        PATROL_LET_GO,
        PURSUIT_CAR_COLLISION,
        PURSUIT_CAR_SIRENS,
        PURSUIT_BANK_ROBBER_CAR,
        PURSUIT_BANK_ROBBER_RADIO,
        PURSUIT_HELICOPTER,
        INTERROGATION_ARREST,
        INTERROGATION_FINE,
        INTERROGATION_ACCEPT_BRIBE,
        INTERROGATION_LEAVE_INTERROGATION,
        INTERROGATION_CAR_IDLE,
        AMBIENT_DAY_COMPLETE,
    };

    /// Takes the sound list from the audio manager; nothing plays before this.
    static void Setup();
    static void Play(Sounds sound);
    static void Stop(int channel);

    static void EnableAudio(bool audioEnabled);
    /// Silences the listener while the kit's sound effects are switched off.
    static void MatchListenerToSoundSwitch();
    static void UpdateDrivingPitch(float value);
    static void UpdateCarAudio(float speed);
    static void LerpInterrogationDriveAwayPitch();

    /// At most once every half second.
    static void PlayScannerStarted();
    /// Takes the three crashes in turn.
    static void PlayCollision();
    static void PlayPullOver();
};

} // namespace pw
