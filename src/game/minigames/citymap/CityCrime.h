#pragma once

#include "game/minigames/citymap/CityElement.h"

namespace pw {

class AnimatorHelper;

/// A crime's icon on the map: it pops up, waits for a patrol car, and bows out once solved.
class CityCrime : public CityElement {
public:
    static constexpr std::string_view ANIM_CRIMEICON = "CrimeIcon";
    static constexpr std::string_view ANIM_CRIMICON_INTRO = "CrimIcon_Intro";
    static constexpr std::string_view ANIM_CRIMEICON_OUTRO = "CrimeIcon_Outro";

    static void Describe(Fields<CityCrime>& fields);

    void Config(Callback<CityCrime&> onSolved);
    /// Calls back once the outro has played.
    void Solved();

private:
    Ref<AnimatorHelper> m_animator;
    Callback<CityCrime&> m_onSolved;
};

} // namespace pw
