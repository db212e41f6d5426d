#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

class Animator;
class Suspect;

/// The officer of the third-person taser scene: draws on the fire button, tases the suspect with the shot's animation
/// event, then writes the ticket.
class Cop : public Component {
public:
    static constexpr std::string_view ANIM_TICKET = "COP-TICKET";
    static constexpr std::string_view ANIM_WIELD_TASER = "WieldTaser";

    static void Describe(Fields<Cop>& fields);

    void ShootTaser();
    /// The animation event of the shot.
    void TaserFired();
    void WriteTicket();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine TaseAndTicket();

    Ref<Animator> m_animator;
    Ref<Suspect> m_suspect;
};

} // namespace pw
