#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/common/Enums.h"
#include "kit/touch/Controllable.h"

namespace pw {

class AnimatorHelper;
class CanvasGroup;

/// The accelerator. It appears once the player has let someone go, and keeps out of the way while they are aiming.
class PedalButtonController : public Component, public IPointerHandler, public IJoyControllable {
public:
    static void Describe(Fields<PedalButtonController>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void ControlChanged(Vec2 /*offset*/) override {}
    void ControlStart() override { FadeOut(); }
    void ControlStop() override { FadeIn(); }

    void FadeIn();
    void FadeOut() { m_shouldFade = true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnScannerStarted();
    void OnButtonPressed(PlayerChoice choice, MinigameType type);
    void Release();

    float m_fadeSpeed = 2; // alpha a second
    Ref<CanvasGroup> m_canvasGroup;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<SceneObject> m_ftueHand;

    float m_savedAlpha = 0;
    float m_hapticTimer = 0;
    bool m_shouldFade = true;
    bool m_buttonIsPressed = false;
    bool m_showButton = false;
    bool m_scannerStarted = false;
};

} // namespace pw
