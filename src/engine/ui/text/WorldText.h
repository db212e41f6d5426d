#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/TextBase.h"

namespace pw {

/// Words in the world, such as a number plate's. They lie in a box in the object's xy plane, and read from -z.
class WorldText : public Component, public TextBase {
public:
    static void Describe(Fields<WorldText>& fields);
    static Roster<WorldText>& All();
    using TextBase::GetAtlas;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    Rect GetBox() const { return {m_box * -0.5f, m_box * 0.5f}; }
    /// In the object's own space, and not yet tinted.
    const UiMesh& GetMesh();

    void OnFieldsChanged() override { m_mesh.reset(); }

private:
    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }
    void OnTextChanged() override { OnFieldsChanged(); }

    Vec2 m_box{1, 0.25f};
    Color m_color;
    int m_sortingOrder = 0;

    std::optional<UiMesh> m_mesh;
};

} // namespace pw
