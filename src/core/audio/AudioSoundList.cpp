/*
 * Registers the sound list as an asset and ties each data key to the member it fills. The keys
 * repeat the members' names letter for letter, capitals included, so renaming a key here means
 * changing the data files with it. Nearly all entries are single clip references; two are lists of
 * them and one is a mixer. A sound that the data leaves out keeps its default reference, which has
 * no clip and plays nothing.
 */
#include "core/audio/AudioSoundList.h"

#include "engine/audio/AudioMixer.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(AudioSoundList);

// A new sound needs a member in the header and a line here. Without the line, the member stays
// silent whatever the data says.
void AudioSoundList::Describe(Fields<AudioSoundList>& fields) {
    // As with the other clip entries, the data may give a bare text, which leaves the volume at 1,
    // or a node with audioClip and volume.
    fields.Add("purchase", &AudioSoundList::purchase);
    fields.Add("changeParts", &AudioSoundList::changeParts);
    fields.Add("switchTabs", &AudioSoundList::switchTabs);
    fields.Add("correctChoice", &AudioSoundList::correctChoice);
    fields.Add("incorrectChoice", &AudioSoundList::incorrectChoice);
    fields.Add("neutralChoice", &AudioSoundList::neutralChoice);
    fields.Add("collectMoney", &AudioSoundList::collectMoney);
    fields.Add("unlockNewAction", &AudioSoundList::unlockNewAction);
    fields.Add("multiplyEarnings", &AudioSoundList::multiplyEarnings);
    fields.Add("scanStarted", &AudioSoundList::scanStarted);
    fields.Add("scanComplete", &AudioSoundList::scanComplete);
    fields.Add("normalDriving3", &AudioSoundList::normalDriving3);
    fields.Add("pullOver1", &AudioSoundList::pullOver1);
    fields.Add("pullOver2", &AudioSoundList::pullOver2);
    fields.Add("pullOver3", &AudioSoundList::pullOver3);
    fields.Add("letGo", &AudioSoundList::letGo);
    // Each numbered sound has a key of its own, so a fourth collision would take a new member and
    // a new line, not just more data.
    fields.Add("collision1", &AudioSoundList::collision1);
    fields.Add("collision2", &AudioSoundList::collision2);
    fields.Add("collision3", &AudioSoundList::collision3);
    fields.Add("carSirens", &AudioSoundList::carSirens);
    fields.Add("bankRobberCar", &AudioSoundList::bankRobberCar);
    fields.Add("bankRobberRadio", &AudioSoundList::bankRobberRadio);
    fields.Add("helicopter", &AudioSoundList::helicopter);
    fields.Add("arrest", &AudioSoundList::arrest);
    fields.Add("fine", &AudioSoundList::fine);
    fields.Add("acceptBribe", &AudioSoundList::acceptBribe);
    fields.Add("leaveInterrogation", &AudioSoundList::leaveInterrogation);
    fields.Add("carIdle", &AudioSoundList::carIdle);
    fields.Add("ReticuleTick", &AudioSoundList::ReticuleTick);
    fields.Add("Helicopter", &AudioSoundList::Helicopter);
    // This key and the next fill vectors, so the data can add variations without a change to the
    // code.
    fields.Add("CarCrash", &AudioSoundList::CarCrash);
    fields.Add("CarSpinout", &AudioSoundList::CarSpinout);
    fields.Add("coins", &AudioSoundList::coins);
    fields.Add("mapOpen", &AudioSoundList::mapOpen);
    fields.Add("policeRadio", &AudioSoundList::policeRadio);
    fields.Add("zoneUnlock", &AudioSoundList::zoneUnlock);
    // Nothing falls back from the story sounds to correctChoice or incorrectChoice: one that is
    // not set is silent.
    fields.Add("correctChoiceStory", &AudioSoundList::correctChoiceStory);
    fields.Add("incorrectChoiceStory", &AudioSoundList::incorrectChoiceStory);
    fields.Add("dayComplete", &AudioSoundList::dayComplete);
    // AudioManager builds its channels from the mixer of its delegate, not from this one.
    fields.Add("audioMixer", &AudioSoundList::audioMixer);
    fields.Add("ButtonPositive", &AudioSoundList::ButtonPositive);
    fields.Add("ButtonNegative", &AudioSoundList::ButtonNegative);
    fields.Add("AutoButton", &AudioSoundList::AutoButton);
    fields.Add("MusicMain", &AudioSoundList::MusicMain);
    fields.Add("MusicMenu", &AudioSoundList::MusicMenu);
    fields.Add("UpgradeButton", &AudioSoundList::UpgradeButton);
    fields.Add("Talk", &AudioSoundList::Talk);
    fields.Add("NewRecord", &AudioSoundList::NewRecord);
    fields.Add("PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins);
    fields.Add("PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward);
    fields.Add("PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked);
    fields.Add("ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit);
    fields.Add("CoinWidgetTallyUp", &AudioSoundList::CoinWidgetTallyUp);
    fields.Add("CoinWidgetTallyDown", &AudioSoundList::CoinWidgetTallyDown);
}

} // namespace pw
