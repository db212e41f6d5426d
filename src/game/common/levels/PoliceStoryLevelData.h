#pragma once

#include "game/common/levels/LevelData.h"
#include "game/common/levels/SceneLists.h"

namespace pw {

struct LightingScriptable;
class Sprite;

/// One stage of a story: a choice between two buttons.
struct Decision {
    enum class ButtonTypes { BLUE };

    static void Describe(Fields<Decision>& fields);

    std::string name = "Stage";
    ButtonTypes buttonType = ButtonTypes::BLUE;
    /// The plain texts are notes for the author; the player sees the keys' texts.
    std::string passBtnText;
    std::string passBtnTextLocalisedKey;
    std::string failBtnText;
    std::string failBtnTxtLocalisedKey;
    std::string failTextLocalisedKey;
    /// The pictures over the two captions; a button without one shows its caption alone.
    std::shared_ptr<Sprite> passIcon;
    std::shared_ptr<Sprite> failIcon;
    bool taserEnabled = false;
    bool reverseBtnOrder = false;
};

/// A level that is a story, told in a scene of its own.
struct PoliceStoryLevelData : LevelData {
    static void Describe(Fields<PoliceStoryLevelData>& fields);

    float GetLevelSpeedMultiplier() const { return levelSpeedMultiplier; }
    std::string GetLocalisedDispatchText() const;
    std::string GetLocallisedCaseSolvedText() const;

    SceneReference chaseScene;
    SceneReference policeScene;
    std::shared_ptr<LightingScriptable> lightingData;
    bool isNightTime = false;
    float playerStartDistance = 10;
    float levelSpeedMultiplier = 1;
    std::string dispatchText;
    std::string dispatchTextLocalisedKey;
    std::string caseSolvedText;
    std::string caseSolvedLocalisedKey;
    std::string localisationKeyPrefix = "NOT SET";
    std::vector<Decision> decisionsList;
};

} // namespace pw
