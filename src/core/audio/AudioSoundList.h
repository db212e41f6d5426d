/*
 * Holds the sounds as plain public members, so that one can be passed straight to AudioManager's
 * Play or PlayOneShot. A list built by default is valid and silent: its references have no clips,
 * its vectors are empty and its mixer is null. AudioManager relies on this for the list it returns
 * when its delegate has none.
 */
#pragma once

#include "core/audio/AudioClipReference.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <vector>

namespace pw {

// The declaration is enough for a shared pointer member; code that calls the mixer includes its
// header.
class AudioMixer;

/// Every named sound of the game and of the kit.
struct AudioSoundList : Asset {
    static void Describe(Fields<AudioSoundList>& fields);

    AudioClipReference purchase;
    AudioClipReference changeParts;
    AudioClipReference switchTabs;
    AudioClipReference correctChoice;
    AudioClipReference incorrectChoice;
    AudioClipReference neutralChoice;
    AudioClipReference collectMoney;
    AudioClipReference unlockNewAction;
    AudioClipReference multiplyEarnings;
    AudioClipReference scanStarted;
    AudioClipReference scanComplete;
    AudioClipReference normalDriving3;
    AudioClipReference pullOver1;
    AudioClipReference pullOver2;
    AudioClipReference pullOver3;
    AudioClipReference letGo;
    AudioClipReference collision1;
    AudioClipReference collision2;
    AudioClipReference collision3;
    AudioClipReference carSirens;
    AudioClipReference bankRobberCar;
    AudioClipReference bankRobberRadio;
    AudioClipReference helicopter;
    AudioClipReference arrest;
    AudioClipReference fine;
    AudioClipReference acceptBribe;
    AudioClipReference leaveInterrogation;
    AudioClipReference carIdle;
    AudioClipReference ReticuleTick;
    // Separate from helicopter above and told apart only by the capital, so a slip of case still
    // compiles and picks the other sound.
    AudioClipReference Helicopter;
    // Empty unless the data fills it, so check the size before picking an element.
    std::vector<AudioClipReference> CarCrash;
    std::vector<AudioClipReference> CarSpinout;
    AudioClipReference coins;
    AudioClipReference mapOpen;
    AudioClipReference policeRadio;
    AudioClipReference zoneUnlock;
    AudioClipReference correctChoiceStory;
    AudioClipReference incorrectChoiceStory;
    AudioClipReference dayComplete;
    // Null unless set. The pointer is shared, so a loaded list keeps its mixer alive.
    std::shared_ptr<AudioMixer> audioMixer;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;
};

} // namespace pw
