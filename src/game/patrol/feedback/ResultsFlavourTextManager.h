#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/common/Enums.h"

namespace pw {

class Sprite;

/// Scores each decision against the driver's worst crime, and turns the level's score into a verdict.
class ResultsFlavourTextManager : public MonoSingleton<ResultsFlavourTextManager> {
public:
    struct FlavourTextStruct {
        static void Describe(Fields<FlavourTextStruct>& fields);

        std::vector<std::string> localisationKeys;
        std::shared_ptr<Sprite> emoji;
        /// The highest share of a perfect score that this verdict covers.
        float maxValue = 0;
        std::string analyticsString;
    };

    static void Describe(Fields<ResultsFlavourTextManager>& fields);

    /// Judges the stored car's driver; with no stored car it does nothing.
    void RecordDecision(PlayerChoice choice);
    void CompletedPoliceStoryStage();
    void ClearDecisions();
    /// Empty when nothing was decided, or no verdict covers the score.
    FlavourTextStruct GetFlavourTextStructForResult() const;

private:
    float ScoreOf(PlayerChoice choice, CrimeType worstCrime) const;

    std::vector<FlavourTextStruct> m_flavourText;
    float m_goodDecision = 2;
    float m_neutralDecision = 1;
    float m_badDecision = 0;

    int m_amountOfDecisions = 0;
    float m_currentScore = 0;
};

} // namespace pw
