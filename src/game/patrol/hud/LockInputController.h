#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {

class Button;
class Image;
class Text;
struct ToolScriptable;

/// Locks an action's button: until its tool has been earned, and for a moment after each use. A tap on a button whose
/// tool is still to be earned says, for a moment, from which level it will be.
class LockInputController : public Component, public IPointerHandler {
public:
    static void Describe(Fields<LockInputController>& fields);

    /// Locks or unlocks by whether the player has the tool.
    void Config();
    void UnlockInput();
    void LockInput();
    void LockInput(float clearTime);

    void OnPointerClick(const PointerEvent& event) override;

private:
    static constexpr float HINT_TIME = 2.5f; // seconds

    void OnCreate() override { Config(); }
    void OnDisable() override;
    Routine SmoothlyUnlockInput(float clearTime);
    Routine ShowWhenItOpens();

    /// Filled as far as the button is locked.
    Ref<Image> m_blockImage;
    std::shared_ptr<ToolScriptable> m_tool;
    Ref<SceneObject> m_lockVisuals;
    Ref<Button> m_button;
    Ref<Text> m_unlockLevel;
    /// Optional: shown for a moment when the locked button is tapped. The text below it takes the level.
    Ref<SceneObject> m_lockedHint;

    RoutineHandle m_unlocking;
    RoutineHandle m_hinting;
    /// The level from which the tool is the player's, as players count, while it is not yet.
    std::int64_t m_opensAtLevel = 0;
};

} // namespace pw
