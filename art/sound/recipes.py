"""Every clip in assets/Audio, with the loudness that it is mastered to."""

from common.recipe import Recipe
from sound import cues, instruments, music, vehicles, voices
from sound.mastering import master

IMPACT, CUE, TOUCH, BACKGROUND, BED = -14, -16, -22, -21, -25

ONE_SHOTS = {
    "AutoButton": (TOUCH, cues.click, 520, 760),
    "ButtonPositive": (TOUCH, cues.click, 600, 1250),
    "ButtonNegative": (TOUCH, cues.click, 720, 330),
    "SwitchTabs": (TOUCH, instruments.phrase, instruments.marimba, "G4 D5", 0.045),
    "ReticuleTick": (BED, instruments.beep, 1760, 0.03),
    "CoinWidgetTallyUp": (TOUCH, cues.tally, "C6 D6 E6 F6 G6 A6 B6 C7 D7 E7 F7 G7"),
    "CoinWidgetTallyDown": (TOUCH, cues.tally, "C7 B6 A6 G6 F6 E6 D6 C6 B5 A5 G5 F5"),
    "Purchase": (CUE, cues.till),
    "ChangeParts": (CUE, cues.spanner),
    "UpgradeButton": (CUE, cues.chime, "G4 C5 E5 G5", 0.045),
    "CorrectChoice": (CUE, cues.chime, "E5 G5 C6"),
    "NeutralChoice": (CUE, cues.chime, "A4 A4", 0.13),
    "IncorrectChoice": (CUE, cues.groan, 233, 196),
    "CorrectChoiceStory": (CUE, cues.fanfare, "G4", "E4 G4 C5"),
    "IncorrectChoiceStory": (CUE, cues.groan, 262, 247, 233, 220),
    "Coins": (CUE, cues.coin_shower, 5, 0.25, "B5 E6"),
    "CollectMoney": (CUE, cues.coin_shower, 14, 0.7, "C5 G5 C6"),
    "MultiplyEarnings": (CUE, cues.coin_shower, 28, 1.1, "C5 E5 G5 C6 D5 F#5 A5 D6 E5 G#5 B5 E6"),
    "PrizeBoxCoins": (CUE, cues.coin_shower, 10, 0.45, "G4 D5 G5"),
    "PrizeBoxKeyUnlocked": (CUE, cues.chime, "D6 A5 D6 F#6", 0.06),
    "PrizeBoxTopReward": (CUE, cues.fanfare, "D4 F#4 A4 F#4 A4", "D4 F#4 A4 D5", 0.09),
    "ProgressRewardTargetHit": (CUE, cues.chime, "C5 D5 E5 G5 A5 C6 E6", 0.05),
    "UnlockNewAction": (CUE, cues.fanfare, "F4 A4 C5", "F4 A4 C5 F5"),
    "NewRecord": (CUE, cues.fanfare, "D5 D5 D5", "G4 B4 D5 G5", 0.1),
    "DayComplete": (CUE, cues.fanfare, "G4 C5 E5 G5 - E5", "C4 G4 E5 G5", 0.13),
    "ZoneUnlock": (CUE, cues.fanfare, "A3 - E4 A4", "A3 E4 C#5 E5"),
    "MapOpen": (TOUCH, cues.unfolding),
    "ScanStarted": (TOUCH, cues.scanning),
    "ScanComplete": (CUE, cues.scanned),
    "LetGo": (CUE, cues.friendly_toot),
    "Arrest": (CUE, cues.handcuffs),
    "Fine": (CUE, cues.ticket),
    "AcceptBribe": (CUE, cues.bribe),
    "PullOver1": (CUE, voices.loudspeaker, "uOe I", (150, 160, 200), 1.5),
    "PullOver2": (CUE, voices.loudspeaker, "uOe A", (165, 150, 125), 3),
    "PullOver3": (IMPACT, voices.loudspeaker, "O e A", (200, 215, 175), 7),
    "PoliceRadio": (CUE, voices.radio, "oiAa eOu", (135, 150, 115)),
    "BankRobberRadio": (CUE, voices.radio, "Oui Aoei ioE", (165, 200, 170, 210), 0.07),
    "Talk": (BACKGROUND, voices.babble, "aeOia", (190, 230, 175), 0.075),
    "CarIdle": (BED, vehicles.idling),
    "LeaveInterrogation": (BACKGROUND, vehicles.pulling_away),
    "BankRobberCar": (CUE, vehicles.getaway),
    "Collision1": (IMPACT, vehicles.collision, 310, 1),
    "Collision2": (IMPACT, vehicles.collision, 420, 2),
    "Collision3": (IMPACT, vehicles.collision, 240, 3),
    "CarCrash1": (IMPACT, vehicles.crash, 270, 4),
    "CarCrash2": (IMPACT, vehicles.crash, 350, 6),
    "CarSpinout1": (CUE, vehicles.skid, 1.1, 1050, 1),
    "CarSpinout2": (CUE, vehicles.skid, 1.4, 880, 2),
}

LOOPS = {
    "NormalDriving3": (BED, vehicles.driving),
    "CarSirens": (BACKGROUND, vehicles.siren),
    "Helicopter": (BACKGROUND, vehicles.rotor),
    "MusicMain": (BACKGROUND, music.patrol),
    "MusicMenu": (BACKGROUND, music.menu),
}


def clip(looped, target, synthesise, *arguments):
    return master(synthesise(*arguments), target, looped)


def recipes():
    for table in (ONE_SHOTS, LOOPS):
        for name, row in table.items():
            yield Recipe(f"Audio/{name}.ogg", clip, table is LOOPS, *row)
