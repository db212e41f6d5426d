#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/graphics/UiMesh.h"

namespace pw {

class Texture;

/// Something that is drawn in its object's rectangle; an object has at most one. This base draws nothing, and serves as
/// an unseen surface that stops the pointer.
class Graphic : public UiComponent {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// Whether presses stop here even though the object has no handler of its own, as they should on a veil.
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

    /// The size of its content, given the lengths that are known already; the others are UNBOUNDED.
    virtual Vec2 PreferredSize(Vec2 /*known*/) { return Vec2(0); }
    const UiMesh& GetMesh(const Rect& area);
    virtual const Texture* GetTexture() const { return nullptr; }

    void OnFieldsChanged() override;

protected:
    virtual void BuildMesh(const Rect& /*area*/, UiMesh& /*mesh*/) {}
    /// For what can go out of date without any field changing.
    virtual bool IsMeshStale() const { return false; }
    void InvalidateMesh() { m_meshArea.reset(); }

private:
    Color m_color;
    bool m_blocksPointer = false;

    UiMesh m_mesh;
    std::optional<Rect> m_meshArea;
};

} // namespace pw
