#pragma once

#include "base/Statics.h"
#include "engine/scene/Component.h"

namespace pw {

/// The taser's aim mark on the screen.
class TaserReticule : public Component {
public:
    static Ref<TaserReticule> Instance() { return *s_instance; }

    /// Where the main camera sees the mark, in pixels.
    Vec2 ScreenPosition() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Static<Ref<TaserReticule>> s_instance;
};

} // namespace pw
