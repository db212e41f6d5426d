/*
 * Registers TextStyle and gives each of its fields a name, by which its size, line spacing,
 * outline, shadow and colours are described.
 */
#include "engine/ui/text/TextStyle.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(TextStyle);

void TextStyle::Describe(Fields<TextStyle>& fields) {
    fields.Add("size", &TextStyle::size);
    fields.Add("color", &TextStyle::color);
    fields.Add("lineSpacing", &TextStyle::lineSpacing);
    fields.Add("outline", &TextStyle::outline);
    fields.Add("shadow", &TextStyle::shadow);
    fields.Add("outlineColor", &TextStyle::outlineColor);
}

} // namespace pw
