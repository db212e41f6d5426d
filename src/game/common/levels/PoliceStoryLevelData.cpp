/*
 * Describes a story level and the decisions in it, and looks up the level's texts for the player.
 * The level takes clientID over from LevelData, and its decisions are held by value in
 * decisionsList, so Decision has a description but no registration of its own.
 */
#include "game/common/levels/PoliceStoryLevelData.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "game/common/levels/LightingScriptable.h"

namespace pw {

PW_REGISTER(PoliceStoryLevelData);

void Decision::Describe(Fields<Decision>& fields) {
    fields.Add("name", &Decision::name);
    fields.Add("buttonType", &Decision::buttonType);
    fields.Add("passBtnText", &Decision::passBtnText);
    fields.Add("passBtnTextLocalisedKey", &Decision::passBtnTextLocalisedKey);
    fields.Add("failBtnText", &Decision::failBtnText);
    // The key says "Txt" where its neighbours say "Text"; authored files have to use this
    // spelling.
    fields.Add("failBtnTxtLocalisedKey", &Decision::failBtnTxtLocalisedKey);
    fields.Add("failTextLocalisedKey", &Decision::failTextLocalisedKey);
    fields.Add("passIcon", &Decision::passIcon);
    fields.Add("failIcon", &Decision::failIcon);
    fields.Add("taserEnabled", &Decision::taserEnabled);
    fields.Add("reverseBtnOrder", &Decision::reverseBtnOrder);
}

void PoliceStoryLevelData::Describe(Fields<PoliceStoryLevelData>& fields) {
    fields.Inherit<LevelData>();
    fields.Add("chaseScene", &PoliceStoryLevelData::chaseScene);
    fields.Add("policeScene", &PoliceStoryLevelData::policeScene);
    fields.Add("lightingData", &PoliceStoryLevelData::lightingData);
    // A flag of its own: nothing here derives it from the lightingType of lightingData, so an
    // author sets both.
    fields.Add("isNightTime", &PoliceStoryLevelData::isNightTime);
    fields.Add("playerStartDistance", &PoliceStoryLevelData::playerStartDistance);
    fields.Add("levelSpeedMultiplier", &PoliceStoryLevelData::levelSpeedMultiplier);
    fields.Add("dispatchText", &PoliceStoryLevelData::dispatchText);
    fields.Add("dispatchTextLocalisedKey", &PoliceStoryLevelData::dispatchTextLocalisedKey);
    fields.Add("caseSolvedText", &PoliceStoryLevelData::caseSolvedText);
    fields.Add("caseSolvedLocalisedKey", &PoliceStoryLevelData::caseSolvedLocalisedKey);
    fields.Add("localisationKeyPrefix", &PoliceStoryLevelData::localisationKeyPrefix);
    fields.Add("decisionsList", &PoliceStoryLevelData::decisionsList);
}

std::string PoliceStoryLevelData::GetLocalisedDispatchText() const {
    // Looks up the key; dispatchText is not a fallback, and localisationKeyPrefix is not put in
    // front.
    return Brelvo::GetLocalisedText(dispatchTextLocalisedKey);
}

std::string PoliceStoryLevelData::GetLocallisedCaseSolvedText() const {
    return Brelvo::GetLocalisedText(caseSolvedLocalisedKey);
}

} // namespace pw
