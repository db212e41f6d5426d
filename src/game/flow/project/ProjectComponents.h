#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace pw {

/// Where a project adds its own debug pages.
class ProjectDebugPageCreator : public Component {};

/// Marks the root of a project's own scene.
class ProjectSceneRoot : public Component {};

/// Marks an object for the desktop tools. The game has no use for the mark, so it removes itself.
class DesktopApp : public Component {
    void OnStart() override { Destroy(); }
};

/// How tools should draw an agent's path.
class NavMeshAgentDebug : public Component {
public:
    static void Describe(Fields<NavMeshAgentDebug>& fields);

private:
    Color m_pathColour{1, 0, 0, 1};
    Color m_targetPoscolor{0, 1, 0, 0.5f};
    bool m_showEndPos = true;
};

} // namespace pw
