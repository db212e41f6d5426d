/*
 * Keeps a running score and a count of decisions, and turns the two into a verdict at the end.
 * Each decision earns points by how far the choice lies from the one that the driver's worst crime
 * deserved. The verdict goes by the share of the best possible score, so levels with few and with
 * many decisions compare alike. ClearDecisions has to come between levels, or their scores add up.
 */
#include "game/patrol/feedback/ResultsFlavourTextManager.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/traffic/Car.h"

namespace pw {

namespace {

/// The kind of record that a choice is the right answer to.
std::optional<CrimeType> DeservedBy(PlayerChoice choice) {
    switch (choice) {
    case PlayerChoice::LET_GO: return CrimeType::GOOD;
    case PlayerChoice::PA:
    case PlayerChoice::FINE: return CrimeType::NEUTRAL;
    case PlayerChoice::ARREST:
    case PlayerChoice::RAM:
    case PlayerChoice::CHASE: return CrimeType::BAD;
    default: return std::nullopt;
    }
}

} // namespace

PW_REGISTER(ResultsFlavourTextManager);

void ResultsFlavourTextManager::FlavourTextStruct::Describe(Fields<FlavourTextStruct>& fields) {
    fields.Add("localisationKeys", &FlavourTextStruct::localisationKeys);
    fields.Add("emoji", &FlavourTextStruct::emoji);
    fields.Add("maxValue", &FlavourTextStruct::maxValue);
    fields.Add("analyticsString", &FlavourTextStruct::analyticsString);
}

void ResultsFlavourTextManager::Describe(Fields<ResultsFlavourTextManager>& fields) {
    fields.Add("flavourText", &ResultsFlavourTextManager::m_flavourText);
    fields.Add("goodDecision", &ResultsFlavourTextManager::m_goodDecision);
    fields.Add("neutralDecision", &ResultsFlavourTextManager::m_neutralDecision);
    fields.Add("badDecision", &ResultsFlavourTextManager::m_badDecision);
}

void ResultsFlavourTextManager::RecordDecision(PlayerChoice choice) {
    if (const Ref<Car> car = HandOverManager::Instance()->StoredCar()) {
        ++m_amountOfDecisions;
        m_currentScore += ScoreOf(choice, WorstCrime(car->CarDriver()->crimes));
        Log::Info("Decision recorded: {}, new score: {}", EnumName(choice), m_currentScore);
    }
}

float ResultsFlavourTextManager::ScoreOf(PlayerChoice choice, CrimeType worstCrime) const {
    if (choice == PlayerChoice::BRIBE) {
        return m_goodDecision;
    }
    const std::optional<CrimeType> deserved = DeservedBy(choice);
    // A choice with no matching record earns nothing, yet RecordDecision has already counted it,
    // so it lowers the final share.
    if (!deserved) {
        return 0;
    }
    // The distance between two CrimeType values is the index, which needs them to be 0, 1 and 2 in
    // order of severity. With the default points, arresting a neutral driver is 1 step off and
    // earns 1; letting a bad one go is 2 steps off and earns 0.
    const std::array byDistance{m_goodDecision, m_neutralDecision, m_badDecision};
    return byDistance[std::abs(static_cast<int>(worstCrime) - static_cast<int>(*deserved))];
}

void ResultsFlavourTextManager::CompletedPoliceStoryStage() {
    // A story stage counts as one faultless decision, so it raises the perfect score by as much as
    // the score.
    ++m_amountOfDecisions;
    m_currentScore += m_goodDecision;
}

void ResultsFlavourTextManager::ClearDecisions() {
    m_amountOfDecisions = 0;
    m_currentScore = 0;
}

ResultsFlavourTextManager::FlavourTextStruct ResultsFlavourTextManager::GetFlavourTextStructForResult() const {
    const float perfectScore = m_goodDecision * static_cast<float>(m_amountOfDecisions);
    // The first verdict that reaches the share wins, so the list must rise by maxValue. With 4
    // decisions at 2 points and a score of 6, the share is 0.75: limits of 0.5, 0.8 and 1 give the
    // second verdict.
    for (const FlavourTextStruct& verdict : m_flavourText) {
        // The test for 0 comes first, as it guards the division.
        if (perfectScore != 0 && verdict.maxValue >= m_currentScore / perfectScore) {
            return verdict;
        }
    }
    return {};
}

} // namespace pw
