/*
 * Puts up and takes down the banner canvas, and keeps its position and colour apart from it. Both
 * can be set while nothing is shown: Arrange then returns early, and Show applies them to the new
 * canvas.
 */
#include "desktop/adverts/BannerStrip.h"

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace pw {

// Call this only while hidden, since it replaces the reference to the canvas.
void BannerStrip::Show() {
    m_canvas = Instantiate("Prefabs/Adverts/BannerStrip");
    m_canvas->KeepAcrossScenes();
    Arrange();
}

void BannerStrip::Hide() {
    if (const Ref<SceneObject> canvas = std::exchange(m_canvas, nullptr)) {
        canvas->Destroy();
    }
}

void BannerStrip::SetPosition(AdMediation::BannerPosition position) {
    m_position = position;
    Arrange();
}

void BannerStrip::SetBackground(Color color) {
    m_background = color;
    Arrange();
}

void BannerStrip::Arrange() const {
    if (!IsShown()) {
        return;
    }
    // The prefab needs an object named Strip that carries an Image.
    SceneObject& strip = *m_canvas->Find("Strip");
    const bool isAtTop = m_position == AdMediation::BannerPosition::TOP_CENTER;
    RectTransform::Of(strip).SetAnchor(isAtTop ? Anchor::STRETCH_TOP : Anchor::STRETCH_BOTTOM);
    strip.GetComponent<Image>()->SetColor(m_background);
}

} // namespace pw
