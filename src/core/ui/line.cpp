#include "core/ui/line.h"

#include "engine/fields/Fields.h"

namespace pw {

// In a file, only a capitalised key names a component.
using Line = line;
PW_REGISTER(Line);

void line::Describe(Fields<line>& fields) {
    fields.Add("shader", &line::shader);
    fields.Add("lineWidth", &line::lineWidth);
    fields.Add("hardness", &line::hardness);
    fields.Add("displacementSpeed", &line::displacementSpeed);
}

EffectMaterial& line::GetMaterial() {
    return m_material ? *m_material : m_material.emplace(EffectMaterial{shader});
}

const EffectMaterial* line::OnRenderImage() {
    if (!shader) {
        return nullptr;
    }
    EffectMaterial& material = GetMaterial();
    material.floats = {{"_LineWidth", lineWidth}, {"_Hardness", hardness}, {"_Speed", displacementSpeed}};
    return &material;
}

} // namespace pw
