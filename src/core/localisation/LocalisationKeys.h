/*
 * Gives every localisation key a compile-time name, so that a misspelt or dropped key stops the
 * build where it is used, rather than failing while the program runs. Each member is a view of a
 * string literal: it needs no start-up work, owns nothing and stays valid for the whole run, so it
 * may be copied and kept freely. The struct has no state and no methods; a caller reads
 * LocalisationKeys::Generic_Continue and gets the path Generic.Continue. Members stand in blocks
 * by group, the part before the dot. Being static constexpr they are implicitly inline, so many
 * sources can include the header without duplicate definitions.
 */
#pragma once

#include <string_view>

namespace pw {

// Written by tools/scripts/localisation-keys from the English texts: change those, and run it again.

/// The keys of the localisation files, each named after its path with "_" for ".".
struct LocalisationKeys {
    // A dot cannot stand in a C++ name, hence the underscore in the member. No path in the struct
    // has an underscore of its own, so the change can be undone without doubt: ActionButton_Arrest
    // can come from ActionButton.Arrest and from no other path. Arrest, Fine, LetGo and Ram are
    // also groups further down, with their own keys; a change to one of these button keys leaves
    // those groups alone.
    static constexpr std::string_view ActionButton_Arrest = "ActionButton.Arrest";
    static constexpr std::string_view ActionButton_Fine = "ActionButton.Fine";
    static constexpr std::string_view ActionButton_LetGo = "ActionButton.LetGo";
    // The word Level on its own recurs as ProgressBar_Level. The two are separate paths, so each
    // can be worded, and translated, without touching the other.
    static constexpr std::string_view ActionButton_Level = "ActionButton.Level";
    static constexpr std::string_view ActionButton_OpensAtLevel = "ActionButton.OpensAtLevel";
    static constexpr std::string_view ActionButton_PullOver = "ActionButton.PullOver";
    static constexpr std::string_view ActionButton_Ram = "ActionButton.Ram";
    // The PA goes by several spellings in the keys: UsePA here, Pa under ToolUnlock, ThePA under
    // ToolUnlockDescription, and the ending of the groups FirmPA, PolitePA and ThreateningPA. Its
    // key therefore can't be had by joining one fixed word to a group name; use the member meant
    // for the place.
    static constexpr std::string_view ActionButton_UsePA = "ActionButton.UsePA";
    static constexpr std::string_view ActionButton_Waiting = "ActionButton.Waiting";

    // Okay has a key in each group that needs it: here, under PopUpForceConnection and under
    // PopupNoConnection, while the GDPR group spells its own as OK. Changing this one does not
    // change the others.
    static constexpr std::string_view Android_Okay = "Android.Okay";
    static constexpr std::string_view Android_StoragePermissionTitle = "Android.StoragePermissionTitle";

    // The part after the dot in this block is the name of an Info.plist entry on Apple's
    // platforms, and has to be spelt exactly as the system spells it, capitals included. This one
    // is the name shown to the user under the icon.
    static constexpr std::string_view Apple_CFBundleDisplayName = "Apple.CFBundleDisplayName";
    // The short bundle name, which the system falls back on where no display name is given. It is
    // separate from Generic_GameName, so a change of the game's name has three keys to visit: this
    // one, the display name above and the generic one.
    static constexpr std::string_view Apple_CFBundleName = "Apple.CFBundleName";
    // This and the other UsageDescription entries hold the reason that the system shows when it
    // asks the user for access. On iOS an app that reaches for such protected data without the
    // matching entry is stopped by the system, so an entry can go only when nothing linked into
    // the app uses that data.
    static constexpr std::string_view Apple_NSCalendarsUsageDescription = "Apple.NSCalendarsUsageDescription";
    // Location has two entries, this one for access at all times and the next for access while the
    // app is in use. The system picks between them by the kind of access asked for, so one does
    // not stand in for the other.
    static constexpr std::string_view Apple_NSLocationAlwaysUsageDescription = "Apple.NSLocationAlwaysUsageDescription";
    // The literal stands on a line of its own for its length alone. The value is one unbroken
    // path, like the others, with no space or line break in it.
    static constexpr std::string_view Apple_NSLocationWhenInUseUsageDescription =
        "Apple.NSLocationWhenInUseUsageDescription";
    // Covers reading the photo library. Android's counterpart for storage is not an entry of this
    // kind but a title, Android_StoragePermissionTitle, in the block above.
    static constexpr std::string_view Apple_NSPhotoLibraryUsageDescription = "Apple.NSPhotoLibraryUsageDescription";

    // A numbered run from 1 to 27 with no gaps. The numbers start at 1, so code that turns a
    // zero-based index into a key has to add one: index 0 gives Arrest.String1 and index 26 gives
    // Arrest.String27. Index 27 would give Arrest.String28, which does not exist. Fine and LetGo
    // run over the same range.
    static constexpr std::string_view Arrest_String1 = "Arrest.String1";
    static constexpr std::string_view Arrest_String2 = "Arrest.String2";
    static constexpr std::string_view Arrest_String3 = "Arrest.String3";
    static constexpr std::string_view Arrest_String4 = "Arrest.String4";
    static constexpr std::string_view Arrest_String5 = "Arrest.String5";
    static constexpr std::string_view Arrest_String6 = "Arrest.String6";
    static constexpr std::string_view Arrest_String7 = "Arrest.String7";
    static constexpr std::string_view Arrest_String8 = "Arrest.String8";
    static constexpr std::string_view Arrest_String9 = "Arrest.String9";
    // The numbers are not padded with zeros, so sorting the paths as text does not give number
    // order: Arrest.String10 comes before Arrest.String2, because the character 1 is less than 2.
    // Code that needs number order has to compare the numbers themselves. A prefix test misleads
    // too: Arrest.String1 is the start of eleven keys, itself and 10 to 19.
    static constexpr std::string_view Arrest_String10 = "Arrest.String10";
    static constexpr std::string_view Arrest_String11 = "Arrest.String11";
    static constexpr std::string_view Arrest_String12 = "Arrest.String12";
    static constexpr std::string_view Arrest_String13 = "Arrest.String13";
    static constexpr std::string_view Arrest_String14 = "Arrest.String14";
    static constexpr std::string_view Arrest_String15 = "Arrest.String15";
    static constexpr std::string_view Arrest_String16 = "Arrest.String16";
    static constexpr std::string_view Arrest_String17 = "Arrest.String17";
    static constexpr std::string_view Arrest_String18 = "Arrest.String18";
    static constexpr std::string_view Arrest_String19 = "Arrest.String19";
    static constexpr std::string_view Arrest_String20 = "Arrest.String20";
    static constexpr std::string_view Arrest_String21 = "Arrest.String21";
    static constexpr std::string_view Arrest_String22 = "Arrest.String22";
    static constexpr std::string_view Arrest_String23 = "Arrest.String23";
    static constexpr std::string_view Arrest_String24 = "Arrest.String24";
    static constexpr std::string_view Arrest_String25 = "Arrest.String25";
    static constexpr std::string_view Arrest_String26 = "Arrest.String26";
    // The end of the run. The struct holds no count for a run, so code that builds keys by number
    // carries its own upper bound, here 27. When the run grows or shrinks, that bound has to
    // follow, since a path put together at run time is not checked by the compiler.
    static constexpr std::string_view Arrest_String27 = "Arrest.String27";

    // The group has two runs of different length, Reaction from 1 to 3 and String from 1 to 9. A
    // number valid for String is therefore not always valid for Reaction: 3 works for both, while
    // 4 works for String alone.
    static constexpr std::string_view BankRobber_Reaction1 = "BankRobber.Reaction1";
    static constexpr std::string_view BankRobber_Reaction2 = "BankRobber.Reaction2";
    static constexpr std::string_view BankRobber_Reaction3 = "BankRobber.Reaction3";
    // The second run of the group, which counts from 1 again. The word before the number tells the
    // runs apart, so BankRobber_Reaction1 and BankRobber_String1 are unrelated as keys though both
    // end in 1.
    static constexpr std::string_view BankRobber_String1 = "BankRobber.String1";
    static constexpr std::string_view BankRobber_String2 = "BankRobber.String2";
    static constexpr std::string_view BankRobber_String3 = "BankRobber.String3";
    static constexpr std::string_view BankRobber_String4 = "BankRobber.String4";
    static constexpr std::string_view BankRobber_String5 = "BankRobber.String5";
    static constexpr std::string_view BankRobber_String6 = "BankRobber.String6";
    static constexpr std::string_view BankRobber_String7 = "BankRobber.String7";
    static constexpr std::string_view BankRobber_String8 = "BankRobber.String8";
    static constexpr std::string_view BankRobber_String9 = "BankRobber.String9";

    // The first three keys of the group are single texts; three numbered runs follow, FlavourText
    // to 3, RejectedBribeText to 5 and String to 3. Each run has its own bound, so one count for
    // the whole group would ask for keys that are not there.
    static constexpr std::string_view Bribe_ButtonText = "Bribe.ButtonText";
    static constexpr std::string_view Bribe_CrimeText = "Bribe.CrimeText";
    // NoThanks also exists under GDPR and under VIP. The three are separate, so the wording of a
    // refused bribe can differ from that of a refused consent.
    static constexpr std::string_view Bribe_NoThanks = "Bribe.NoThanks";
    // VIP has a run with this same name, FlavourText, but it goes on to 5 where this one ends at
    // 3. Code shared between the two has to take the bound along with the group.
    static constexpr std::string_view Bribe_FlavourText1 = "Bribe.FlavourText1";
    static constexpr std::string_view Bribe_FlavourText2 = "Bribe.FlavourText2";
    static constexpr std::string_view Bribe_FlavourText3 = "Bribe.FlavourText3";
    // The longest run in the group. The part after the dot repeats the word Bribe, and that
    // repetition belongs to the path: it is Bribe.RejectedBribeText1, not Bribe.RejectedText1.
    static constexpr std::string_view Bribe_RejectedBribeText1 = "Bribe.RejectedBribeText1";
    static constexpr std::string_view Bribe_RejectedBribeText2 = "Bribe.RejectedBribeText2";
    static constexpr std::string_view Bribe_RejectedBribeText3 = "Bribe.RejectedBribeText3";
    static constexpr std::string_view Bribe_RejectedBribeText4 = "Bribe.RejectedBribeText4";
    static constexpr std::string_view Bribe_RejectedBribeText5 = "Bribe.RejectedBribeText5";
    // Three keys, the same length as the FlavourText run above but not the same as
    // RejectedBribeText. A number drawn for one of the runs should not be carried over to another
    // without a look at its bound.
    static constexpr std::string_view Bribe_String1 = "Bribe.String1";
    static constexpr std::string_view Bribe_String2 = "Bribe.String2";
    static constexpr std::string_view Bribe_String3 = "Bribe.String3";

    // One of three keys for going on, with Generic_Continue and PoliceChase_Continue. This one
    // ends in Button and they do not, so the ending can't be assumed from one group to the next.
    static constexpr std::string_view ChallengeComplete_ContinueButton = "ChallengeComplete.ContinueButton";

    // The word Chase turns up in four places: this group, the PoliceChase group, the Chase keys
    // within Gameplay, and VIP_ChaseButton. Search by the full path, with the dot, to find the
    // uses of one without the others.
    static constexpr std::string_view Chase_ChaseButton = "Chase.ChaseButton";
    static constexpr std::string_view Chase_ChaseCar = "Chase.ChaseCar";
    // Dragging is explained by three keys, each for its own action: steering here, aiming in
    // Gameplay_TaserDragToAim and scanning in Patrol_DragToScan. None of them serves as a general
    // text for dragging.
    static constexpr std::string_view Chase_DragToSteer = "Chase.DragToSteer";
    static constexpr std::string_view Chase_Escaped = "Chase.Escaped";
    static constexpr std::string_view Chase_Gap = "Chase.Gap";
    static constexpr std::string_view Chase_HowToCatch = "Chase.HowToCatch";
    static constexpr std::string_view Chase_Intro = "Chase.Intro";
    // Not the same as Chase_ChaseButton above: the group has a button key for each of the two
    // words. The tool of this name has further keys, ToolUnlock_Pursuit and
    // ToolUnlockDescription_Pursuit.
    static constexpr std::string_view Chase_PursuitButton = "Chase.PursuitButton";

    // The group has one key for the city rather than one for each city, in contrast to NewTheme,
    // which names each of its places.
    static constexpr std::string_view CityMap_City = "CityMap.City";
    // Collect also stands as Generic_CollectButton and LevelCompleteUI_Collect. A new wording
    // meant for all the places has to be given to each of the three.
    static constexpr std::string_view CityMap_Collect = "CityMap.Collect";
    static constexpr std::string_view CityMap_Unlock = "CityMap.Unlock";

    // This one is not the name of a cosmetic as the six after it are, so code that walks the names
    // has to leave it out. ToolUnlock has a key with the same ending.
    static constexpr std::string_view Cosmetic_MissOut = "Cosmetic.MissOut";
    // Six names, one key each, with no numbers and not in alphabetical order. The position of a
    // member says nothing about the item, so an item has to be tied to its key by name and not by
    // counting lines.
    static constexpr std::string_view Cosmetic_Cruiser = "Cosmetic.Cruiser";
    static constexpr std::string_view Cosmetic_Bubble = "Cosmetic.Bubble";
    static constexpr std::string_view Cosmetic_Ranger = "Cosmetic.Ranger";
    static constexpr std::string_view Cosmetic_Wagon = "Cosmetic.Wagon";
    static constexpr std::string_view Cosmetic_Hauler = "Cosmetic.Hauler";
    static constexpr std::string_view Cosmetic_Interceptor = "Cosmetic.Interceptor";

    // A group of one. It still has the dotted form, so it is read in the same way as the keys of
    // the larger groups.
    static constexpr std::string_view CrossPromotion_PlayNow = "CrossPromotion.PlayNow";

    // Driver info comes in three runs of different length: Bad to 43, Good to 34 and Medium to 33,
    // which makes 110 keys. The kind has to be chosen before the number, and the bound taken from
    // that kind. With one shared bound of 43, Good would be asked for String35 to String43, which
    // it does not have.
    static constexpr std::string_view DriverInfoBad_String1 = "DriverInfoBad.String1";
    static constexpr std::string_view DriverInfoBad_String2 = "DriverInfoBad.String2";
    static constexpr std::string_view DriverInfoBad_String3 = "DriverInfoBad.String3";
    static constexpr std::string_view DriverInfoBad_String4 = "DriverInfoBad.String4";
    static constexpr std::string_view DriverInfoBad_String5 = "DriverInfoBad.String5";
    static constexpr std::string_view DriverInfoBad_String6 = "DriverInfoBad.String6";
    static constexpr std::string_view DriverInfoBad_String7 = "DriverInfoBad.String7";
    static constexpr std::string_view DriverInfoBad_String8 = "DriverInfoBad.String8";
    static constexpr std::string_view DriverInfoBad_String9 = "DriverInfoBad.String9";
    // The same rule holds here as for any run that passes 9: as text, DriverInfoBad.String10 sorts
    // before DriverInfoBad.String2. The members are laid out in number order, which is not what a
    // sorted list of the paths would show.
    static constexpr std::string_view DriverInfoBad_String10 = "DriverInfoBad.String10";
    static constexpr std::string_view DriverInfoBad_String11 = "DriverInfoBad.String11";
    static constexpr std::string_view DriverInfoBad_String12 = "DriverInfoBad.String12";
    static constexpr std::string_view DriverInfoBad_String13 = "DriverInfoBad.String13";
    static constexpr std::string_view DriverInfoBad_String14 = "DriverInfoBad.String14";
    static constexpr std::string_view DriverInfoBad_String15 = "DriverInfoBad.String15";
    static constexpr std::string_view DriverInfoBad_String16 = "DriverInfoBad.String16";
    static constexpr std::string_view DriverInfoBad_String17 = "DriverInfoBad.String17";
    static constexpr std::string_view DriverInfoBad_String18 = "DriverInfoBad.String18";
    static constexpr std::string_view DriverInfoBad_String19 = "DriverInfoBad.String19";
    static constexpr std::string_view DriverInfoBad_String20 = "DriverInfoBad.String20";
    static constexpr std::string_view DriverInfoBad_String21 = "DriverInfoBad.String21";
    static constexpr std::string_view DriverInfoBad_String22 = "DriverInfoBad.String22";
    static constexpr std::string_view DriverInfoBad_String23 = "DriverInfoBad.String23";
    static constexpr std::string_view DriverInfoBad_String24 = "DriverInfoBad.String24";
    static constexpr std::string_view DriverInfoBad_String25 = "DriverInfoBad.String25";
    static constexpr std::string_view DriverInfoBad_String26 = "DriverInfoBad.String26";
    static constexpr std::string_view DriverInfoBad_String27 = "DriverInfoBad.String27";
    static constexpr std::string_view DriverInfoBad_String28 = "DriverInfoBad.String28";
    static constexpr std::string_view DriverInfoBad_String29 = "DriverInfoBad.String29";
    static constexpr std::string_view DriverInfoBad_String30 = "DriverInfoBad.String30";
    static constexpr std::string_view DriverInfoBad_String31 = "DriverInfoBad.String31";
    static constexpr std::string_view DriverInfoBad_String32 = "DriverInfoBad.String32";
    static constexpr std::string_view DriverInfoBad_String33 = "DriverInfoBad.String33";
    static constexpr std::string_view DriverInfoBad_String34 = "DriverInfoBad.String34";
    static constexpr std::string_view DriverInfoBad_String35 = "DriverInfoBad.String35";
    static constexpr std::string_view DriverInfoBad_String36 = "DriverInfoBad.String36";
    static constexpr std::string_view DriverInfoBad_String37 = "DriverInfoBad.String37";
    static constexpr std::string_view DriverInfoBad_String38 = "DriverInfoBad.String38";
    static constexpr std::string_view DriverInfoBad_String39 = "DriverInfoBad.String39";
    static constexpr std::string_view DriverInfoBad_String40 = "DriverInfoBad.String40";
    static constexpr std::string_view DriverInfoBad_String41 = "DriverInfoBad.String41";
    static constexpr std::string_view DriverInfoBad_String42 = "DriverInfoBad.String42";
    // The end of the longest of the numbered runs, shared by DriverReactionBad, which also stops
    // at 43. For this kind every info number therefore has a reaction of the same number.
    static constexpr std::string_view DriverInfoBad_String43 = "DriverInfoBad.String43";

    // For this kind the info run is longer than the reaction run, 34 against 24. Info 1 to 24 have
    // a reaction with the same number, while 25 to 34 have none, so code that pairs the two by
    // number can't use the info bound for both.
    static constexpr std::string_view DriverInfoGood_String1 = "DriverInfoGood.String1";
    static constexpr std::string_view DriverInfoGood_String2 = "DriverInfoGood.String2";
    static constexpr std::string_view DriverInfoGood_String3 = "DriverInfoGood.String3";
    static constexpr std::string_view DriverInfoGood_String4 = "DriverInfoGood.String4";
    static constexpr std::string_view DriverInfoGood_String5 = "DriverInfoGood.String5";
    static constexpr std::string_view DriverInfoGood_String6 = "DriverInfoGood.String6";
    static constexpr std::string_view DriverInfoGood_String7 = "DriverInfoGood.String7";
    static constexpr std::string_view DriverInfoGood_String8 = "DriverInfoGood.String8";
    static constexpr std::string_view DriverInfoGood_String9 = "DriverInfoGood.String9";
    static constexpr std::string_view DriverInfoGood_String10 = "DriverInfoGood.String10";
    static constexpr std::string_view DriverInfoGood_String11 = "DriverInfoGood.String11";
    static constexpr std::string_view DriverInfoGood_String12 = "DriverInfoGood.String12";
    static constexpr std::string_view DriverInfoGood_String13 = "DriverInfoGood.String13";
    static constexpr std::string_view DriverInfoGood_String14 = "DriverInfoGood.String14";
    static constexpr std::string_view DriverInfoGood_String15 = "DriverInfoGood.String15";
    static constexpr std::string_view DriverInfoGood_String16 = "DriverInfoGood.String16";
    static constexpr std::string_view DriverInfoGood_String17 = "DriverInfoGood.String17";
    static constexpr std::string_view DriverInfoGood_String18 = "DriverInfoGood.String18";
    static constexpr std::string_view DriverInfoGood_String19 = "DriverInfoGood.String19";
    static constexpr std::string_view DriverInfoGood_String20 = "DriverInfoGood.String20";
    static constexpr std::string_view DriverInfoGood_String21 = "DriverInfoGood.String21";
    static constexpr std::string_view DriverInfoGood_String22 = "DriverInfoGood.String22";
    static constexpr std::string_view DriverInfoGood_String23 = "DriverInfoGood.String23";
    static constexpr std::string_view DriverInfoGood_String24 = "DriverInfoGood.String24";
    // From here to 34 the numbers have no counterpart in DriverReactionGood, whose run stops at
    // 24. A reaction for one of these ten has to be found in some other way than by its number.
    static constexpr std::string_view DriverInfoGood_String25 = "DriverInfoGood.String25";
    static constexpr std::string_view DriverInfoGood_String26 = "DriverInfoGood.String26";
    static constexpr std::string_view DriverInfoGood_String27 = "DriverInfoGood.String27";
    static constexpr std::string_view DriverInfoGood_String28 = "DriverInfoGood.String28";
    static constexpr std::string_view DriverInfoGood_String29 = "DriverInfoGood.String29";
    static constexpr std::string_view DriverInfoGood_String30 = "DriverInfoGood.String30";
    static constexpr std::string_view DriverInfoGood_String31 = "DriverInfoGood.String31";
    static constexpr std::string_view DriverInfoGood_String32 = "DriverInfoGood.String32";
    static constexpr std::string_view DriverInfoGood_String33 = "DriverInfoGood.String33";
    // The bound of this run is 34, one more than that of DriverInfoMedium. The two are near enough
    // to be mistaken for each other, and the difference would show only when number 34 came up.
    static constexpr std::string_view DriverInfoGood_String34 = "DriverInfoGood.String34";

    // The middle kind is called Medium here and in the reactions, but Neutral in the Ram and
    // Results groups. A kind's name can't be pasted unchanged into all of these paths:
    // Ram.MediumCrime1 does not exist, Ram.NeutralCrime1 does.
    static constexpr std::string_view DriverInfoMedium_String1 = "DriverInfoMedium.String1";
    static constexpr std::string_view DriverInfoMedium_String2 = "DriverInfoMedium.String2";
    static constexpr std::string_view DriverInfoMedium_String3 = "DriverInfoMedium.String3";
    static constexpr std::string_view DriverInfoMedium_String4 = "DriverInfoMedium.String4";
    static constexpr std::string_view DriverInfoMedium_String5 = "DriverInfoMedium.String5";
    static constexpr std::string_view DriverInfoMedium_String6 = "DriverInfoMedium.String6";
    static constexpr std::string_view DriverInfoMedium_String7 = "DriverInfoMedium.String7";
    static constexpr std::string_view DriverInfoMedium_String8 = "DriverInfoMedium.String8";
    static constexpr std::string_view DriverInfoMedium_String9 = "DriverInfoMedium.String9";
    static constexpr std::string_view DriverInfoMedium_String10 = "DriverInfoMedium.String10";
    static constexpr std::string_view DriverInfoMedium_String11 = "DriverInfoMedium.String11";
    static constexpr std::string_view DriverInfoMedium_String12 = "DriverInfoMedium.String12";
    static constexpr std::string_view DriverInfoMedium_String13 = "DriverInfoMedium.String13";
    static constexpr std::string_view DriverInfoMedium_String14 = "DriverInfoMedium.String14";
    static constexpr std::string_view DriverInfoMedium_String15 = "DriverInfoMedium.String15";
    static constexpr std::string_view DriverInfoMedium_String16 = "DriverInfoMedium.String16";
    static constexpr std::string_view DriverInfoMedium_String17 = "DriverInfoMedium.String17";
    static constexpr std::string_view DriverInfoMedium_String18 = "DriverInfoMedium.String18";
    static constexpr std::string_view DriverInfoMedium_String19 = "DriverInfoMedium.String19";
    static constexpr std::string_view DriverInfoMedium_String20 = "DriverInfoMedium.String20";
    static constexpr std::string_view DriverInfoMedium_String21 = "DriverInfoMedium.String21";
    static constexpr std::string_view DriverInfoMedium_String22 = "DriverInfoMedium.String22";
    static constexpr std::string_view DriverInfoMedium_String23 = "DriverInfoMedium.String23";
    static constexpr std::string_view DriverInfoMedium_String24 = "DriverInfoMedium.String24";
    static constexpr std::string_view DriverInfoMedium_String25 = "DriverInfoMedium.String25";
    static constexpr std::string_view DriverInfoMedium_String26 = "DriverInfoMedium.String26";
    static constexpr std::string_view DriverInfoMedium_String27 = "DriverInfoMedium.String27";
    static constexpr std::string_view DriverInfoMedium_String28 = "DriverInfoMedium.String28";
    static constexpr std::string_view DriverInfoMedium_String29 = "DriverInfoMedium.String29";
    static constexpr std::string_view DriverInfoMedium_String30 = "DriverInfoMedium.String30";
    static constexpr std::string_view DriverInfoMedium_String31 = "DriverInfoMedium.String31";
    static constexpr std::string_view DriverInfoMedium_String32 = "DriverInfoMedium.String32";
    // Ends at 33, as DriverReactionMedium does, so the numbers of this kind match one to one
    // between info and reaction.
    static constexpr std::string_view DriverInfoMedium_String33 = "DriverInfoMedium.String33";

    // Reactions mirror the info groups in their kinds but not in all their lengths: Bad 43, Good
    // 24 and Medium 33, together 100 keys against the 110 of the info groups. Each path is the
    // group, a dot, the word String and the number, so kind Bad and number 7 give
    // DriverReactionBad.String7.
    static constexpr std::string_view DriverReactionBad_String1 = "DriverReactionBad.String1";
    static constexpr std::string_view DriverReactionBad_String2 = "DriverReactionBad.String2";
    static constexpr std::string_view DriverReactionBad_String3 = "DriverReactionBad.String3";
    static constexpr std::string_view DriverReactionBad_String4 = "DriverReactionBad.String4";
    static constexpr std::string_view DriverReactionBad_String5 = "DriverReactionBad.String5";
    static constexpr std::string_view DriverReactionBad_String6 = "DriverReactionBad.String6";
    static constexpr std::string_view DriverReactionBad_String7 = "DriverReactionBad.String7";
    static constexpr std::string_view DriverReactionBad_String8 = "DriverReactionBad.String8";
    static constexpr std::string_view DriverReactionBad_String9 = "DriverReactionBad.String9";
    static constexpr std::string_view DriverReactionBad_String10 = "DriverReactionBad.String10";
    static constexpr std::string_view DriverReactionBad_String11 = "DriverReactionBad.String11";
    static constexpr std::string_view DriverReactionBad_String12 = "DriverReactionBad.String12";
    static constexpr std::string_view DriverReactionBad_String13 = "DriverReactionBad.String13";
    static constexpr std::string_view DriverReactionBad_String14 = "DriverReactionBad.String14";
    static constexpr std::string_view DriverReactionBad_String15 = "DriverReactionBad.String15";
    static constexpr std::string_view DriverReactionBad_String16 = "DriverReactionBad.String16";
    static constexpr std::string_view DriverReactionBad_String17 = "DriverReactionBad.String17";
    static constexpr std::string_view DriverReactionBad_String18 = "DriverReactionBad.String18";
    static constexpr std::string_view DriverReactionBad_String19 = "DriverReactionBad.String19";
    static constexpr std::string_view DriverReactionBad_String20 = "DriverReactionBad.String20";
    static constexpr std::string_view DriverReactionBad_String21 = "DriverReactionBad.String21";
    // The halfway point of the run of 43. There are no subgroups within it: the number is a plain
    // count and marks no change of subject or of kind.
    static constexpr std::string_view DriverReactionBad_String22 = "DriverReactionBad.String22";
    static constexpr std::string_view DriverReactionBad_String23 = "DriverReactionBad.String23";
    static constexpr std::string_view DriverReactionBad_String24 = "DriverReactionBad.String24";
    static constexpr std::string_view DriverReactionBad_String25 = "DriverReactionBad.String25";
    static constexpr std::string_view DriverReactionBad_String26 = "DriverReactionBad.String26";
    static constexpr std::string_view DriverReactionBad_String27 = "DriverReactionBad.String27";
    static constexpr std::string_view DriverReactionBad_String28 = "DriverReactionBad.String28";
    static constexpr std::string_view DriverReactionBad_String29 = "DriverReactionBad.String29";
    static constexpr std::string_view DriverReactionBad_String30 = "DriverReactionBad.String30";
    static constexpr std::string_view DriverReactionBad_String31 = "DriverReactionBad.String31";
    static constexpr std::string_view DriverReactionBad_String32 = "DriverReactionBad.String32";
    static constexpr std::string_view DriverReactionBad_String33 = "DriverReactionBad.String33";
    static constexpr std::string_view DriverReactionBad_String34 = "DriverReactionBad.String34";
    static constexpr std::string_view DriverReactionBad_String35 = "DriverReactionBad.String35";
    static constexpr std::string_view DriverReactionBad_String36 = "DriverReactionBad.String36";
    static constexpr std::string_view DriverReactionBad_String37 = "DriverReactionBad.String37";
    static constexpr std::string_view DriverReactionBad_String38 = "DriverReactionBad.String38";
    static constexpr std::string_view DriverReactionBad_String39 = "DriverReactionBad.String39";
    static constexpr std::string_view DriverReactionBad_String40 = "DriverReactionBad.String40";
    static constexpr std::string_view DriverReactionBad_String41 = "DriverReactionBad.String41";
    static constexpr std::string_view DriverReactionBad_String42 = "DriverReactionBad.String42";
    // If this run is cut or made longer, DriverInfoBad has to change with it wherever the two are
    // matched by number, since at present both end at 43.
    static constexpr std::string_view DriverReactionBad_String43 = "DriverReactionBad.String43";

    // The shortest of the three reaction runs. A number that is fine for Bad or Medium may be out
    // of range here: 24 is the last that all three have in common.
    static constexpr std::string_view DriverReactionGood_String1 = "DriverReactionGood.String1";
    static constexpr std::string_view DriverReactionGood_String2 = "DriverReactionGood.String2";
    static constexpr std::string_view DriverReactionGood_String3 = "DriverReactionGood.String3";
    static constexpr std::string_view DriverReactionGood_String4 = "DriverReactionGood.String4";
    static constexpr std::string_view DriverReactionGood_String5 = "DriverReactionGood.String5";
    static constexpr std::string_view DriverReactionGood_String6 = "DriverReactionGood.String6";
    static constexpr std::string_view DriverReactionGood_String7 = "DriverReactionGood.String7";
    static constexpr std::string_view DriverReactionGood_String8 = "DriverReactionGood.String8";
    static constexpr std::string_view DriverReactionGood_String9 = "DriverReactionGood.String9";
    static constexpr std::string_view DriverReactionGood_String10 = "DriverReactionGood.String10";
    static constexpr std::string_view DriverReactionGood_String11 = "DriverReactionGood.String11";
    static constexpr std::string_view DriverReactionGood_String12 = "DriverReactionGood.String12";
    static constexpr std::string_view DriverReactionGood_String13 = "DriverReactionGood.String13";
    static constexpr std::string_view DriverReactionGood_String14 = "DriverReactionGood.String14";
    static constexpr std::string_view DriverReactionGood_String15 = "DriverReactionGood.String15";
    static constexpr std::string_view DriverReactionGood_String16 = "DriverReactionGood.String16";
    static constexpr std::string_view DriverReactionGood_String17 = "DriverReactionGood.String17";
    static constexpr std::string_view DriverReactionGood_String18 = "DriverReactionGood.String18";
    static constexpr std::string_view DriverReactionGood_String19 = "DriverReactionGood.String19";
    static constexpr std::string_view DriverReactionGood_String20 = "DriverReactionGood.String20";
    static constexpr std::string_view DriverReactionGood_String21 = "DriverReactionGood.String21";
    static constexpr std::string_view DriverReactionGood_String22 = "DriverReactionGood.String22";
    static constexpr std::string_view DriverReactionGood_String23 = "DriverReactionGood.String23";
    // The last reaction of this kind, ten short of the 34 info keys. RandomGoodReaction is a
    // separate group, and its keys do not carry on from this number; it starts again at 1.
    static constexpr std::string_view DriverReactionGood_String24 = "DriverReactionGood.String24";

    // These keys share the start DriverReaction with two other groups. A test by prefix has to
    // take in the kind and the dot, as DriverReactionMedium. does, to pick out these 33 and
    // nothing else.
    static constexpr std::string_view DriverReactionMedium_String1 = "DriverReactionMedium.String1";
    static constexpr std::string_view DriverReactionMedium_String2 = "DriverReactionMedium.String2";
    static constexpr std::string_view DriverReactionMedium_String3 = "DriverReactionMedium.String3";
    static constexpr std::string_view DriverReactionMedium_String4 = "DriverReactionMedium.String4";
    static constexpr std::string_view DriverReactionMedium_String5 = "DriverReactionMedium.String5";
    static constexpr std::string_view DriverReactionMedium_String6 = "DriverReactionMedium.String6";
    static constexpr std::string_view DriverReactionMedium_String7 = "DriverReactionMedium.String7";
    static constexpr std::string_view DriverReactionMedium_String8 = "DriverReactionMedium.String8";
    static constexpr std::string_view DriverReactionMedium_String9 = "DriverReactionMedium.String9";
    static constexpr std::string_view DriverReactionMedium_String10 = "DriverReactionMedium.String10";
    static constexpr std::string_view DriverReactionMedium_String11 = "DriverReactionMedium.String11";
    static constexpr std::string_view DriverReactionMedium_String12 = "DriverReactionMedium.String12";
    static constexpr std::string_view DriverReactionMedium_String13 = "DriverReactionMedium.String13";
    static constexpr std::string_view DriverReactionMedium_String14 = "DriverReactionMedium.String14";
    static constexpr std::string_view DriverReactionMedium_String15 = "DriverReactionMedium.String15";
    static constexpr std::string_view DriverReactionMedium_String16 = "DriverReactionMedium.String16";
    static constexpr std::string_view DriverReactionMedium_String17 = "DriverReactionMedium.String17";
    static constexpr std::string_view DriverReactionMedium_String18 = "DriverReactionMedium.String18";
    static constexpr std::string_view DriverReactionMedium_String19 = "DriverReactionMedium.String19";
    static constexpr std::string_view DriverReactionMedium_String20 = "DriverReactionMedium.String20";
    static constexpr std::string_view DriverReactionMedium_String21 = "DriverReactionMedium.String21";
    static constexpr std::string_view DriverReactionMedium_String22 = "DriverReactionMedium.String22";
    static constexpr std::string_view DriverReactionMedium_String23 = "DriverReactionMedium.String23";
    static constexpr std::string_view DriverReactionMedium_String24 = "DriverReactionMedium.String24";
    static constexpr std::string_view DriverReactionMedium_String25 = "DriverReactionMedium.String25";
    static constexpr std::string_view DriverReactionMedium_String26 = "DriverReactionMedium.String26";
    static constexpr std::string_view DriverReactionMedium_String27 = "DriverReactionMedium.String27";
    static constexpr std::string_view DriverReactionMedium_String28 = "DriverReactionMedium.String28";
    static constexpr std::string_view DriverReactionMedium_String29 = "DriverReactionMedium.String29";
    static constexpr std::string_view DriverReactionMedium_String30 = "DriverReactionMedium.String30";
    static constexpr std::string_view DriverReactionMedium_String31 = "DriverReactionMedium.String31";
    static constexpr std::string_view DriverReactionMedium_String32 = "DriverReactionMedium.String32";
    // The last of the six driver runs, in which the bounds are 43, 34, 33, 43, 24 and 33 in the
    // order of the blocks. A table of these has to be kept in step with the runs by hand or by a
    // tool, as the compiler sees no link between them.
    static constexpr std::string_view DriverReactionMedium_String33 = "DriverReactionMedium.String33";

    // Two separate formats, so the one for a product and the one for a sum have to be chosen by
    // the caller. The group writes QTE in capitals, while QteRewardPopUp does not; both spellings
    // are part of their paths.
    static constexpr std::string_view EarningsQTE_MultFormat = "EarningsQTE.MultFormat";
    static constexpr std::string_view EarningsQTE_SumFormat = "EarningsQTE.SumFormat";

    // SettingsScreen has the same three endings, EmailBody, EmailRecipient and EmailSubject. The
    // two sets are independent: a new recipient given here does not reach the mail written from
    // the settings, so an address that should be the same in both has to be changed in both.
    static constexpr std::string_view Feedback_EmailBody = "Feedback.EmailBody";
    // The recipient is looked up as a text like the subject and the body. It can thus differ by
    // language, and a translation that alters it alters where the mail goes.
    static constexpr std::string_view Feedback_EmailRecipient = "Feedback.EmailRecipient";
    static constexpr std::string_view Feedback_EmailSubject = "Feedback.EmailSubject";

    // From 1 to 27 with no gaps, like Arrest and LetGo. The equal length means that a number good
    // for one of the three is good for the others, but that holds only as long as all three are
    // changed together.
    static constexpr std::string_view Fine_String1 = "Fine.String1";
    static constexpr std::string_view Fine_String2 = "Fine.String2";
    static constexpr std::string_view Fine_String3 = "Fine.String3";
    static constexpr std::string_view Fine_String4 = "Fine.String4";
    static constexpr std::string_view Fine_String5 = "Fine.String5";
    static constexpr std::string_view Fine_String6 = "Fine.String6";
    static constexpr std::string_view Fine_String7 = "Fine.String7";
    static constexpr std::string_view Fine_String8 = "Fine.String8";
    static constexpr std::string_view Fine_String9 = "Fine.String9";
    static constexpr std::string_view Fine_String10 = "Fine.String10";
    static constexpr std::string_view Fine_String11 = "Fine.String11";
    static constexpr std::string_view Fine_String12 = "Fine.String12";
    static constexpr std::string_view Fine_String13 = "Fine.String13";
    static constexpr std::string_view Fine_String14 = "Fine.String14";
    static constexpr std::string_view Fine_String15 = "Fine.String15";
    static constexpr std::string_view Fine_String16 = "Fine.String16";
    static constexpr std::string_view Fine_String17 = "Fine.String17";
    static constexpr std::string_view Fine_String18 = "Fine.String18";
    static constexpr std::string_view Fine_String19 = "Fine.String19";
    // Number 20 begins the last stretch, and 27 ends it. As a prefix, Fine.String2 matches nine
    // keys, itself and 20 to 27, so a single key has to be compared whole and not by its start.
    static constexpr std::string_view Fine_String20 = "Fine.String20";
    static constexpr std::string_view Fine_String21 = "Fine.String21";
    static constexpr std::string_view Fine_String22 = "Fine.String22";
    static constexpr std::string_view Fine_String23 = "Fine.String23";
    static constexpr std::string_view Fine_String24 = "Fine.String24";
    static constexpr std::string_view Fine_String25 = "Fine.String25";
    static constexpr std::string_view Fine_String26 = "Fine.String26";
    // The ending number is the same as in Arrest and LetGo. ActionButton_Fine is not part of the
    // run; it belongs to the button's group and has no number.
    static constexpr std::string_view Fine_String27 = "Fine.String27";

    // Three tones of PA have a group each: FirmPA, PolitePA and ThreateningPA, all with String1 to
    // String3. Tone and number can be chosen apart from each other, since each of the nine
    // combinations exists.
    static constexpr std::string_view FirmPA_String1 = "FirmPA.String1";
    static constexpr std::string_view FirmPA_String2 = "FirmPA.String2";
    static constexpr std::string_view FirmPA_String3 = "FirmPA.String3";

    // A full set for one pop-up: body, button and title. The members go by alphabet here, so the
    // title comes last though it is what a reader would expect first.
    static constexpr std::string_view ForceUpgrade_Body = "ForceUpgrade.Body";
    static constexpr std::string_view ForceUpgrade_Button = "ForceUpgrade.Button";
    static constexpr std::string_view ForceUpgrade_Title = "ForceUpgrade.Title";

    // Six closing phrases that belong to no case in particular. They have no numbers, so a choice
    // among them needs a list of the members; a path can't be built by counting, as it can for the
    // numbered runs.
    static constexpr std::string_view Gameplay_CaseClosed = "Gameplay.CaseClosed";
    static constexpr std::string_view Gameplay_MissionAccomplished = "Gameplay.MissionAccomplished";
    static constexpr std::string_view Gameplay_MysterySolved = "Gameplay.MysterySolved";
    static constexpr std::string_view Gameplay_SavedTheDay = "Gameplay.SavedTheDay";
    static constexpr std::string_view Gameplay_Solved = "Gameplay.Solved";
    static constexpr std::string_view Gameplay_YouWin = "Gameplay.YouWin";
    // Not the same key as Gameplay_PoolCaseSolvedText, which stands with the other Pool keys
    // further down. The 1 at the end is part of the path, and of the ten cases Pool is the one
    // that has such a second key.
    static constexpr std::string_view Gameplay_PoolCaseSolvedText1 = "Gameplay.PoolCaseSolvedText1";
    // Ten cases follow, each with the same shape: a dispatch text, a case solved text, and for
    // every stage a pass and a fail button. With four stages that makes ten keys, with five it
    // makes twelve. Heist and Hostage have five stages and the other eight have four, so the block
    // holds 8 x 10 + 2 x 12 = 104 keys.
    static constexpr std::string_view Gameplay_AccidentDispatchText = "Gameplay.AccidentDispatchText";
    static constexpr std::string_view Gameplay_AccidentCaseSolvedText = "Gameplay.AccidentCaseSolvedText";
    // The path of a stage button is made of the case, the word Stage, the number and the outcome:
    // Accident, 1 and Pass give Gameplay.AccidentStage1PassBtnText. Stages count from 1. Both
    // outcomes exist for every stage, so a stage that is found for Pass is found for Fail as well.
    static constexpr std::string_view Gameplay_AccidentStage1PassBtnText = "Gameplay.AccidentStage1PassBtnText";
    static constexpr std::string_view Gameplay_AccidentStage1FailBtnText = "Gameplay.AccidentStage1FailBtnText";
    static constexpr std::string_view Gameplay_AccidentStage2PassBtnText = "Gameplay.AccidentStage2PassBtnText";
    static constexpr std::string_view Gameplay_AccidentStage2FailBtnText = "Gameplay.AccidentStage2FailBtnText";
    static constexpr std::string_view Gameplay_AccidentStage3PassBtnText = "Gameplay.AccidentStage3PassBtnText";
    static constexpr std::string_view Gameplay_AccidentStage3FailBtnText = "Gameplay.AccidentStage3FailBtnText";
    static constexpr std::string_view Gameplay_AccidentStage4PassBtnText = "Gameplay.AccidentStage4PassBtnText";
    static constexpr std::string_view Gameplay_AccidentStage4FailBtnText = "Gameplay.AccidentStage4FailBtnText";
    // Four stages. The Story group uses the name Cemetery too, so here the two groups can be
    // matched by the case name, which is not so for every case.
    static constexpr std::string_view Gameplay_CemeteryDispatchText = "Gameplay.CemeteryDispatchText";
    static constexpr std::string_view Gameplay_CemeteryCaseSolvedText = "Gameplay.CemeteryCaseSolvedText";
    static constexpr std::string_view Gameplay_CemeteryStage1PassBtnText = "Gameplay.CemeteryStage1PassBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage1FailBtnText = "Gameplay.CemeteryStage1FailBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage2PassBtnText = "Gameplay.CemeteryStage2PassBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage2FailBtnText = "Gameplay.CemeteryStage2FailBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage3PassBtnText = "Gameplay.CemeteryStage3PassBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage3FailBtnText = "Gameplay.CemeteryStage3FailBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage4PassBtnText = "Gameplay.CemeteryStage4PassBtnText";
    static constexpr std::string_view Gameplay_CemeteryStage4FailBtnText = "Gameplay.CemeteryStage4FailBtnText";
    // The case is called Chase here, while the Story group has LevelCarChase. Chase_ChaseButton
    // and the rest of the Chase group are apart from these keys, which all begin with Gameplay.
    static constexpr std::string_view Gameplay_ChaseDispatchText = "Gameplay.ChaseDispatchText";
    static constexpr std::string_view Gameplay_ChaseCaseSolvedText = "Gameplay.ChaseCaseSolvedText";
    static constexpr std::string_view Gameplay_ChaseStage1PassBtnText = "Gameplay.ChaseStage1PassBtnText";
    static constexpr std::string_view Gameplay_ChaseStage1FailBtnText = "Gameplay.ChaseStage1FailBtnText";
    static constexpr std::string_view Gameplay_ChaseStage2PassBtnText = "Gameplay.ChaseStage2PassBtnText";
    static constexpr std::string_view Gameplay_ChaseStage2FailBtnText = "Gameplay.ChaseStage2FailBtnText";
    static constexpr std::string_view Gameplay_ChaseStage3PassBtnText = "Gameplay.ChaseStage3PassBtnText";
    static constexpr std::string_view Gameplay_ChaseStage3FailBtnText = "Gameplay.ChaseStage3FailBtnText";
    static constexpr std::string_view Gameplay_ChaseStage4PassBtnText = "Gameplay.ChaseStage4PassBtnText";
    static constexpr std::string_view Gameplay_ChaseStage4FailBtnText = "Gameplay.ChaseStage4FailBtnText";
    // Four stages, as with most of the cases. Both this group and Story call the case
    // Construction.
    static constexpr std::string_view Gameplay_ConstructionDispatchText = "Gameplay.ConstructionDispatchText";
    static constexpr std::string_view Gameplay_ConstructionCaseSolvedText = "Gameplay.ConstructionCaseSolvedText";
    static constexpr std::string_view Gameplay_ConstructionStage1PassBtnText = "Gameplay.ConstructionStage1PassBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage1FailBtnText = "Gameplay.ConstructionStage1FailBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage2PassBtnText = "Gameplay.ConstructionStage2PassBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage2FailBtnText = "Gameplay.ConstructionStage2FailBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage3PassBtnText = "Gameplay.ConstructionStage3PassBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage3FailBtnText = "Gameplay.ConstructionStage3FailBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage4PassBtnText = "Gameplay.ConstructionStage4PassBtnText";
    static constexpr std::string_view Gameplay_ConstructionStage4FailBtnText = "Gameplay.ConstructionStage4FailBtnText";
    // The first of the two cases with a fifth stage. Code that stops at stage 4 for every case
    // would leave Gameplay.HeistStage5PassBtnText and its Fail partner unused; code that goes to 5
    // for every case would ask the other cases for keys they do not have.
    static constexpr std::string_view Gameplay_HeistDispatchText = "Gameplay.HeistDispatchText";
    static constexpr std::string_view Gameplay_HeistCaseSolvedText = "Gameplay.HeistCaseSolvedText";
    static constexpr std::string_view Gameplay_HeistStage1PassBtnText = "Gameplay.HeistStage1PassBtnText";
    static constexpr std::string_view Gameplay_HeistStage1FailBtnText = "Gameplay.HeistStage1FailBtnText";
    static constexpr std::string_view Gameplay_HeistStage2PassBtnText = "Gameplay.HeistStage2PassBtnText";
    static constexpr std::string_view Gameplay_HeistStage2FailBtnText = "Gameplay.HeistStage2FailBtnText";
    static constexpr std::string_view Gameplay_HeistStage3PassBtnText = "Gameplay.HeistStage3PassBtnText";
    static constexpr std::string_view Gameplay_HeistStage3FailBtnText = "Gameplay.HeistStage3FailBtnText";
    static constexpr std::string_view Gameplay_HeistStage4PassBtnText = "Gameplay.HeistStage4PassBtnText";
    static constexpr std::string_view Gameplay_HeistStage4FailBtnText = "Gameplay.HeistStage4FailBtnText";
    // The fifth stage of this case. Hostage is the other case that has one, and for the remaining
    // eight a path with Stage5 leads nowhere.
    static constexpr std::string_view Gameplay_HeistStage5PassBtnText = "Gameplay.HeistStage5PassBtnText";
    static constexpr std::string_view Gameplay_HeistStage5FailBtnText = "Gameplay.HeistStage5FailBtnText";
    // Five stages, twelve keys. The Story keys of the same case also reach stage 5, but not with a
    // text for every stage and letter, so the stage number by itself does not promise a Story key.
    static constexpr std::string_view Gameplay_HostageDispatchText = "Gameplay.HostageDispatchText";
    static constexpr std::string_view Gameplay_HostageCaseSolvedText = "Gameplay.HostageCaseSolvedText";
    static constexpr std::string_view Gameplay_HostageStage1PassBtnText = "Gameplay.HostageStage1PassBtnText";
    static constexpr std::string_view Gameplay_HostageStage1FailBtnText = "Gameplay.HostageStage1FailBtnText";
    static constexpr std::string_view Gameplay_HostageStage2PassBtnText = "Gameplay.HostageStage2PassBtnText";
    static constexpr std::string_view Gameplay_HostageStage2FailBtnText = "Gameplay.HostageStage2FailBtnText";
    static constexpr std::string_view Gameplay_HostageStage3PassBtnText = "Gameplay.HostageStage3PassBtnText";
    static constexpr std::string_view Gameplay_HostageStage3FailBtnText = "Gameplay.HostageStage3FailBtnText";
    static constexpr std::string_view Gameplay_HostageStage4PassBtnText = "Gameplay.HostageStage4PassBtnText";
    static constexpr std::string_view Gameplay_HostageStage4FailBtnText = "Gameplay.HostageStage4FailBtnText";
    static constexpr std::string_view Gameplay_HostageStage5PassBtnText = "Gameplay.HostageStage5PassBtnText";
    static constexpr std::string_view Gameplay_HostageStage5FailBtnText = "Gameplay.HostageStage5FailBtnText";
    // Four stages. Pickup is one of the six case names that Gameplay and Story have in common,
    // with Cemetery, Construction, Hostage, Pool and Tank.
    static constexpr std::string_view Gameplay_PickupDispatchText = "Gameplay.PickupDispatchText";
    static constexpr std::string_view Gameplay_PickupCaseSolvedText = "Gameplay.PickupCaseSolvedText";
    static constexpr std::string_view Gameplay_PickupStage1PassBtnText = "Gameplay.PickupStage1PassBtnText";
    static constexpr std::string_view Gameplay_PickupStage1FailBtnText = "Gameplay.PickupStage1FailBtnText";
    static constexpr std::string_view Gameplay_PickupStage2PassBtnText = "Gameplay.PickupStage2PassBtnText";
    static constexpr std::string_view Gameplay_PickupStage2FailBtnText = "Gameplay.PickupStage2FailBtnText";
    static constexpr std::string_view Gameplay_PickupStage3PassBtnText = "Gameplay.PickupStage3PassBtnText";
    static constexpr std::string_view Gameplay_PickupStage3FailBtnText = "Gameplay.PickupStage3FailBtnText";
    static constexpr std::string_view Gameplay_PickupStage4PassBtnText = "Gameplay.PickupStage4PassBtnText";
    static constexpr std::string_view Gameplay_PickupStage4FailBtnText = "Gameplay.PickupStage4FailBtnText";
    // Four stages. The case solved text below has the usual path, without a number; the variant
    // that ends in 1 stands near the top of the Gameplay block.
    static constexpr std::string_view Gameplay_PoolDispatchText = "Gameplay.PoolDispatchText";
    static constexpr std::string_view Gameplay_PoolCaseSolvedText = "Gameplay.PoolCaseSolvedText";
    static constexpr std::string_view Gameplay_PoolStage1PassBtnText = "Gameplay.PoolStage1PassBtnText";
    static constexpr std::string_view Gameplay_PoolStage1FailBtnText = "Gameplay.PoolStage1FailBtnText";
    static constexpr std::string_view Gameplay_PoolStage2PassBtnText = "Gameplay.PoolStage2PassBtnText";
    static constexpr std::string_view Gameplay_PoolStage2FailBtnText = "Gameplay.PoolStage2FailBtnText";
    static constexpr std::string_view Gameplay_PoolStage3PassBtnText = "Gameplay.PoolStage3PassBtnText";
    static constexpr std::string_view Gameplay_PoolStage3FailBtnText = "Gameplay.PoolStage3FailBtnText";
    static constexpr std::string_view Gameplay_PoolStage4PassBtnText = "Gameplay.PoolStage4PassBtnText";
    static constexpr std::string_view Gameplay_PoolStage4FailBtnText = "Gameplay.PoolStage4FailBtnText";
    // Four stages. The outcomes are named Pass and Fail here, while the Story keys of a stage are
    // told apart by the letters A and B. Neither naming can be put in place of the other when a
    // path is built.
    static constexpr std::string_view Gameplay_TankDispatchText = "Gameplay.TankDispatchText";
    static constexpr std::string_view Gameplay_TankCaseSolvedText = "Gameplay.TankCaseSolvedText";
    static constexpr std::string_view Gameplay_TankStage1PassBtnText = "Gameplay.TankStage1PassBtnText";
    static constexpr std::string_view Gameplay_TankStage1FailBtnText = "Gameplay.TankStage1FailBtnText";
    static constexpr std::string_view Gameplay_TankStage2PassBtnText = "Gameplay.TankStage2PassBtnText";
    static constexpr std::string_view Gameplay_TankStage2FailBtnText = "Gameplay.TankStage2FailBtnText";
    static constexpr std::string_view Gameplay_TankStage3PassBtnText = "Gameplay.TankStage3PassBtnText";
    static constexpr std::string_view Gameplay_TankStage3FailBtnText = "Gameplay.TankStage3FailBtnText";
    static constexpr std::string_view Gameplay_TankStage4PassBtnText = "Gameplay.TankStage4PassBtnText";
    static constexpr std::string_view Gameplay_TankStage4FailBtnText = "Gameplay.TankStage4FailBtnText";
    // The last of the ten cases, with four stages. UFO is written in capitals, and a path built
    // from a name in another case, such as Ufo, would not match, since views compare character by
    // character.
    static constexpr std::string_view Gameplay_UFODispatchText = "Gameplay.UFODispatchText";
    static constexpr std::string_view Gameplay_UFOCaseSolvedText = "Gameplay.UFOCaseSolvedText";
    static constexpr std::string_view Gameplay_UFOStage1PassBtnText = "Gameplay.UFOStage1PassBtnText";
    static constexpr std::string_view Gameplay_UFOStage1FailBtnText = "Gameplay.UFOStage1FailBtnText";
    static constexpr std::string_view Gameplay_UFOStage2PassBtnText = "Gameplay.UFOStage2PassBtnText";
    static constexpr std::string_view Gameplay_UFOStage2FailBtnText = "Gameplay.UFOStage2FailBtnText";
    static constexpr std::string_view Gameplay_UFOStage3PassBtnText = "Gameplay.UFOStage3PassBtnText";
    static constexpr std::string_view Gameplay_UFOStage3FailBtnText = "Gameplay.UFOStage3FailBtnText";
    static constexpr std::string_view Gameplay_UFOStage4PassBtnText = "Gameplay.UFOStage4PassBtnText";
    static constexpr std::string_view Gameplay_UFOStage4FailBtnText = "Gameplay.UFOStage4FailBtnText";
    // The taser's keys are split between two groups: these three under Gameplay, and TaserUI_Shoot
    // in a group of its own near the end. They are listed after the cases and do not follow the
    // pattern of the stages.
    static constexpr std::string_view Gameplay_TaserButton = "Gameplay.TaserButton";
    static constexpr std::string_view Gameplay_TaserFire = "Gameplay.TaserFire";
    static constexpr std::string_view Gameplay_TaserDragToAim = "Gameplay.TaserDragToAim";

    // The weekdays are in alphabetical order, so a member's position is not its day number. The C
    // library counts from Sunday as 0, which makes Monday 1 and Friday 5, yet Friday stands first
    // here and Monday second. A day number therefore needs a table of its own that lists the
    // members from Sunday on.
    static constexpr std::string_view GameScreen_Friday = "GameScreen.Friday";
    static constexpr std::string_view GameScreen_Monday = "GameScreen.Monday";
    static constexpr std::string_view GameScreen_Saturday = "GameScreen.Saturday";
    static constexpr std::string_view GameScreen_Sunday = "GameScreen.Sunday";
    static constexpr std::string_view GameScreen_Thursday = "GameScreen.Thursday";
    static constexpr std::string_view GameScreen_Tuesday = "GameScreen.Tuesday";
    static constexpr std::string_view GameScreen_Wednesday = "GameScreen.Wednesday";

    // Some texts of this group come in variants, marked by the ending: plain, Alt and NoTracking.
    // Body, Title and IosRevokeConsent have all three. AndroidRevokeConsent and IAgree have the
    // plain form and Alt, so code that adds NoTracking to whichever text it needs would fail for
    // those two.
    static constexpr std::string_view GDPR_AndroidRevokeConsent = "GDPR.AndroidRevokeConsent";
    static constexpr std::string_view GDPR_AndroidRevokeConsentAlt = "GDPR.AndroidRevokeConsentAlt";
    static constexpr std::string_view GDPR_Body = "GDPR.Body";
    static constexpr std::string_view GDPR_BodyAlt = "GDPR.BodyAlt";
    // The third form of the body. It goes with GDPR_TitleNoTracking and
    // GDPR_IosRevokeConsentNoTracking, and a screen that takes one of them from this set should
    // take the others from it too, so that title and body speak of the same thing.
    static constexpr std::string_view GDPR_BodyNoTracking = "GDPR.BodyNoTracking";
    static constexpr std::string_view GDPR_Footer = "GDPR.Footer";
    static constexpr std::string_view GDPR_IAgree = "GDPR.IAgree";
    static constexpr std::string_view GDPR_IAgreeAlt = "GDPR.IAgreeAlt";
    // The way to take back consent is worded for each platform, so the caller has to choose
    // between this and the Android key before it chooses the variant.
    static constexpr std::string_view GDPR_IosRevokeConsent = "GDPR.IosRevokeConsent";
    static constexpr std::string_view GDPR_IosRevokeConsentAlt = "GDPR.IosRevokeConsentAlt";
    static constexpr std::string_view GDPR_IosRevokeConsentNoTracking = "GDPR.IosRevokeConsentNoTracking";
    // The group has two tick boxes, this and GDPR_PrivacyTickBox. They are separate keys, and
    // GDPR_SelectAcceptCheck is a third text that belongs to neither by its path.
    static constexpr std::string_view GDPR_LearnMoreTickBox = "GDPR.LearnMoreTickBox";
    static constexpr std::string_view GDPR_Link = "GDPR.Link";
    static constexpr std::string_view GDPR_NoThanks = "GDPR.NoThanks";
    static constexpr std::string_view GDPR_OK = "GDPR.OK";
    // From here on the OneTap keys belong to the group GDPR, with the dot before OneTap:
    // GDPR.OneTapConfirm. A second group, GDPROneTap, has the dot after it, as in
    // GDPROneTap.SupportButton. The member names show the same difference in the place of the
    // underscore, GDPR_OneTap against GDPROneTap_.
    static constexpr std::string_view GDPR_OneTapConfirm = "GDPR.OneTapConfirm";
    static constexpr std::string_view GDPR_OneTapDesc = "GDPR.OneTapDesc";
    // The word GDPR stands twice in this path, once as the group and once inside the name.
    // GDPR_OneTapPolicyToggleDesc is its partner for the other toggle, without the repeated word.
    static constexpr std::string_view GDPR_OneTapGDPRToggleDesc = "GDPR.OneTapGDPRToggleDesc";
    static constexpr std::string_view GDPR_OneTapLearnMore = "GDPR.OneTapLearnMore";
    static constexpr std::string_view GDPR_OneTapLearnMoreTitle = "GDPR.OneTapLearnMoreTitle";
    static constexpr std::string_view GDPR_OneTapLetsGoButton = "GDPR.OneTapLetsGoButton";
    // The list items are numbered 1, 2, 4 and 5. A loop from 1 to 5 would build
    // GDPR.OneTapListItem3, which is not among the keys, so the items have to be listed by member.
    static constexpr std::string_view GDPR_OneTapListItem1 = "GDPR.OneTapListItem1";
    static constexpr std::string_view GDPR_OneTapListItem2 = "GDPR.OneTapListItem2";
    // Follows item 2 directly. The number is part of the path and not a position: this is the
    // third item in the block though it is called 4.
    static constexpr std::string_view GDPR_OneTapListItem4 = "GDPR.OneTapListItem4";
    static constexpr std::string_view GDPR_OneTapListItem5 = "GDPR.OneTapListItem5";
    // The main text is in two parts, 1 and 2, each a key of its own. They are numbered without a
    // gap, unlike the list items above.
    static constexpr std::string_view GDPR_OneTapMainBody1 = "GDPR.OneTapMainBody1";
    static constexpr std::string_view GDPR_OneTapMainBody2 = "GDPR.OneTapMainBody2";
    static constexpr std::string_view GDPR_OneTapNotAgreeDesc = "GDPR.OneTapNotAgreeDesc";
    static constexpr std::string_view GDPR_OneTapPolicyToggleDesc = "GDPR.OneTapPolicyToggleDesc";
    static constexpr std::string_view GDPR_OneTapTitle = "GDPR.OneTapTitle";
    static constexpr std::string_view GDPR_PrivacyConfirm = "GDPR.PrivacyConfirm";
    static constexpr std::string_view GDPR_PrivacyTickBox = "GDPR.PrivacyTickBox";
    static constexpr std::string_view GDPR_SelectAcceptCheck = "GDPR.SelectAcceptCheck";
    // The title has the same three forms as the body: plain, Alt and NoTracking. GDPR_OneTapTitle
    // is not a further form of it, but the title among the OneTap keys.
    static constexpr std::string_view GDPR_Title = "GDPR.Title";
    static constexpr std::string_view GDPR_TitleAlt = "GDPR.TitleAlt";
    static constexpr std::string_view GDPR_TitleNoTracking = "GDPR.TitleNoTracking";

    // This group starts with the same letters as GDPR and is a different one. A prefix test for
    // GDPR alone would also take in GDPROneTap and GDPRReminder; with the dot, GDPR. picks out the
    // one group. This key and GDPROneTap_AreYouSureUnderstand carry no stage number, so they are
    // not tied to either stage.
    static constexpr std::string_view GDPROneTap_AreYouSureFixSettingsButton = "GDPROneTap.AreYouSureFixSettingsButton";
    // The question is asked in two stages with five matching keys each: ChangeAnyTime, Desc,
    // ListItem1, ListItem2 and Title. Swapping Stage1 for Stage2 in a path gives the other stage's
    // key for each of the five.
    static constexpr std::string_view GDPROneTap_AreYouSureStage1ChangeAnyTime =
        "GDPROneTap.AreYouSureStage1ChangeAnyTime";
    static constexpr std::string_view GDPROneTap_AreYouSureStage1Desc = "GDPROneTap.AreYouSureStage1Desc";
    static constexpr std::string_view GDPROneTap_AreYouSureStage1ListItem1 = "GDPROneTap.AreYouSureStage1ListItem1";
    static constexpr std::string_view GDPROneTap_AreYouSureStage1ListItem2 = "GDPROneTap.AreYouSureStage1ListItem2";
    static constexpr std::string_view GDPROneTap_AreYouSureStage1Title = "GDPROneTap.AreYouSureStage1Title";
    // The second stage repeats the five endings of the first. A text added to one stage needs its
    // partner in the other if the stage number is put into the path at run time.
    static constexpr std::string_view GDPROneTap_AreYouSureStage2ChangeAnyTime =
        "GDPROneTap.AreYouSureStage2ChangeAnyTime";
    static constexpr std::string_view GDPROneTap_AreYouSureStage2Desc = "GDPROneTap.AreYouSureStage2Desc";
    static constexpr std::string_view GDPROneTap_AreYouSureStage2ListItem1 = "GDPROneTap.AreYouSureStage2ListItem1";
    static constexpr std::string_view GDPROneTap_AreYouSureStage2ListItem2 = "GDPROneTap.AreYouSureStage2ListItem2";
    static constexpr std::string_view GDPROneTap_AreYouSureStage2Title = "GDPROneTap.AreYouSureStage2Title";
    static constexpr std::string_view GDPROneTap_AreYouSureUnderstand = "GDPROneTap.AreYouSureUnderstand";
    // The InfoSettings keys have no stage. Their Title and Toggle endings resemble those of other
    // screens, but the path keeps the screen's name in front, so they do not clash.
    static constexpr std::string_view GDPROneTap_InfoSettingsBackButton = "GDPROneTap.InfoSettingsBackButton";
    // PopUpSettings_PrivacyPolicy is the other key with this ending. The two name the same subject
    // in two places, and a change of wording has to be made in both to keep them alike.
    static constexpr std::string_view GDPROneTap_InfoSettingsPrivacyPolicy = "GDPROneTap.InfoSettingsPrivacyPolicy";
    static constexpr std::string_view GDPROneTap_InfoSettingsSaveButton = "GDPROneTap.InfoSettingsSaveButton";
    static constexpr std::string_view GDPROneTap_InfoSettingsTitle = "GDPROneTap.InfoSettingsTitle";
    static constexpr std::string_view GDPROneTap_InfoSettingsToggle = "GDPROneTap.InfoSettingsToggle";
    static constexpr std::string_view GDPROneTap_PrivacySettingsButton = "GDPROneTap.PrivacySettingsButton";
    static constexpr std::string_view GDPROneTap_SupportButton = "GDPROneTap.SupportButton";

    // The third group that begins with GDPR. It has two keys of its own and none of the variants,
    // so Alt or NoTracking can't be added to its title.
    static constexpr std::string_view GDPRReminder_PrivacyButton = "GDPRReminder.PrivacyButton";
    static constexpr std::string_view GDPRReminder_Title = "GDPRReminder.Title";

    // Texts that name no screen. Several of them have a counterpart that does, such as
    // LevelCompleteUI_Collect or ChallengeComplete_ContinueButton, and a change made here does not
    // reach those.
    static constexpr std::string_view Generic_CollectButton = "Generic.CollectButton";
    static constexpr std::string_view Generic_Continue = "Generic.Continue";
    static constexpr std::string_view Generic_DoubleButton = "Generic.DoubleButton";
    // The name of the game as the game's own texts give it. The names that Apple's system shows
    // come from the two CFBundle keys near the top, which have to be changed separately.
    static constexpr std::string_view Generic_GameName = "Generic.GameName";
    // The one key for writing an amount of money that is not tied to a screen. EarningsQTE has two
    // formats of its own, MultFormat and SumFormat, which are not derived from this one.
    static constexpr std::string_view Generic_MoneyFormat = "Generic.MoneyFormat";
    // Goes with Generic_DoubleButton. The two are told apart by the word and not by a number, so a
    // factor of 2 or 3 has to be mapped to its member by the caller.
    static constexpr std::string_view Generic_TripleButton = "Generic.TripleButton";

    // The blocks are not in strict alphabetical order: Interrogation comes before Helicopter, and
    // more such places follow. Keys are found by name, so the order has no effect on the program,
    // but a reader should search for a group rather than count on its place.
    static constexpr std::string_view Interrogation_Arrested = "Interrogation.Arrested";
    static constexpr std::string_view Interrogation_Impounded = "Interrogation.Impounded";

    static constexpr std::string_view Helicopter_TopBar = "Helicopter.TopBar";
    // The group has Blockade as well as RoadBlock. They are two keys, and the second is written
    // with a capital B in the middle, which a search that respects case has to match.
    static constexpr std::string_view Helicopter_Blockade = "Helicopter.Blockade";
    static constexpr std::string_view Helicopter_LockedOn = "Helicopter.LockedOn";
    static constexpr std::string_view Helicopter_RoadBlock = "Helicopter.RoadBlock";

    // The button for agreeing ends without the word Button, and the one for refusing,
    // IDFA_DontAllowButton, has it. The endings have to be taken as they are.
    static constexpr std::string_view IDFA_Accept = "IDFA.Accept";
    static constexpr std::string_view IDFA_Description = "IDFA.Description";
    static constexpr std::string_view IDFA_DontAllowButton = "IDFA.DontAllowButton";
    // This too is the name of an Info.plist entry on Apple's platforms, but it is filed under IDFA
    // and not under Apple. Code that gathers the system's entries from the Apple group alone would
    // pass it by. The system shows its text when the app asks for leave to track, and an app that
    // asks without it is stopped.
    static constexpr std::string_view IDFA_NSUserTrackingUsageDescription = "IDFA.NSUserTrackingUsageDescription";
    static constexpr std::string_view IDFA_Title = "IDFA.Title";

    // The one key with no dot: the member and the path are the same word. Code that splits a path
    // at the dot has to allow for this, as a search for the dot finds none and returns npos. A
    // prefix test for IDFA without the dot would match this key as well as the group above.
    static constexpr std::string_view IDFAstrings = "IDFAstrings";

    // From 1 to 27 without gaps, the same range as Arrest and Fine. The middle word has a capital
    // G, as it has in ActionButton_LetGo, and no space.
    static constexpr std::string_view LetGo_String1 = "LetGo.String1";
    static constexpr std::string_view LetGo_String2 = "LetGo.String2";
    static constexpr std::string_view LetGo_String3 = "LetGo.String3";
    static constexpr std::string_view LetGo_String4 = "LetGo.String4";
    static constexpr std::string_view LetGo_String5 = "LetGo.String5";
    static constexpr std::string_view LetGo_String6 = "LetGo.String6";
    static constexpr std::string_view LetGo_String7 = "LetGo.String7";
    static constexpr std::string_view LetGo_String8 = "LetGo.String8";
    static constexpr std::string_view LetGo_String9 = "LetGo.String9";
    static constexpr std::string_view LetGo_String10 = "LetGo.String10";
    static constexpr std::string_view LetGo_String11 = "LetGo.String11";
    static constexpr std::string_view LetGo_String12 = "LetGo.String12";
    static constexpr std::string_view LetGo_String13 = "LetGo.String13";
    static constexpr std::string_view LetGo_String14 = "LetGo.String14";
    static constexpr std::string_view LetGo_String15 = "LetGo.String15";
    static constexpr std::string_view LetGo_String16 = "LetGo.String16";
    static constexpr std::string_view LetGo_String17 = "LetGo.String17";
    static constexpr std::string_view LetGo_String18 = "LetGo.String18";
    static constexpr std::string_view LetGo_String19 = "LetGo.String19";
    // The step from 19 to 20 is where sorting as text goes astray again: LetGo.String2 is followed
    // at once by LetGo.String20, ahead of LetGo.String3.
    static constexpr std::string_view LetGo_String20 = "LetGo.String20";
    static constexpr std::string_view LetGo_String21 = "LetGo.String21";
    static constexpr std::string_view LetGo_String22 = "LetGo.String22";
    static constexpr std::string_view LetGo_String23 = "LetGo.String23";
    static constexpr std::string_view LetGo_String24 = "LetGo.String24";
    static constexpr std::string_view LetGo_String25 = "LetGo.String25";
    static constexpr std::string_view LetGo_String26 = "LetGo.String26";
    // The last of the three runs of 27. If one of them is made longer, the new numbers are valid
    // for that one alone, and a bound that was shared between the three has to be split.
    static constexpr std::string_view LetGo_String27 = "LetGo.String27";

    // The texts of one screen, in neither alphabetical nor numbered order. The group's name ends
    // in UI, while GameOverScreen, StageCompleteScreen and LevelSelectScreen end in Screen, so the
    // ending can't be guessed from the kind of thing.
    static constexpr std::string_view LevelCompleteUI_NextLocation = "LevelCompleteUI.NextLocation";
    static constexpr std::string_view LevelCompleteUI_YouEarned = "LevelCompleteUI.YouEarned";
    static constexpr std::string_view LevelCompleteUI_Title = "LevelCompleteUI.Title";
    static constexpr std::string_view LevelCompleteUI_Remark = "LevelCompleteUI.Remark";
    static constexpr std::string_view LevelCompleteUI_Collect = "LevelCompleteUI.Collect";
    // What is said once the sum has been doubled, by its path; the button that offers it has the
    // key Generic_DoubleButton. The two differ in one letter at the end of the word, Doubled
    // against Double.
    static constexpr std::string_view LevelCompleteUI_Doubled = "LevelCompleteUI.Doubled";

    // Has a body and a way to try again besides its title. StageCompleteScreen and
    // LevelSelectScreen have a title alone, so a shared screen class can't count on a Body key for
    // each of them.
    static constexpr std::string_view GameOverScreen_Title = "GameOverScreen.Title";
    static constexpr std::string_view GameOverScreen_Body = "GameOverScreen.Body";
    static constexpr std::string_view GameOverScreen_Retry = "GameOverScreen.Retry";

    // The first of several groups with a single key. They keep the group and the dot, so a later
    // text for the same screen can join them without a change to the key that exists.
    static constexpr std::string_view StageCompleteScreen_Title = "StageCompleteScreen.Title";

    static constexpr std::string_view LevelSelectScreen_Title = "LevelSelectScreen.Title";

    // The button is the group here and Label its text. Elsewhere it is the other way round: in
    // Generic_CollectButton the word Button is at the end of the key.
    static constexpr std::string_view PublishButton_Label = "PublishButton.Label";

    static constexpr std::string_view LoadingScreen_Loading = "LoadingScreen.Loading";

    // Apart from the DriverInfo and DriverReaction groups, though all of them begin with Driver. A
    // prefix test for that word alone would take in seven groups.
    static constexpr std::string_view DriverCard_Title = "DriverCard.Title";

    // Four keys, each for a different moment. Patrol_Robbery is no relation, by path, to the Story
    // keys of the level called Robbery.
    static constexpr std::string_view Patrol_DragToScan = "Patrol.DragToScan";
    static constexpr std::string_view Patrol_Faster = "Patrol.Faster";
    static constexpr std::string_view Patrol_Robbery = "Patrol.Robbery";
    static constexpr std::string_view Patrol_Scanning = "Patrol.Scanning";

    // A group apart from Chase. Both could be taken for the home of a text about a chase, so the
    // full member name has to be given and not a search for the word.
    static constexpr std::string_view PoliceChase_Continue = "PoliceChase.Continue";
    static constexpr std::string_view PoliceChase_GoodJob = "PoliceChase.GoodJob";

    // A title and a body with no button key. A button on such a pop-up has to take its text from
    // another group.
    static constexpr std::string_view OfflineEarnings_Title = "OfflineEarnings.Title";
    static constexpr std::string_view OfflineEarnings_Body = "OfflineEarnings.Body";

    // One of the three tones, with the same three numbers as FirmPA and ThreateningPA. A fourth
    // text for one tone would break the even shape, and a number drawn from 1 to 4 would then fail
    // for the other two.
    static constexpr std::string_view PolitePA_String1 = "PolitePA.String1";
    static constexpr std::string_view PolitePA_String2 = "PolitePA.String2";
    static constexpr std::string_view PolitePA_String3 = "PolitePA.String3";

    // Mind the letter u: this group and PopupNoConnection write Popup, while PopUpForceConnection
    // and PopUpSettings write PopUp. Views compare with regard to case, so
    // PopUpClearInterstitial.Close would not be found.
    static constexpr std::string_view PopupClearInterstitial_Close = "PopupClearInterstitial.Close";
    static constexpr std::string_view PopupClearInterstitial_Title = "PopupClearInterstitial.Title";

    // Four single texts. PrizeBox_TopPrize and PrizeBox_Won are separate, so announcing a win and
    // naming the best prize do not have to share a wording.
    static constexpr std::string_view PrizeBox_Title = "PrizeBox.Title";
    static constexpr std::string_view PrizeBox_TopPrize = "PrizeBox.TopPrize";
    static constexpr std::string_view PrizeBox_MoreKeys = "PrizeBox.MoreKeys";
    static constexpr std::string_view PrizeBox_Won = "PrizeBox.Won";

    // A title with no body. The ProgressBar group is a different one, and its keys begin with the
    // same eight letters, so the dot belongs in any test by prefix.
    static constexpr std::string_view ProgressReward_Title = "ProgressReward.Title";

    // One key, a title. As with the other groups of one, the group's name is all that tells this
    // Title from the many others.
    static constexpr std::string_view RewardAdBlocker_Title = "RewardAdBlocker.Title";

    // Spelt with a capital U, in contrast to the next group, which deals with a connection too.
    // Each has its own Okay key, so the button of one can be reworded without the other.
    static constexpr std::string_view PopUpForceConnection_Okay = "PopUpForceConnection.Okay";
    static constexpr std::string_view PopUpForceConnection_Title = "PopUpForceConnection.Title";

    // Two different messages for one pop-up, no ad to show and no connection, so the caller has to
    // know which of them applies before it picks the text.
    static constexpr std::string_view PopupNoConnection_NoAdToShow = "PopupNoConnection.NoAdToShow";
    static constexpr std::string_view PopupNoConnection_NoConnection = "PopupNoConnection.NoConnection";
    static constexpr std::string_view PopupNoConnection_Okay = "PopupNoConnection.Okay";
    // A further line of the same pop-up. It has no counterpart in PopUpForceConnection, which has
    // a title and a button.
    static constexpr std::string_view PopupNoConnection_ProgressNotKept = "PopupNoConnection.ProgressNotKept";

    // The settings are spread over two groups: the labels are here, and the mail texts are under
    // SettingsScreen. Sound and Vibration are names of switches and carry no on or off form.
    static constexpr std::string_view PopUpSettings_PrivacyPolicy = "PopUpSettings.PrivacyPolicy";
    static constexpr std::string_view PopUpSettings_Sound = "PopUpSettings.Sound";
    static constexpr std::string_view PopUpSettings_Title = "PopUpSettings.Title";
    static constexpr std::string_view PopUpSettings_Vibration = "PopUpSettings.Vibration";

    // Level comes in three forms, Level, LevelShort and LevelNumber, each with its own path.
    // ProgressBar.Level is the start of all three, so they have to be compared whole.
    static constexpr std::string_view ProgressBar_Level = "ProgressBar.Level";
    static constexpr std::string_view ProgressBar_LevelShort = "ProgressBar.LevelShort";
    static constexpr std::string_view ProgressBar_LevelNumber = "ProgressBar.LevelNumber";
    static constexpr std::string_view ProgressBar_Count = "ProgressBar.Count";
    // The last two keys stand for cases in which there is no count to show, so a caller that
    // always uses ProgressBar_Count would never reach them.
    static constexpr std::string_view ProgressBar_NoProgress = "ProgressBar.NoProgress";
    static constexpr std::string_view ProgressBar_NeedsPullOver = "ProgressBar.NeedsPullOver";

    // The title, followed by five themes by name: Town, Highway, Desert, Farm and Snow. Code that
    // walks the themes has to begin after the title. The names are not in alphabetical order and
    // have no numbers, so a theme is tied to its key by its name.
    static constexpr std::string_view NewTheme_Title = "NewTheme.Title";
    static constexpr std::string_view NewTheme_Town = "NewTheme.Town";
    static constexpr std::string_view NewTheme_Highway = "NewTheme.Highway";
    static constexpr std::string_view NewTheme_Desert = "NewTheme.Desert";
    static constexpr std::string_view NewTheme_Farm = "NewTheme.Farm";
    static constexpr std::string_view NewTheme_Snow = "NewTheme.Snow";

    // Five titles and five bodies with the same numbers, 1 to 5. Title and body of one message
    // share a number, so when a message is taken out or added both halves have to go or come
    // together.
    static constexpr std::string_view PushMessage_Title1 = "PushMessage.Title1";
    static constexpr std::string_view PushMessage_Title2 = "PushMessage.Title2";
    static constexpr std::string_view PushMessage_Title3 = "PushMessage.Title3";
    static constexpr std::string_view PushMessage_Title4 = "PushMessage.Title4";
    static constexpr std::string_view PushMessage_Title5 = "PushMessage.Title5";
    // The bodies count from 1 again. Number 3 gives PushMessage.Title3 and PushMessage.Body3, and
    // no number has a title without a body or the reverse.
    static constexpr std::string_view PushMessage_Body1 = "PushMessage.Body1";
    static constexpr std::string_view PushMessage_Body2 = "PushMessage.Body2";
    static constexpr std::string_view PushMessage_Body3 = "PushMessage.Body3";
    static constexpr std::string_view PushMessage_Body4 = "PushMessage.Body4";
    static constexpr std::string_view PushMessage_Body5 = "PushMessage.Body5";

    // Written Qte here and QTE in EarningsQTE. The path keeps the spelling of its own group, so
    // neither form can be used for both.
    static constexpr std::string_view QteRewardPopUp_Body = "QteRewardPopUp.Body";
    static constexpr std::string_view QteRewardPopUp_Title = "QteRewardPopUp.Title";

    // Three outcomes with three texts each, BadCrime, GoodCrime and NeutralCrime, and one text for
    // a miss. Kind and number can be chosen apart from each other, as all nine combinations exist:
    // Good and 2 give Ram.GoodCrime2.
    static constexpr std::string_view Ram_BadCrime1 = "Ram.BadCrime1";
    static constexpr std::string_view Ram_BadCrime2 = "Ram.BadCrime2";
    static constexpr std::string_view Ram_BadCrime3 = "Ram.BadCrime3";
    static constexpr std::string_view Ram_GoodCrime1 = "Ram.GoodCrime1";
    static constexpr std::string_view Ram_GoodCrime2 = "Ram.GoodCrime2";
    static constexpr std::string_view Ram_GoodCrime3 = "Ram.GoodCrime3";
    // Stands among the numbered runs because the block is in alphabetical order. It has no number
    // and no kind, so Ram.Missed1 is not a key, and code that draws a number has to treat a miss
    // on its own.
    static constexpr std::string_view Ram_Missed = "Ram.Missed";
    static constexpr std::string_view Ram_NeutralCrime1 = "Ram.NeutralCrime1";
    static constexpr std::string_view Ram_NeutralCrime2 = "Ram.NeutralCrime2";
    static constexpr std::string_view Ram_NeutralCrime3 = "Ram.NeutralCrime3";

    // A group apart from DriverInfoGood, with a run of its own from 1 to 37. Its partner
    // RandomGoodReaction has 15, so the numbers match for 1 to 15 and the other 22 info keys have
    // no reaction of the same number.
    static constexpr std::string_view RandomGoodInfo_String1 = "RandomGoodInfo.String1";
    static constexpr std::string_view RandomGoodInfo_String2 = "RandomGoodInfo.String2";
    static constexpr std::string_view RandomGoodInfo_String3 = "RandomGoodInfo.String3";
    static constexpr std::string_view RandomGoodInfo_String4 = "RandomGoodInfo.String4";
    static constexpr std::string_view RandomGoodInfo_String5 = "RandomGoodInfo.String5";
    static constexpr std::string_view RandomGoodInfo_String6 = "RandomGoodInfo.String6";
    static constexpr std::string_view RandomGoodInfo_String7 = "RandomGoodInfo.String7";
    static constexpr std::string_view RandomGoodInfo_String8 = "RandomGoodInfo.String8";
    static constexpr std::string_view RandomGoodInfo_String9 = "RandomGoodInfo.String9";
    static constexpr std::string_view RandomGoodInfo_String10 = "RandomGoodInfo.String10";
    static constexpr std::string_view RandomGoodInfo_String11 = "RandomGoodInfo.String11";
    static constexpr std::string_view RandomGoodInfo_String12 = "RandomGoodInfo.String12";
    static constexpr std::string_view RandomGoodInfo_String13 = "RandomGoodInfo.String13";
    static constexpr std::string_view RandomGoodInfo_String14 = "RandomGoodInfo.String14";
    static constexpr std::string_view RandomGoodInfo_String15 = "RandomGoodInfo.String15";
    // The first info number with no reaction to match, since RandomGoodReaction ends at 15. From
    // here to 37 a reaction has to be picked from its own range.
    static constexpr std::string_view RandomGoodInfo_String16 = "RandomGoodInfo.String16";
    static constexpr std::string_view RandomGoodInfo_String17 = "RandomGoodInfo.String17";
    static constexpr std::string_view RandomGoodInfo_String18 = "RandomGoodInfo.String18";
    static constexpr std::string_view RandomGoodInfo_String19 = "RandomGoodInfo.String19";
    static constexpr std::string_view RandomGoodInfo_String20 = "RandomGoodInfo.String20";
    static constexpr std::string_view RandomGoodInfo_String21 = "RandomGoodInfo.String21";
    static constexpr std::string_view RandomGoodInfo_String22 = "RandomGoodInfo.String22";
    static constexpr std::string_view RandomGoodInfo_String23 = "RandomGoodInfo.String23";
    static constexpr std::string_view RandomGoodInfo_String24 = "RandomGoodInfo.String24";
    static constexpr std::string_view RandomGoodInfo_String25 = "RandomGoodInfo.String25";
    static constexpr std::string_view RandomGoodInfo_String26 = "RandomGoodInfo.String26";
    static constexpr std::string_view RandomGoodInfo_String27 = "RandomGoodInfo.String27";
    static constexpr std::string_view RandomGoodInfo_String28 = "RandomGoodInfo.String28";
    static constexpr std::string_view RandomGoodInfo_String29 = "RandomGoodInfo.String29";
    static constexpr std::string_view RandomGoodInfo_String30 = "RandomGoodInfo.String30";
    static constexpr std::string_view RandomGoodInfo_String31 = "RandomGoodInfo.String31";
    static constexpr std::string_view RandomGoodInfo_String32 = "RandomGoodInfo.String32";
    static constexpr std::string_view RandomGoodInfo_String33 = "RandomGoodInfo.String33";
    static constexpr std::string_view RandomGoodInfo_String34 = "RandomGoodInfo.String34";
    static constexpr std::string_view RandomGoodInfo_String35 = "RandomGoodInfo.String35";
    static constexpr std::string_view RandomGoodInfo_String36 = "RandomGoodInfo.String36";
    // The bound is 37 here against 34 for DriverInfoGood. The two groups have similar names, and
    // using this bound for that one would reach past its end by three.
    static constexpr std::string_view RandomGoodInfo_String37 = "RandomGoodInfo.String37";

    // The shortest of the reaction runs. Picked on its own, a reaction number has to stay between
    // 1 and 15, however large the info number was: info 30 with reaction 30 would build a path
    // that does not exist.
    static constexpr std::string_view RandomGoodReaction_String1 = "RandomGoodReaction.String1";
    static constexpr std::string_view RandomGoodReaction_String2 = "RandomGoodReaction.String2";
    static constexpr std::string_view RandomGoodReaction_String3 = "RandomGoodReaction.String3";
    static constexpr std::string_view RandomGoodReaction_String4 = "RandomGoodReaction.String4";
    static constexpr std::string_view RandomGoodReaction_String5 = "RandomGoodReaction.String5";
    static constexpr std::string_view RandomGoodReaction_String6 = "RandomGoodReaction.String6";
    static constexpr std::string_view RandomGoodReaction_String7 = "RandomGoodReaction.String7";
    static constexpr std::string_view RandomGoodReaction_String8 = "RandomGoodReaction.String8";
    static constexpr std::string_view RandomGoodReaction_String9 = "RandomGoodReaction.String9";
    static constexpr std::string_view RandomGoodReaction_String10 = "RandomGoodReaction.String10";
    static constexpr std::string_view RandomGoodReaction_String11 = "RandomGoodReaction.String11";
    static constexpr std::string_view RandomGoodReaction_String12 = "RandomGoodReaction.String12";
    static constexpr std::string_view RandomGoodReaction_String13 = "RandomGoodReaction.String13";
    static constexpr std::string_view RandomGoodReaction_String14 = "RandomGoodReaction.String14";
    // The end of the run. A new info text above does not call for a new reaction, because the two
    // lengths already differ.
    static constexpr std::string_view RandomGoodReaction_String15 = "RandomGoodReaction.String15";

    // The texts depend on the rating given: a low one has a single key, and a high one has two,
    // with and without a prize. The caller has to settle both questions, how high and whether
    // there is a prize, before it can name the key.
    static constexpr std::string_view RatingWidget_Feedback = "RatingWidget.Feedback";
    static constexpr std::string_view RatingWidget_HighNoPrize = "RatingWidget.HighNoPrize";
    static constexpr std::string_view RatingWidget_HighPrize = "RatingWidget.HighPrize";
    static constexpr std::string_view RatingWidget_Low = "RatingWidget.Low";
    // Not the same as RatingWidget_Rate below, which is the shorter form. The request and the act
    // of rating have a key each.
    static constexpr std::string_view RatingWidget_PleaseRate = "RatingWidget.PleaseRate";
    static constexpr std::string_view RatingWidget_Rate = "RatingWidget.Rate";
    static constexpr std::string_view RatingWidget_Title = "RatingWidget.Title";

    // Three kinds with two texts each. The kinds have the names that Ram uses, Bad, Good and
    // Neutral, but the run is shorter: Ram goes to 3 and this group to 2, so a bound of 3 would
    // ask for Results.Bad3 in vain.
    static constexpr std::string_view Results_Bad1 = "Results.Bad1";
    static constexpr std::string_view Results_Bad2 = "Results.Bad2";
    static constexpr std::string_view Results_Good1 = "Results.Good1";
    static constexpr std::string_view Results_Good2 = "Results.Good2";
    static constexpr std::string_view Results_Neutral1 = "Results.Neutral1";
    static constexpr std::string_view Results_Neutral2 = "Results.Neutral2";

    // Two records are told apart, the best of all and the best of the session. When a score is
    // both at once, the caller has to decide which of the two texts to show.
    static constexpr std::string_view Score_NewBest = "Score.NewBest";
    static constexpr std::string_view Score_NewSessionBest = "Score.NewSessionBest";

    // The same three mail endings as in the Feedback group, with separate texts. They differ in
    // the group's name alone, so it is easy to take the member from the wrong one, and the
    // compiler accepts either.
    static constexpr std::string_view SettingsScreen_EmailBody = "SettingsScreen.EmailBody";
    static constexpr std::string_view SettingsScreen_EmailRecipient = "SettingsScreen.EmailRecipient";
    static constexpr std::string_view SettingsScreen_EmailSubject = "SettingsScreen.EmailSubject";
    // What to say when there is no program to send the mail with. The Feedback group has no such
    // key, so this is the one text for that case.
    static constexpr std::string_view SettingsScreen_NoMailProgram = "SettingsScreen.NoMailProgram";
    static constexpr std::string_view SettingsScreen_WriteToUs = "SettingsScreen.WriteToUs";

    // From 1 to 40, and SpecialCarReaction has the same range, so info and reaction can be matched
    // by number throughout. Of the five pairs of info and reaction groups, this one, Bad and
    // Medium are equal in length, while Good and RandomGood are not.
    static constexpr std::string_view SpecialCarInfo_String1 = "SpecialCarInfo.String1";
    static constexpr std::string_view SpecialCarInfo_String2 = "SpecialCarInfo.String2";
    static constexpr std::string_view SpecialCarInfo_String3 = "SpecialCarInfo.String3";
    static constexpr std::string_view SpecialCarInfo_String4 = "SpecialCarInfo.String4";
    static constexpr std::string_view SpecialCarInfo_String5 = "SpecialCarInfo.String5";
    static constexpr std::string_view SpecialCarInfo_String6 = "SpecialCarInfo.String6";
    static constexpr std::string_view SpecialCarInfo_String7 = "SpecialCarInfo.String7";
    static constexpr std::string_view SpecialCarInfo_String8 = "SpecialCarInfo.String8";
    static constexpr std::string_view SpecialCarInfo_String9 = "SpecialCarInfo.String9";
    static constexpr std::string_view SpecialCarInfo_String10 = "SpecialCarInfo.String10";
    static constexpr std::string_view SpecialCarInfo_String11 = "SpecialCarInfo.String11";
    static constexpr std::string_view SpecialCarInfo_String12 = "SpecialCarInfo.String12";
    static constexpr std::string_view SpecialCarInfo_String13 = "SpecialCarInfo.String13";
    static constexpr std::string_view SpecialCarInfo_String14 = "SpecialCarInfo.String14";
    static constexpr std::string_view SpecialCarInfo_String15 = "SpecialCarInfo.String15";
    static constexpr std::string_view SpecialCarInfo_String16 = "SpecialCarInfo.String16";
    static constexpr std::string_view SpecialCarInfo_String17 = "SpecialCarInfo.String17";
    static constexpr std::string_view SpecialCarInfo_String18 = "SpecialCarInfo.String18";
    static constexpr std::string_view SpecialCarInfo_String19 = "SpecialCarInfo.String19";
    // Half of the run. As a prefix SpecialCarInfo.String2 matches eleven keys, itself and 20 to
    // 29, so the whole path has to be compared when one key is wanted.
    static constexpr std::string_view SpecialCarInfo_String20 = "SpecialCarInfo.String20";
    static constexpr std::string_view SpecialCarInfo_String21 = "SpecialCarInfo.String21";
    static constexpr std::string_view SpecialCarInfo_String22 = "SpecialCarInfo.String22";
    static constexpr std::string_view SpecialCarInfo_String23 = "SpecialCarInfo.String23";
    static constexpr std::string_view SpecialCarInfo_String24 = "SpecialCarInfo.String24";
    static constexpr std::string_view SpecialCarInfo_String25 = "SpecialCarInfo.String25";
    static constexpr std::string_view SpecialCarInfo_String26 = "SpecialCarInfo.String26";
    static constexpr std::string_view SpecialCarInfo_String27 = "SpecialCarInfo.String27";
    static constexpr std::string_view SpecialCarInfo_String28 = "SpecialCarInfo.String28";
    static constexpr std::string_view SpecialCarInfo_String29 = "SpecialCarInfo.String29";
    static constexpr std::string_view SpecialCarInfo_String30 = "SpecialCarInfo.String30";
    static constexpr std::string_view SpecialCarInfo_String31 = "SpecialCarInfo.String31";
    static constexpr std::string_view SpecialCarInfo_String32 = "SpecialCarInfo.String32";
    static constexpr std::string_view SpecialCarInfo_String33 = "SpecialCarInfo.String33";
    static constexpr std::string_view SpecialCarInfo_String34 = "SpecialCarInfo.String34";
    static constexpr std::string_view SpecialCarInfo_String35 = "SpecialCarInfo.String35";
    static constexpr std::string_view SpecialCarInfo_String36 = "SpecialCarInfo.String36";
    static constexpr std::string_view SpecialCarInfo_String37 = "SpecialCarInfo.String37";
    static constexpr std::string_view SpecialCarInfo_String38 = "SpecialCarInfo.String38";
    static constexpr std::string_view SpecialCarInfo_String39 = "SpecialCarInfo.String39";
    // The last info key, with a reaction of the same number. A key added after it needs its
    // partner in the next group if the equal length is to hold.
    static constexpr std::string_view SpecialCarInfo_String40 = "SpecialCarInfo.String40";

    // The numbers follow those of SpecialCarInfo: number 12 gives SpecialCarInfo.String12 and
    // SpecialCarReaction.String12. Taking one out of the middle of either run would leave a gap,
    // and renumbering one run without the other would shift every pair after that place.
    static constexpr std::string_view SpecialCarReaction_String1 = "SpecialCarReaction.String1";
    static constexpr std::string_view SpecialCarReaction_String2 = "SpecialCarReaction.String2";
    static constexpr std::string_view SpecialCarReaction_String3 = "SpecialCarReaction.String3";
    static constexpr std::string_view SpecialCarReaction_String4 = "SpecialCarReaction.String4";
    static constexpr std::string_view SpecialCarReaction_String5 = "SpecialCarReaction.String5";
    static constexpr std::string_view SpecialCarReaction_String6 = "SpecialCarReaction.String6";
    static constexpr std::string_view SpecialCarReaction_String7 = "SpecialCarReaction.String7";
    static constexpr std::string_view SpecialCarReaction_String8 = "SpecialCarReaction.String8";
    static constexpr std::string_view SpecialCarReaction_String9 = "SpecialCarReaction.String9";
    static constexpr std::string_view SpecialCarReaction_String10 = "SpecialCarReaction.String10";
    static constexpr std::string_view SpecialCarReaction_String11 = "SpecialCarReaction.String11";
    static constexpr std::string_view SpecialCarReaction_String12 = "SpecialCarReaction.String12";
    static constexpr std::string_view SpecialCarReaction_String13 = "SpecialCarReaction.String13";
    static constexpr std::string_view SpecialCarReaction_String14 = "SpecialCarReaction.String14";
    static constexpr std::string_view SpecialCarReaction_String15 = "SpecialCarReaction.String15";
    static constexpr std::string_view SpecialCarReaction_String16 = "SpecialCarReaction.String16";
    static constexpr std::string_view SpecialCarReaction_String17 = "SpecialCarReaction.String17";
    static constexpr std::string_view SpecialCarReaction_String18 = "SpecialCarReaction.String18";
    static constexpr std::string_view SpecialCarReaction_String19 = "SpecialCarReaction.String19";
    // Number 20 of 40. Every number up to the end has an info key to go with it, unlike the
    // reactions of the two Good groups, whose info runs go on further.
    static constexpr std::string_view SpecialCarReaction_String20 = "SpecialCarReaction.String20";
    static constexpr std::string_view SpecialCarReaction_String21 = "SpecialCarReaction.String21";
    static constexpr std::string_view SpecialCarReaction_String22 = "SpecialCarReaction.String22";
    static constexpr std::string_view SpecialCarReaction_String23 = "SpecialCarReaction.String23";
    static constexpr std::string_view SpecialCarReaction_String24 = "SpecialCarReaction.String24";
    static constexpr std::string_view SpecialCarReaction_String25 = "SpecialCarReaction.String25";
    static constexpr std::string_view SpecialCarReaction_String26 = "SpecialCarReaction.String26";
    static constexpr std::string_view SpecialCarReaction_String27 = "SpecialCarReaction.String27";
    static constexpr std::string_view SpecialCarReaction_String28 = "SpecialCarReaction.String28";
    static constexpr std::string_view SpecialCarReaction_String29 = "SpecialCarReaction.String29";
    static constexpr std::string_view SpecialCarReaction_String30 = "SpecialCarReaction.String30";
    static constexpr std::string_view SpecialCarReaction_String31 = "SpecialCarReaction.String31";
    static constexpr std::string_view SpecialCarReaction_String32 = "SpecialCarReaction.String32";
    static constexpr std::string_view SpecialCarReaction_String33 = "SpecialCarReaction.String33";
    static constexpr std::string_view SpecialCarReaction_String34 = "SpecialCarReaction.String34";
    static constexpr std::string_view SpecialCarReaction_String35 = "SpecialCarReaction.String35";
    static constexpr std::string_view SpecialCarReaction_String36 = "SpecialCarReaction.String36";
    static constexpr std::string_view SpecialCarReaction_String37 = "SpecialCarReaction.String37";
    static constexpr std::string_view SpecialCarReaction_String38 = "SpecialCarReaction.String38";
    static constexpr std::string_view SpecialCarReaction_String39 = "SpecialCarReaction.String39";
    // The end of the last long run. The numbered keys after this are short ones, to 3 or 5, and
    // the Story keys carry stage numbers, which do not form a plain count.
    static constexpr std::string_view SpecialCarReaction_String40 = "SpecialCarReaction.String40";

    // Three texts of one screen. Play and TapToStart are separate, so a screen with a button and
    // one that takes a tap anywhere can each have their own words.
    static constexpr std::string_view StartScreen_BonusLevel = "StartScreen.BonusLevel";
    static constexpr std::string_view StartScreen_Play = "StartScreen.Play";
    static constexpr std::string_view StartScreen_TapToStart = "StartScreen.TapToStart";

    // The Story keys name a level, then a speaker or occasion, then a stage and often a letter.
    // Unlike the stage buttons of Gameplay they are not a full grid: many levels lack many
    // combinations, so a path should be taken from the members and not put together. The spelling
    // Villian runs through the whole group and is part of the paths. This level has the one key.
    static constexpr std::string_view Story_LevelCarChaseVillianTextStage1B = "Story.LevelCarChaseVillianTextStage1B";
    // The letter after the stage is a small b here and a capital B in the next key. Case counts
    // when paths are compared, so Stage2B would not be found for this level, and no rule gives the
    // case of the letter from the stage number.
    static constexpr std::string_view Story_LevelCemeteryExtraTextStage2b = "Story.LevelCemeteryExtraTextStage2b";
    static constexpr std::string_view Story_LevelCemeteryExtraTextStage3B = "Story.LevelCemeteryExtraTextStage3B";
    // A speaker named Operator, with an occasion instead of a stage. Hostage is the other level
    // with an Operator key, and there the ending is FlavourText.
    static constexpr std::string_view Story_LevelCemeteryOperatorTextDoJob = "Story.LevelCemeteryOperatorTextDoJob";
    static constexpr std::string_view Story_LevelCemeteryOperatorTextExcessiveForce =
        "Story.LevelCemeteryOperatorTextExcessiveForce";
    static constexpr std::string_view Story_LevelCemeteryVillianTextStage2b = "Story.LevelCemeteryVillianTextStage2b";
    static constexpr std::string_view Story_LevelCemeteryVillianTextStage3B = "Story.LevelCemeteryVillianTextStage3B";
    // Nine of the ten Story levels have two texts for a lost level, WastedFalseAccusationText and
    // WastedSuspectGotAwayText. CarChase has neither, so code that builds these two from the
    // level's name needs another text for it.
    static constexpr std::string_view Story_LevelCemeteryWastedFalseAccusationText =
        "Story.LevelCemeteryWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelCemeteryWastedSuspectGotAwayText =
        "Story.LevelCemeteryWastedSuspectGotAwayText";
    // ExtraFlavourText has no stage. Construction, FlyingSaucer and Paramedic have such a key, and
    // for the other levels the path does not exist.
    static constexpr std::string_view Story_LevelConstructionExtraFlavourText =
        "Story.LevelConstructionExtraFlavourText";
    // Here both letters exist for stage 1, A and B. In other levels one of the pair may stand
    // alone, as Stage1B does for Pool.
    static constexpr std::string_view Story_LevelConstructionExtraTextStage1A =
        "Story.LevelConstructionExtraTextStage1A";
    static constexpr std::string_view Story_LevelConstructionExtraTextStage1B =
        "Story.LevelConstructionExtraTextStage1B";
    static constexpr std::string_view Story_LevelConstructionWastedFalseAccusationText =
        "Story.LevelConstructionWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelConstructionWastedSuspectGotAwayText =
        "Story.LevelConstructionWastedSuspectGotAwayText";
    // The level is called FlyingSaucer in these keys, a name that Gameplay does not have. A
    // level's name can therefore not be carried over from one group to the other without a table.
    static constexpr std::string_view Story_LevelFlyingSaucerExtraFlavourText =
        "Story.LevelFlyingSaucerExtraFlavourText";
    // A stage can have a key without a letter and one with it: Stage3 here and Stage3a two keys
    // below. The plain one is not a fallback that the names provide for by themselves; a caller
    // has to ask for the one it wants.
    static constexpr std::string_view Story_LevelFlyingSaucerVillianTextStage3 =
        "Story.LevelFlyingSaucerVillianTextStage3";
    static constexpr std::string_view Story_LevelFlyingSaucerVillianTextStage4 =
        "Story.LevelFlyingSaucerVillianTextStage4";
    static constexpr std::string_view Story_LevelFlyingSaucerVillianTextStage3a =
        "Story.LevelFlyingSaucerVillianTextStage3a";
    static constexpr std::string_view Story_LevelFlyingSaucerWastedFalseAccusationText =
        "Story.LevelFlyingSaucerWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelFlyingSaucerWastedSuspectGotAwayText =
        "Story.LevelFlyingSaucerWastedSuspectGotAwayText";
    // Hostage has the most villain keys of any level, nine of them, over stages 1 to 5. They leave
    // gaps: stage 1 has the plain key and a, stage 2 has b, stage 3 has the plain key, A and B,
    // stage 4 has a and b, and stage 5 has b.
    static constexpr std::string_view Story_LevelHostageExtraTextStage3A = "Story.LevelHostageExtraTextStage3A";
    static constexpr std::string_view Story_LevelHostageOperatorFlavourText = "Story.LevelHostageOperatorFlavourText";
    static constexpr std::string_view Story_LevelHostageVillianTextStage1 = "Story.LevelHostageVillianTextStage1";
    static constexpr std::string_view Story_LevelHostageVillianTextStage3 = "Story.LevelHostageVillianTextStage3";
    static constexpr std::string_view Story_LevelHostageVillianTextStage1a = "Story.LevelHostageVillianTextStage1a";
    static constexpr std::string_view Story_LevelHostageVillianTextStage2b = "Story.LevelHostageVillianTextStage2b";
    // The letters are capitals for stage 3 and small for stages 1, 2, 4 and 5 within this one
    // level. Making the letter large or small for all of them would lose some of the keys.
    static constexpr std::string_view Story_LevelHostageVillianTextStage3A = "Story.LevelHostageVillianTextStage3A";
    static constexpr std::string_view Story_LevelHostageVillianTextStage3B = "Story.LevelHostageVillianTextStage3B";
    static constexpr std::string_view Story_LevelHostageVillianTextStage4a = "Story.LevelHostageVillianTextStage4a";
    static constexpr std::string_view Story_LevelHostageVillianTextStage4b = "Story.LevelHostageVillianTextStage4b";
    static constexpr std::string_view Story_LevelHostageVillianTextStage5b = "Story.LevelHostageVillianTextStage5b";
    static constexpr std::string_view Story_LevelHostageWastedFalseAccusationText =
        "Story.LevelHostageWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelHostageWastedSuspectGotAwayText =
        "Story.LevelHostageWastedSuspectGotAwayText";
    // Paramedic has no stage keys, just this text and the two for a lost level. Like FlyingSaucer,
    // the name occurs in Story and not among the cases of Gameplay.
    static constexpr std::string_view Story_LevelParamedicExtraFlavourText = "Story.LevelParamedicExtraFlavourText";
    static constexpr std::string_view Story_LevelParamedicWastedFalseAccusationText =
        "Story.LevelParamedicWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelParamedicWastedSuspectGotAwayText =
        "Story.LevelParamedicWastedSuspectGotAwayText";
    // The same three villain keys as for FlyingSaucer: Stage3, Stage4 and Stage3a with a small
    // letter. Tank has the three as well, but with a capital A.
    static constexpr std::string_view Story_LevelPickupVillianTextStage3 = "Story.LevelPickupVillianTextStage3";
    static constexpr std::string_view Story_LevelPickupVillianTextStage4 = "Story.LevelPickupVillianTextStage4";
    static constexpr std::string_view Story_LevelPickupVillianTextStage3a = "Story.LevelPickupVillianTextStage3a";
    static constexpr std::string_view Story_LevelPickupWastedFalseAccusationText =
        "Story.LevelPickupWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelPickupWastedSuspectGotAwayText =
        "Story.LevelPickupWastedSuspectGotAwayText";
    static constexpr std::string_view Story_LevelPoolExtraTextStage1B = "Story.LevelPoolExtraTextStage1B";
    static constexpr std::string_view Story_LevelPoolWastedFalseAccusationText =
        "Story.LevelPoolWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelPoolWastedSuspectGotAwayText =
        "Story.LevelPoolWastedSuspectGotAwayText";
    // A second text for the suspect who got away, marked with a 3. There is no 1 or 2: the plain
    // key above and this one are the whole set, so the number can't be used to count through them.
    static constexpr std::string_view Story_LevelPoolWastedSuspectGotAwayText3 =
        "Story.LevelPoolWastedSuspectGotAwayText3";
    // Robbery has one villain key, for stage 4 with B. The level's name is another that Gameplay
    // does not use.
    static constexpr std::string_view Story_LevelRobberyVillianTextStage4B = "Story.LevelRobberyVillianTextStage4B";
    static constexpr std::string_view Story_LevelRobberyWastedFalseAccusationText =
        "Story.LevelRobberyWastedFalseAccusationText";
    // Flavour text for a lost level, which this level alone has. Its ending differs from the
    // ExtraFlavourText of other levels in the word before Flavour.
    static constexpr std::string_view Story_LevelRobberyWastedFlavourText = "Story.LevelRobberyWastedFlavourText";
    static constexpr std::string_view Story_LevelRobberyWastedSuspectGotAwayText =
        "Story.LevelRobberyWastedSuspectGotAwayText";
    // The Player speaks in this level and in no other. The closing line has neither Text nor a
    // stage in its path, while the four after it have both, with A and B for stages 2 and 3.
    static constexpr std::string_view Story_LevelTankPlayerFinal = "Story.LevelTankPlayerFinal";
    static constexpr std::string_view Story_LevelTankPlayerTextStage2A = "Story.LevelTankPlayerTextStage2A";
    static constexpr std::string_view Story_LevelTankPlayerTextStage2B = "Story.LevelTankPlayerTextStage2B";
    static constexpr std::string_view Story_LevelTankPlayerTextStage3A = "Story.LevelTankPlayerTextStage3A";
    static constexpr std::string_view Story_LevelTankPlayerTextStage3B = "Story.LevelTankPlayerTextStage3B";
    static constexpr std::string_view Story_LevelTankVillianTextStage3 = "Story.LevelTankVillianTextStage3";
    static constexpr std::string_view Story_LevelTankVillianTextStage4 = "Story.LevelTankVillianTextStage4";
    // Written with a capital A, where FlyingSaucer and Pickup have Stage3a. A path copied from one
    // of those levels with only the name changed would miss this key.
    static constexpr std::string_view Story_LevelTankVillianTextStage3A = "Story.LevelTankVillianTextStage3A";
    static constexpr std::string_view Story_LevelTankWastedFalseAccusationText =
        "Story.LevelTankWastedFalseAccusationText";
    static constexpr std::string_view Story_LevelTankWastedSuspectGotAwayText =
        "Story.LevelTankWastedSuspectGotAwayText";

    // The group is TaserUI, while the button, the firing and the aiming texts are under Gameplay.
    // Shoot here and Fire there are two keys for nearly the same word.
    static constexpr std::string_view TaserUI_Shoot = "TaserUI.Shoot";

    // The third tone of the PA, matching FirmPA and PolitePA in its three numbers. The tone stands
    // before PA in the group's name, so the path for a tone is the tone, PA, a dot, String and the
    // number.
    static constexpr std::string_view ThreateningPA_String1 = "ThreateningPA.String1";
    static constexpr std::string_view ThreateningPA_String2 = "ThreateningPA.String2";
    static constexpr std::string_view ThreateningPA_String3 = "ThreateningPA.String3";

    // Tools and general texts are mixed in this group: Arrest, Pa, Pursuit and Ram are tools,
    // while Claim, MissOut and Title belong to the pop-up. A walk over the tools has to pick those
    // four out.
    static constexpr std::string_view ToolUnlock_Arrest = "ToolUnlock.Arrest";
    static constexpr std::string_view ToolUnlock_Claim = "ToolUnlock.Claim";
    static constexpr std::string_view ToolUnlock_MissOut = "ToolUnlock.MissOut";
    // Spelt Pa here and ThePA in ToolUnlockDescription. For the other three tools the ending is
    // the same in both groups, so code that puts one tool name after both group names works for
    // Arrest, Pursuit and Ram and fails for this one.
    static constexpr std::string_view ToolUnlock_Pa = "ToolUnlock.Pa";
    static constexpr std::string_view ToolUnlock_Pursuit = "ToolUnlock.Pursuit";
    static constexpr std::string_view ToolUnlock_Ram = "ToolUnlock.Ram";
    static constexpr std::string_view ToolUnlock_Title = "ToolUnlock.Title";

    // One description for each of the four tools. The group's name begins with that of the group
    // above, so a prefix test for ToolUnlock needs the dot to leave these out.
    static constexpr std::string_view ToolUnlockDescription_Arrest = "ToolUnlockDescription.Arrest";
    static constexpr std::string_view ToolUnlockDescription_Pursuit = "ToolUnlockDescription.Pursuit";
    static constexpr std::string_view ToolUnlockDescription_Ram = "ToolUnlockDescription.Ram";
    // The partner of ToolUnlock_Pa, under another ending. The two have to be matched by hand, tool
    // by tool, and not by comparing what follows the dot.
    static constexpr std::string_view ToolUnlockDescription_ThePA = "ToolUnlockDescription.ThePA";

    // Texts for a level that is lost or left. UI_Wasted is a general one; the Story keys with
    // Wasted in them give the reason for each level.
    static constexpr std::string_view UI_RestartLevel = "UI.RestartLevel";
    static constexpr std::string_view UI_Skip = "UI.Skip";
    static constexpr std::string_view UI_Wasted = "UI.Wasted";

    // Two short labels. Free exists under Upgrades as well, and the names of the two groups are
    // close, so the compiler will not notice if one is taken for the other.
    static constexpr std::string_view UpgradeButtons_Free = "UpgradeButtons.Free";
    static constexpr std::string_view UpgradeButtons_Max = "UpgradeButtons.Max";

    // The group's own name is repeated in Upgrades_UpgradesButton, so the path is
    // Upgrades.UpgradesButton. UpgradeButtons, without the s after Upgrade, is the group above.
    static constexpr std::string_view Upgrades_DoneButton = "Upgrades.DoneButton";
    static constexpr std::string_view Upgrades_Free = "Upgrades.Free";
    static constexpr std::string_view Upgrades_UpgradesButton = "Upgrades.UpgradesButton";
    // Equipped and Owned are two states with a key each. An item that is equipped is most likely
    // owned too, so the order in which the caller tests them decides which label appears.
    static constexpr std::string_view Upgrades_Equipped = "Upgrades.Equipped";
    static constexpr std::string_view Upgrades_Owned = "Upgrades.Owned";
    static constexpr std::string_view Upgrades_Nudge = "Upgrades.Nudge";

    // Button and ChaseButton are two keys, and the first has no further word to say what it does.
    // ChaseButton is also an ending in the Chase group.
    static constexpr std::string_view VIP_Button = "VIP.Button";
    static constexpr std::string_view VIP_ChaseButton = "VIP.ChaseButton";
    static constexpr std::string_view VIP_NoThanks = "VIP.NoThanks";
    // From 1 to 5, two more than the run of the same name under Bribe. A bound of 3 taken from
    // there would leave the last two texts unused, and this bound used there would run past the
    // end.
    static constexpr std::string_view VIP_FlavourText1 = "VIP.FlavourText1";
    static constexpr std::string_view VIP_FlavourText2 = "VIP.FlavourText2";
    static constexpr std::string_view VIP_FlavourText3 = "VIP.FlavourText3";
    static constexpr std::string_view VIP_FlavourText4 = "VIP.FlavourText4";
    static constexpr std::string_view VIP_FlavourText5 = "VIP.FlavourText5";
    // A second run in the group, from 1 to 3 and in capitals. It has no FlavourText in its path,
    // so its numbers are apart from the five above.
    static constexpr std::string_view VIP_FTUE1 = "VIP.FTUE1";
    static constexpr std::string_view VIP_FTUE2 = "VIP.FTUE2";
    // The last key. Its number follows the letters directly, with no String between them as in
    // most of the long runs, so a helper that always adds that word would not find it.
    static constexpr std::string_view VIP_FTUE3 = "VIP.FTUE3";
};

} // namespace pw
