#pragma once

#include "base/Ref.h"
#include "platform/services/AdMediation.h"

namespace pw {

class SceneObject;

/// The local network's banner, along the top or the bottom of the screen.
class BannerStrip {
public:
    bool IsShown() const { return m_canvas != nullptr; }
    void Show();
    void Hide();
    void SetPosition(AdMediation::BannerPosition position);
    void SetBackground(Color color);

private:
    void Arrange() const;

    Ref<SceneObject> m_canvas;
    AdMediation::BannerPosition m_position = AdMediation::BannerPosition::BOTTOM_CENTER;
    Color m_background;
};

} // namespace pw
