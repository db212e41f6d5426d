#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace pw {

class Canvas;
class Image;
class Sprite;

/// Keeps a canvas clear of the screen's notches and bars, and can make it the one on which pop-ups open.
class BrelvoCanvas : public Component {
public:
    static void Describe(Fields<BrelvoCanvas>& fields);

private:
    void OnStart() override;
    void OnUpdate() override { ApplySafeArea(); }
    void ShowBackground();
    void ApplySafeArea();

    Ref<Canvas> m_canvas;
    Ref<Image> m_backgroundImage;
    std::shared_ptr<Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    bool m_overrideCanvas = false;
};

} // namespace pw
