#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "kit/tween/BVEase.h"

namespace pw {

class Image;

/// Fades the canvas group on its object in or out, together with the colour of a background. A new fade replaces one
/// that is running, whose callback then never comes.
class FadeWidget : public Component {
public:
    enum class FadeAction { NOTHING, FADE_IN, FADE_OUT };

    static void Describe(Fields<FadeWidget>& fields);

    /// Without an ease or a time it takes its own. NOTHING hides it at once.
    void Fade(FadeAction fadeAction, Callback<> fadeCompleteCallback = {}, BVEase::Type easeType = BVEase::Type::NONE,
              int timeOverrideMs = -1);
    void LerpVisuals(float startAlpha, float endAlpha, Color startColor, Color endColor, BVEase::Type easeType,
                     float time, Callback<> callback);
    void Hide();

private:
    void OnStart() override;

    Color m_opaqueColor = Color::BLACK;
    Color m_transparentColor = Color::CLEAR;
    Ref<Image> m_backgroundImage; // optional
    int m_fadeTimeMs = 0;
    BVEase::Type m_fadeType = BVEase::Type::LINEAR;
    FadeAction m_fadeActionOnStart = FadeAction::NOTHING;

    RoutineHandle m_canvasFadeCoroutine;
    RoutineHandle m_imageColorCoroutine;
};

} // namespace pw
