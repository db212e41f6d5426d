#include "engine/ui/text/WorldText.h"

#include "base/Statics.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(WorldText);

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<TextBase>();
    fields.Add("box", &WorldText::m_box);
    fields.Add("color", &WorldText::m_color);
    fields.Add("sortingOrder", &WorldText::m_sortingOrder);
}

Roster<WorldText>& WorldText::All() {
    static Static<Roster<WorldText>> s_all;
    return *s_all;
}

const UiMesh& WorldText::GetMesh() {
    if (!m_mesh || HasAtlasChanged()) {
        AddLetters(GetBox(), m_mesh.emplace());
    }
    return *m_mesh;
}

} // namespace pw
