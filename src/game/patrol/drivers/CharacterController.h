/*
 * Offers one named method for each piece of a driver's acting, so that callers need not know the
 * animator's state names. All of them pass through the private Play with an optional callback. The
 * figure also carries the data that CharacterManager reads from its template: the portrait and the
 * colours that may change.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimatorHelper;
class Sprite;
struct FigureLook;

/// A driver's figure, and its acting at the car window. Each callback runs when its animation has played once.
class CharacterController : public Component {
public:
    // The names are passed to the animator as plain text, so a misspelt one still compiles. Change
    // a string only together with the state it names.
    static constexpr std::string_view ANIM_T_POSE = "T-pose";
    static constexpr std::string_view ANIM_CHARACTER_DRIVEOFF = "Character-DriveOff";
    static constexpr std::string_view ANIM_CHARACTER_SIT = "Character-Sit";
    static constexpr std::string_view ANIM_CHARACTER_SITLOOKAT = "Character-SitLookAt";
    static constexpr std::string_view ANIM_CHARACTER_SITLOOKIDLE = "Character-SitLookIdle";
    static constexpr std::string_view ANIM_CHARACTER_ANGRYTICKET = "Character-AngryTicket";
    static constexpr std::string_view ANIM_CHARACTER_ARRESTED = "Character-Arrested";
    static constexpr std::string_view ANIM_CHARACTER_FRIENDLY = "Character-Friendly";
    static constexpr std::string_view ANIM_CHARACTER_NEUTRAL = "Character-Neutral";
    static constexpr std::string_view ANIM_CHARACTER_BAD = "Character-Bad";
    static constexpr std::string_view ANIM_CHARACTER_NERVOUSIDLE = "Character-NervousIdle";
    static constexpr std::string_view ANIM_CHARACTER_HAPPYIDLE = "Character-HappyIdle";
    static constexpr std::string_view ANIM_CHARACTER_BRIBE = "Character-Bribe";
    static constexpr std::string_view ANIM_CHARACTER_BRIBEREJECTED = "Character-BribeRejected";
    static constexpr std::string_view ANIM_CHARACTER_BRIBEIDLE = "Character-BribeIdle";

    static void Describe(Fields<CharacterController>& fields);

    // The callback is taken by value and moved onward, so a caller can hand over a temporary;
    // leaving it out means that nobody is told of the end.
    void PlaySit(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_SIT, std::move(onComplete)); }
    // Goes through PlaySit, so both show the same state and a change to PlaySit reaches this
    // method too.
    void PlayDriveOff(Callback<> onComplete = {}) { PlaySit(std::move(onComplete)); }
    // The look and its idle are separate states, and nothing here chains them: a caller that wants
    // the idle to follow starts it from this callback.
    void PlaySitLookAt(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_SITLOOKAT, std::move(onComplete)); }
    void PlaySitLookIdle(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_SITLOOKIDLE, std::move(onComplete)); }
    void PlayAngryTicket(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_ANGRYTICKET, std::move(onComplete)); }
    void PlayArrested(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_ARRESTED, std::move(onComplete)); }
    void PlayReactionFriendly(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_FRIENDLY, std::move(onComplete)); }
    void PlayReactionNeutral(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_NEUTRAL, std::move(onComplete)); }
    void PlayReactionBad(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_BAD, std::move(onComplete)); }
    void PlayNervousLookAtIdle(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_NERVOUSIDLE, std::move(onComplete)); }
    void PlayHappyLookAtIdle(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_HAPPYIDLE, std::move(onComplete)); }
    void PlayBribe(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_BRIBE, std::move(onComplete)); }
    void PlayBribeRejected(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_BRIBEREJECTED, std::move(onComplete)); }
    void PlayBribeIdle(Callback<> onComplete = {}) { Play(ANIM_CHARACTER_BRIBEIDLE, std::move(onComplete)); }
    // Does nothing on a figure without a belt. No method here shows the belt again.
    void DisableSeatbelt();
    /// Puts the figure's body in the look's colours.
    void Dress(const FigureLook& look);

    // May be null; CharacterManager then gives no portrait for the figure.
    const std::shared_ptr<Sprite>& MugShot() const { return m_mugShot; }
    Ref<SceneObject> Head() const { return m_head; }
    /// The figure's colours that a look may change: "palette rrggbb slot ..." (see Wardrobe).
    const std::vector<std::string>& Looks() const { return m_looks; }

private:
    // Kept private so that the choice between a fade and an immediate start is made in one place.
    void Play(std::string_view state, Callback<> onComplete);

    // Must be set in the authored data, since each Play call dereferences it.
    Ref<AnimatorHelper> m_animatorHelper;
    std::shared_ptr<Sprite> m_mugShot;
    Ref<SceneObject> m_head;
    // May be left unset.
    Ref<SceneObject> m_seatbelt;
    // Read when CharacterManager first builds the figure's wardrobe, which is then kept until the
    // figures are loaded again.
    std::vector<std::string> m_looks;
};

} // namespace pw
