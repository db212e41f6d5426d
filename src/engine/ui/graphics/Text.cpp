/*
 * Offers the fields of both its bases, the graphic and the text.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Text);

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Inherit<TextBase>();
}

} // namespace pw
