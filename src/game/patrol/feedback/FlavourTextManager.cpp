/*
 * Picks a localised remark for a decision or a ram, rates that decision, and deals out the
 * loudspeaker's lines. A remark on a decision is looked up first by the driver's worst crime and
 * then by the driver's own reaction, while its rating rests on the worst crime and the choice
 * alone. Loudspeaker lines are shuffled in Init, come in turn rather than at random, and leave as
 * keys for the caller to localise.
 */
#include "game/patrol/feedback/FlavourTextManager.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/patrol/drivers/Driver.h"
#include "kit/helpers/ListExtensions.h"

namespace pw {

namespace {

// Good is the fallback for whatever is neither BAD nor NEUTRAL. The result refers to one of the
// arguments, so it must not outlive them.
template <class T>
const T& BySeverity(CrimeType type, const T& good, const T& neutral, const T& bad) {
    return type == CrimeType::BAD ? bad : (type == CrimeType::NEUTRAL ? neutral : good);
}

// An empty list gives an empty remark, as there is nothing to pick from.
std::string AnyOf(const FlavourTextManager::Keys& keys) {
    return keys.empty() ? std::string() : Brelvo::GetLocalisedText(Random::Pick(keys));
}

CrimeType Judge(PlayerChoice choice, CrimeType record) {
    using enum CrimeType;
    switch (choice) {
    // The last three arguments are the ratings for a good, a neutral and a bad record. A fine is
    // GOOD for a neutral record and NEUTRAL for the other two.
    case PlayerChoice::FINE: return BySeverity(record, NEUTRAL, GOOD, NEUTRAL);
    case PlayerChoice::ARREST: return BySeverity(record, BAD, BAD, GOOD);
    case PlayerChoice::CHASE: return BySeverity(record, GOOD, NEUTRAL, GOOD);
    // Here the record is its own rating: letting a good driver go is GOOD, letting a bad one go is
    // BAD.
    default: return record;
    }
}

} // namespace

PW_REGISTER(FlavourTextManager);

void FlavourTextManager::Reaction::Describe(Fields<Reaction>& fields) {
    fields.Add("playerChoiceLetGoPatrol", &Reaction::playerChoiceLetGoPatrol);
    fields.Add("playerChoiceLetGo", &Reaction::playerChoiceLetGo);
    fields.Add("playerChoiceFine", &Reaction::playerChoiceFine);
    fields.Add("playerChoiceArrest", &Reaction::playerChoiceArrest);
}

void FlavourTextManager::Offense::Describe(Fields<Offense>& fields) {
    fields.Add("driverReactionGood", &Offense::driverReactionGood);
    fields.Add("driverReactionNeutral", &Offense::driverReactionNeutral);
    fields.Add("driverReactionBad", &Offense::driverReactionBad);
}

void FlavourTextManager::PullOverInstructions::Describe(Fields<PullOverInstructions>& fields) {
    fields.Add("politeInstructions", &PullOverInstructions::politeInstructions);
    fields.Add("firmInstructions", &PullOverInstructions::firmInstructions);
    fields.Add("threateningInstructions", &PullOverInstructions::threateningInstructions);
}

void FlavourTextManager::Describe(Fields<FlavourTextManager>& fields) {
    fields.Add("offenseGood", &FlavourTextManager::m_offenseGood);
    fields.Add("offenseNeutral", &FlavourTextManager::m_offenseNeutral);
    fields.Add("offenseBad", &FlavourTextManager::m_offenseBad);
    fields.Add("pullOverInstruction", &FlavourTextManager::m_pullOverInstruction);
    fields.Add("bribeFlavourTexts", &FlavourTextManager::m_bribeFlavourTexts);
    fields.Add("ramGoodFlavourText", &FlavourTextManager::m_ramGoodFlavourText);
    fields.Add("ramNeutralFlavourText", &FlavourTextManager::m_ramNeutralFlavourText);
    fields.Add("ramBadFlavourText", &FlavourTextManager::m_ramBadFlavourText);
}

void FlavourTextManager::Init() {
    // Shuffling once up front varies the order, and GetRequest can still walk through a whole list
    // before a line comes round again.
    ListExtensions::Shuffle(m_pullOverInstruction.politeInstructions);
    ListExtensions::Shuffle(m_pullOverInstruction.firmInstructions);
    ListExtensions::Shuffle(m_pullOverInstruction.threateningInstructions);
}

std::string FlavourTextManager::PullOverInstructions::GetRequest(PAInstructionSeverity severity) {
    const std::array lists{&politeInstructions, &firmInstructions, &threateningInstructions};
    const auto tone = static_cast<std::size_t>(severity);
    // The test for an empty list also keeps the remainder below from dividing by 0.
    if (tone >= lists.size() || lists[tone]->empty()) {
        return {};
    }
    // The count goes up before it is used, so a list of three gives the indices 1, 2, 0, 1. Each
    // tone has its own count: a polite request doesn't move the firm lines on.
    return (*lists[tone])[++requestCounts[tone] % lists[tone]->size()];
}

std::string FlavourTextManager::GetReaction(CrimeType crimeType, const Offense& offense, PlayerChoice choice,
                                            MinigameType type) {
    const Reaction& reaction =
        BySeverity(crimeType, offense.driverReactionGood, offense.driverReactionNeutral, offense.driverReactionBad);
    if (choice == PlayerChoice::LET_GO) {
        return AnyOf(type == MinigameType::INTERROGATION ? reaction.playerChoiceLetGo
                                                         : reaction.playerChoiceLetGoPatrol);
    }
    // Choices other than LET_GO and FINE share the arrest remarks.
    return AnyOf(choice == PlayerChoice::FINE ? reaction.playerChoiceFine : reaction.playerChoiceArrest);
}

FlavourTextManager::Remark FlavourTextManager::GetFlavourText(const Driver& driver, PlayerChoice choice,
                                                              MinigameType type) const {
    // A bribe is answered before the record is looked at, so it rates GOOD whatever the driver
    // did.
    if (choice == PlayerChoice::BRIBE) {
        return {AnyOf(m_bribeFlavourTexts), CrimeType::GOOD};
    }
    const CrimeType record = WorstCrime(driver.crimes);
    const Offense& offense = BySeverity(record, m_offenseGood, m_offenseNeutral, m_offenseBad);
    // Arresting a driver with a BAD record and a NEUTRAL reaction picks from playerChoiceArrest in
    // m_offenseBad.driverReactionNeutral, and rates GOOD.
    return {GetReaction(driver.driverReaction.crimeType, offense, choice, type), Judge(choice, record)};
}

FlavourTextManager::Remark FlavourTextManager::GetRamFlavourText(const Driver& driver) const {
    const CrimeType record = WorstCrime(driver.crimes);
    // The text follows the record, but the rating is turned round: a BAD record takes
    // m_ramBadFlavourText and rates GOOD.
    return {AnyOf(BySeverity(record, m_ramGoodFlavourText, m_ramNeutralFlavourText, m_ramBadFlavourText)),
            BySeverity(record, CrimeType::BAD, CrimeType::NEUTRAL, CrimeType::GOOD)};
}

} // namespace pw
