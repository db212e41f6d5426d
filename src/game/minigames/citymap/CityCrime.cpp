/*
 * Plays the icon's intro on Config and its outro on Solved. The callback stored by Config runs
 * only after the outro, so Config has to come first.
 */
#include "game/minigames/citymap/CityCrime.h"

#include "engine/fields/Fields.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(CityCrime);

void CityCrime::Describe(Fields<CityCrime>& fields) {
    fields.Inherit<CityElement>();
    fields.Add("animator", &CityCrime::m_animator);
}

void CityCrime::Config(Callback<CityCrime&> onSolved) {
    m_onSolved = std::move(onSolved);
    m_animator->Play(ANIM_CRIMICON_INTRO);
}

void CityCrime::Solved() {
    m_animator->Play(ANIM_CRIMEICON_OUTRO, {this, [this] { m_onSolved(*this); }});
}

} // namespace pw
