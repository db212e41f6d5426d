#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Text;

/// Labels the loading screen.
class BVLoadScreen : public Component {
public:
    static void Describe(Fields<BVLoadScreen>& fields);

private:
    void OnStart() override;

    Ref<Text> m_loadingText;
};

} // namespace pw
