/*
 * Fades a widget with two tweens side by side, one for the colour of its background image, if it
 * has one, and one for the alpha of its canvas group, which the object must have. Fade settles the
 * ease and duration, switches the object on and starts them, stopping those of an earlier fade.
 * The alpha tween alone carries the completion step.
 */
#include "kit/overlays/FadeWidget.h"

#include "engine/fields/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(FadeWidget);

void FadeWidget::Describe(Fields<FadeWidget>& fields) {
    fields.Add("opaqueColor", &FadeWidget::m_opaqueColor);
    fields.Add("transparentColor", &FadeWidget::m_transparentColor);
    fields.Add("backgroundImage", &FadeWidget::m_backgroundImage);
    fields.Add("fadeTimeMs", &FadeWidget::m_fadeTimeMs);
    fields.Add("fadeType", &FadeWidget::m_fadeType);
    fields.Add("fadeActionOnStart", &FadeWidget::m_fadeActionOnStart);
    fields.Action("Hide", &FadeWidget::Hide);
}

void FadeWidget::OnStart() {
    // An inactive widget starts only once a fade has woken it, and must not cut that fade short.
    if (!m_canvasFadeCoroutine.IsRunning()) {
        Fade(m_fadeActionOnStart);
    }
}

void FadeWidget::Fade(FadeAction fadeAction, Callback<> fadeCompleteCallback, BVEase::Type easeType,
                      int timeOverrideMs) {
    const BVEase::Type ease = easeType == BVEase::Type::NONE ? m_fadeType : easeType;
    // Zero is a real override; only a negative one falls back to the field. The tweens get
    // seconds, so 250 becomes 0.25.
    const float time = static_cast<float>(timeOverrideMs >= 0 ? timeOverrideMs : m_fadeTimeMs) / 1000;
    // The tween holds only callbacks of this widget's, so that it runs on when the caller has gone.
    const auto finish = [this, fadeAction, completed = std::move(fadeCompleteCallback)] {
        // Hiding comes before the callback, so that a caller who starts a new fade from there does
        // not have it switched off.
        if (fadeAction == FadeAction::FADE_OUT) {
            Hide();
        }
        completed();
    };
    if (fadeAction == FadeAction::FADE_IN) {
        Object().SetActive(true);
        // The start is fixed and not the present alpha, so a fade begun midway through another
        // jumps to its own first value.
        LerpVisuals(0, 1, m_transparentColor, m_opaqueColor, ease, time, {this, finish});
    } else if (fadeAction == FadeAction::FADE_OUT) {
        Object().SetActive(true);
        LerpVisuals(1, 0, m_opaqueColor, m_transparentColor, ease, time, {this, finish});
    } else if (fadeAction == FadeAction::NOTHING) {
        // No tween runs here, and the completion callback is not called.
        Hide();
    }
}

void FadeWidget::LerpVisuals(float startAlpha, float endAlpha, Color startColor, Color endColor, BVEase::Type easeType,
                             float time, Callback<> callback) {
    if (m_backgroundImage) {
        m_imageColorCoroutine.Stop();
        m_imageColorCoroutine =
            StartRoutine(CoroutineUtils::LerpColour(*m_backgroundImage, startColor, endColor, time, easeType));
    }
    m_canvasFadeCoroutine.Stop();
    m_canvasFadeCoroutine = StartRoutine(CoroutineUtils::LerpAlpha(*GetComponent<CanvasGroup>(), startAlpha, endAlpha,
                                                                   time, easeType, {}, std::move(callback)));
}

void FadeWidget::Hide() {
    Object().SetActive(false);
    GetComponent<CanvasGroup>()->SetAlpha(0);
}

} // namespace pw
