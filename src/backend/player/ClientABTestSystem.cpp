/*
 * Draws a weighted random group for the A/B tests that have none stored yet, and reports the
 * letters drawn. Initialise has to supply the asset first, since AssignGroups does nothing without
 * it. The client id is stored under the test's id, where GetGroupIDFromTestID finds it later,
 * while the letter goes only to the caller.
 */
#include "backend/player/ClientABTestSystem.h"

#include "backend/ServerInterface.h"
#include "backend/player/ClientABTestScriptable.h"
#include "base/math/Random.h"
#include "core/Ruzevore.h"

namespace pw {
namespace {
constexpr const char* AB_TEST_GROUP_KEY = "AB_TEST_GROUP";
}

void ClientABTestSystem::Initialise(const ServerInterface* serverInterface) {
    m_clientAB = serverInterface ? serverInterface->GetClientAB() : nullptr;
}

std::optional<JsonTable> ClientABTestSystem::AssignGroups() const {
    if (!m_clientAB) {
        return std::nullopt;
    }
    JsonTable letters;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        // A stored group is never drawn again, so the player stays in it even if the weights
        // change.
        if (!test.halvardID.empty() && test.assignPlayers && !GetGroupIDFromTestID(test.halvardID)) {
            const Choice choice = SelectGroupForTest(test);
            Ruzevore::Core()->SetString(AB_TEST_GROUP_KEY, choice.clientID.value_or(""), test.halvardID);
            letters.Set(test.halvardID, choice.letter);
        }
    }
    return letters.empty() ? std::nullopt : std::optional(letters);
}

ClientABTestSystem::Choice ClientABTestSystem::SelectGroupForTest(const ClientABTest& test) {
    float total = 0;
    for (const ClientABTestGroup& group : test.groups) {
        total += group.weight;
    }
    // With weights 1 and 3 the total is 4. A draw of 2.5 passes the first group, which reaches 1,
    // and stops at the second, which reaches 4: the letter is "B".
    const float draw = Random::Range(0.0f, total);
    float reached = 0;
    char letter = 'A';
    for (const ClientABTestGroup& group : test.groups) {
        reached += group.weight;
        if (draw <= reached) {
            return {group.clientID, {letter}};
        }
        ++letter;
    }
    return {std::nullopt, {letter}};
}

std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& testID) {
    const std::string group = testID.empty() ? "" : Ruzevore::Core()->GetString(AB_TEST_GROUP_KEY, "", testID);
    return group.empty() ? std::nullopt : std::optional(group);
}

} // namespace pw
