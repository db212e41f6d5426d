/*
 * Holds a text and its settings, and lays it out on demand. Measure, Place and AddLetters share
 * one cached layout, which depends on the characters and their tags but not on size, width or
 * alignment; those are passed in anew through Format at each call.
 */
#include "engine/ui/text/TextBase.h"

#include "engine/fields/Fields.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextMesh.h"

namespace pw {

void TextBase::Describe(Fields<TextBase>& fields) {
    fields.Add("text", &TextBase::m_text);
    fields.Add("style", &TextBase::m_style);
    fields.Add("size", &TextBase::m_size);
    fields.Add("minScale", &TextBase::m_minScale);
    fields.Add("align", &TextBase::m_align);
    fields.Add("wrap", &TextBase::m_wrap);
    fields.Add("balance", &TextBase::m_balance);
    fields.Add("richText", &TextBase::m_richText);
}

void TextBase::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        // The layout was shaped from the old text; Layout builds the next one when it is needed.
        m_layout.reset();
        OnTextChanged();
    }
}

void TextBase::SetFontSize(float size) {
    // The layout is kept, because its lengths are in ems. A size of 0 or less returns to the
    // style's.
    m_size = size;
    OnTextChanged();
}

const Texture& TextBase::GetAtlas() {
    return GlyphAtlas::Get().GetTexture();
}

Vec2 TextBase::Measure(float width) {
    return Layout().Measure(Format(), width);
}

PlacedText TextBase::Place(const Rect& area) {
    return Layout().Place(Format(), area);
}

void TextBase::AddLetters(const Rect& area, UiMesh& mesh) {
    // Read before the letters are added: if the atlas starts again on the way, the numbers differ
    // and HasAtlasChanged reports it.
    m_atlasGeneration = GlyphAtlas::Get().Generation();
    AddTextMesh(Place(area), Style(), mesh);
}

bool TextBase::HasAtlasChanged() const {
    return m_atlasGeneration != GlyphAtlas::Get().Generation();
}

const TextStyle& TextBase::Style() const {
    static const TextStyle PLAIN;
    return m_style ? *m_style : PLAIN;
}

TextFormat TextBase::Format() const {
    return {.size = GetFontSize(),
            .minSize = GetFontSize() * m_minScale,
            .lineSpacing = Style().lineSpacing,
            .alignment = ToShares(m_align),
            .wrap = m_wrap,
            .balance = m_balance};
}

const TextLayout& TextBase::Layout() {
    if (!m_layout) {
        m_layout.emplace(Font::Default(), m_richText ? RichText::Parse(m_text) : RichText::Plain(m_text));
    }
    return *m_layout;
}

} // namespace pw
