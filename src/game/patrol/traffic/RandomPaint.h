#pragma once

#include "engine/scene/Component.h"

namespace pw {

struct Material;

/// Gives a car one of a list of paints when it is created.
class RandomPaint : public Component {
public:
    static void Describe(Fields<RandomPaint>& fields);

    /// Puts this car's paint into every "Paint" slot at and below an object, such as a part that is added later.
    void Paint(const SceneObject& object) const;

private:
    void OnCreate() override;

    std::vector<std::shared_ptr<Material>> m_paints;
    std::shared_ptr<Material> m_chosen;
};

} // namespace pw
