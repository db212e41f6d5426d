#pragma once

#include "engine/scene/Component.h"

namespace pw {

class WorldText;

/// The caption of the marker over a fleeing car.
class ChaseText : public Component {
public:
    static void Describe(Fields<ChaseText>& fields);

private:
    void OnCreate() override;

    Ref<WorldText> m_textMesh;
};

} // namespace pw
