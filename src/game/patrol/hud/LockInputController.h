#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Button;
class Image;
class Text;
struct ToolScriptable;

/// Locks an action's button: until its tool has been earned, and for a moment after each use.
class LockInputController : public Component {
public:
    static void Describe(Fields<LockInputController>& fields);

    /// Locks or unlocks by whether the player has the tool.
    void Config();
    void UnlockInput();
    void LockInput();
    void LockInput(float clearTime);

private:
    void OnCreate() override { Config(); }
    Routine SmoothlyUnlockInput(float clearTime);

    /// Filled as far as the button is locked.
    Ref<Image> m_blockImage;
    std::shared_ptr<ToolScriptable> m_tool;
    Ref<SceneObject> m_lockVisuals;
    Ref<Button> m_button;
    Ref<Text> m_unlockLevel;

    RoutineHandle m_unlocking;
};

} // namespace pw
