#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/common/Enums.h"

namespace pw {

struct Driver;

/// Knows the remarks on every decision and the loudspeaker's lines, as localisation keys, and picks among them.
class FlavourTextManager : public MonoSingleton<FlavourTextManager> {
public:
    using Keys = std::vector<std::string>;

    /// The remarks for one kind of driver, by what was decided.
    struct Reaction {
        static void Describe(Fields<Reaction>& fields);

        Keys playerChoiceLetGoPatrol;
        Keys playerChoiceLetGo;
        Keys playerChoiceFine;
        Keys playerChoiceArrest;
    };

    /// The remarks for one kind of record, by how the driver reacted.
    struct Offense {
        static void Describe(Fields<Offense>& fields);

        Reaction driverReactionGood;
        Reaction driverReactionNeutral;
        Reaction driverReactionBad;
    };

    /// The lines of each tone, which come in turn.
    struct PullOverInstructions {
        static void Describe(Fields<PullOverInstructions>& fields);
        std::string GetRequest(PAInstructionSeverity severity);

        Keys politeInstructions;
        Keys firmInstructions;
        Keys threateningInstructions;
        std::array<std::size_t, 3> requestCounts{};
    };

    /// A localised remark, and how good the decision was.
    struct Remark {
        std::string text;
        CrimeType category = CrimeType::GOOD;
    };

    static void Describe(Fields<FlavourTextManager>& fields);
    static std::string GetReaction(CrimeType crimeType, const Offense& offense, PlayerChoice choice, MinigameType type);

    /// A key.
    std::string GetPullOverRequest(PAInstructionSeverity severity) {
        return m_pullOverInstruction.GetRequest(severity);
    }
    Remark GetFlavourText(const Driver& driver, PlayerChoice choice, MinigameType type) const;
    /// The worse the driver, the better the ram.
    Remark GetRamFlavourText(const Driver& driver) const;

private:
    void Init() override;

    Offense m_offenseGood;
    Offense m_offenseNeutral;
    Offense m_offenseBad;
    PullOverInstructions m_pullOverInstruction;
    Keys m_bribeFlavourTexts;
    Keys m_ramGoodFlavourText;
    Keys m_ramNeutralFlavourText;
    Keys m_ramBadFlavourText;
};

} // namespace pw
