#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyle.h"

namespace pw {

class Texture;
struct UiMesh;

/// What a text on a canvas and a text in the world have in common; GetComponent<TextBase> finds either.
class TextBase {
public:
    static void Describe(Fields<TextBase>& fields);
    virtual ~TextBase() = default;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    bool IsRichText() const { return m_richText; }
    /// The size before any shrinking to fit.
    float GetFontSize() const { return m_size > 0 ? m_size : Style().size; }
    void SetFontSize(float size);
    /// How the text is set in an area of its object, in the same units.
    PlacedText Place(const Rect& area);

protected:
    static const Texture& GetAtlas();

    virtual void OnTextChanged() = 0;

    Vec2 Measure(float width);
    void AddLetters(const Rect& area, UiMesh& mesh);
    /// True when the letters that were last added are no longer where they were in the atlas.
    bool HasAtlasChanged() const;

private:
    const TextStyle& Style() const;
    TextFormat Format() const;
    const TextLayout& Layout();

    std::string m_text;
    std::shared_ptr<TextStyle> m_style;
    float m_size = 0;        // 0: the style's
    float m_minScale = 0.5f; // how far it may shrink to fit
    Alignment m_align = Alignment::CENTER;
    bool m_wrap = true;
    bool m_balance = false; // wrapped lines come out near one length
    bool m_richText = true;

    std::optional<TextLayout> m_layout;
    int m_atlasGeneration = 0;
};

} // namespace pw
