#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// A full-screen view on the ScreenManager's stack.
class Screen : public Component {
public:
    static void Describe(Fields<Screen>& fields);

    /// Unless overridden, both pop the top screen.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();
};

} // namespace pw
