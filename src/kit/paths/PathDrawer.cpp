/*
 * Gives derived components a new line at each call: a copy of the template if one is set,
 * otherwise a child object made here with the material and width curve applied. It keeps no list
 * of them.
 */
#include "kit/paths/PathDrawer.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/resources/Template.h"

namespace pw {

void PathDrawer::Describe(Fields<PathDrawer>& fields) {
    fields.Add("lineRenderPrefab", &PathDrawer::m_lineRenderPrefab);
    fields.Add("lineMat", &PathDrawer::m_lineMat);
    fields.Add("lineCurve", &PathDrawer::m_lineCurve);
}

Ref<LineRenderer> PathDrawer::AddLine() {
    if (m_lineRenderPrefab) {
        return Instantiate<LineRenderer>(m_lineRenderPrefab, Object());
    }
    const Ref<LineRenderer> line = SceneObject::Create("LineRender", &Object())->AddComponent<LineRenderer>();
    line->SetMaterial(m_lineMat);
    line->SetWidthCurve(m_lineCurve);
    return line;
}

} // namespace pw
