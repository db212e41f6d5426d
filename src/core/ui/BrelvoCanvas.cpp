/*
 * Fits a canvas into the screen's safe area and sets up its background. OnStart hands the canvas
 * to the kit if asked, settles the background and stretches the anchors. The margins are then
 * worked out again on each update, so a safe area that changes during play is followed.
 */
#include "core/ui/BrelvoCanvas.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace pw {

PW_REGISTER(BrelvoCanvas);

void BrelvoCanvas::Describe(Fields<BrelvoCanvas>& fields) {
    fields.Add("canvas", &BrelvoCanvas::m_canvas);
    fields.Add("backgroundImage", &BrelvoCanvas::m_backgroundImage);
    fields.Add("bgSprite", &BrelvoCanvas::m_bgSprite);
    fields.Add("useTopSafeArea", &BrelvoCanvas::m_useTopSafeArea);
    fields.Add("useBottomSafeArea", &BrelvoCanvas::m_useBottomSafeArea);
    fields.Add("overrideCanvas", &BrelvoCanvas::m_overrideCanvas);
}

void BrelvoCanvas::OnStart() {
    if (m_overrideCanvas) {
        Ruzevore::Core()->SetCanvas(m_canvas);
    }
    if (m_backgroundImage) {
        ShowBackground();
    }
    if (m_canvas) {
        RectTransform::Of(m_canvas->Object()).SetAnchor(Anchor::STRETCH);
    }
    ApplySafeArea();
}

void BrelvoCanvas::ShowBackground() {
    if (m_bgSprite) {
        m_backgroundImage->SetSprite(m_bgSprite);
    } else {
        m_backgroundImage->Object().SetActive(false);
    }
}

void BrelvoCanvas::ApplySafeArea() {
    if (m_canvas) {
        const Rect safe = Display::SafeArea();
        const float bottom = m_useBottomSafeArea ? safe.min.y : 0;
        // The safe area is measured from the bottom of the screen, so the top margin is what lies
        // above it: with a height of 2400 and a safe.max.y of 2300 it is 100, or 50 canvas units
        // at a scale factor of 2. A safe.max.y of 0 gives no margin, where the subtraction would
        // give the whole height.
        const float top = m_useTopSafeArea && safe.max.y != 0 ? Display::Height() - safe.max.y : 0;
        RectTransform::Of(m_canvas->Object()).SetMargin(Vec4(0, bottom, 0, top) / Canvas::ScaleFactor());
    }
}

} // namespace pw
