#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/TextBase.h"

namespace pw {

/// Words in the world, such as a number plate's. They lie in a box in the object's xy plane, and read from -z.
class WorldText : public Renderer, public TextBase {
public:
    static void Describe(Fields<WorldText>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    Rect GetBox() const { return {m_box * -0.5f, m_box * 0.5f}; }
    /// In the object's own space, and not yet tinted.
    const UiMesh& GetMesh();

    void Submit(const View& view, RenderQueue& queue) override;
    void OnFieldsChanged() override { m_mesh.reset(); }

private:
    void OnTextChanged() override { OnFieldsChanged(); }

    Vec2 m_box{1, 0.25f};
    Color m_color;
    bool m_onTop = false; // shows through whatever stands in front of it

    std::optional<UiMesh> m_mesh;
};

} // namespace pw
