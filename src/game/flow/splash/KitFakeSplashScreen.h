#pragma once

#include "core/loading/BVLoadScreen.h"

namespace pw {

class CanvasGroup;

/// A labelled cover that stays until a level has been generated, and leaves the load gate alone.
class KitFakeSplashScreen : public BVLoadScreen {
public:
    static void Describe(Fields<KitFakeSplashScreen>& fields);

private:
    void OnCreate() override;

    Ref<CanvasGroup> m_canvasGroup;
};

} // namespace pw
