#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextBase.h"

namespace pw {

/// Words on a canvas. Its colour multiplies that of its style's letters, and leaves their outline alone.
class Text : public Graphic, public TextBase {
public:
    static void Describe(Fields<Text>& fields);

    Vec2 PreferredSize(Vec2 known) override { return Measure(known.x); }
    const Texture* GetTexture() const override { return &GetAtlas(); }

private:
    void OnTextChanged() override { OnFieldsChanged(); }
    void BuildMesh(const Rect& area, UiMesh& mesh) override { AddLetters(area, mesh); }
    bool IsMeshStale() const override { return HasAtlasChanged(); }
};

} // namespace pw
