#pragma once

#include "base/math/AnimationCurve.h"
#include "engine/scene/Component.h"

#include <memory>

namespace pw {

class LineRenderer;
class Template;
struct Material;

/// The base of the components that show a path as a line, which is either a copy of a template or a plain one.
class PathDrawer : public Component {
public:
    static void Describe(Fields<PathDrawer>& fields);

protected:
    /// Adds a child. None when the template carries no line.
    Ref<LineRenderer> AddLine();

private:
    std::shared_ptr<Template> m_lineRenderPrefab;
    std::shared_ptr<Material> m_lineMat; // this and the width serve only the plain line
    AnimationCurve m_lineCurve;
};

} // namespace pw
