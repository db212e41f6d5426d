/*
 * Registers the project components, of which only NavMeshAgentDebug has fields to describe: its
 * path-drawing colours and the end-position switch.
 */
#include "game/flow/project/ProjectComponents.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ProjectDebugPageCreator);
PW_REGISTER(ProjectSceneRoot);
PW_REGISTER(DesktopApp);
PW_REGISTER(NavMeshAgentDebug);

void NavMeshAgentDebug::Describe(Fields<NavMeshAgentDebug>& fields) {
    fields.Add("pathColour", &NavMeshAgentDebug::m_pathColour);
    fields.Add("targetPoscolor", &NavMeshAgentDebug::m_targetPoscolor);
    fields.Add("showEndPos", &NavMeshAgentDebug::m_showEndPos);
}

} // namespace pw
