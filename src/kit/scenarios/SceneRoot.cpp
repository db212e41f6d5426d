#include "kit/scenarios/SceneRoot.h"

#include "engine/fields/Fields.h"
#include "kit/scenarios/SceneHandler.h"

namespace pw {

PW_REGISTER(SceneRoot);
PW_REGISTER(SceneRootHierarchy);

void SceneRoot::Describe(Fields<SceneRoot>& fields) {
    fields.Add("endPosition", &SceneRoot::m_endPosition);
    fields.Add("startPosition", &SceneRoot::m_startPosition);
    fields.Add("endPointForward", &SceneRoot::m_endPointForward);
}

void SceneRoot::OnCreate() {
    if (!SceneHandler::Exist()) {
        return;
    }
    SceneHandler& handler = *SceneHandler::Instance();
    if (handler.IsUsingOrientation()) {
        Object().SetRotation(LookRotation(handler.OrientationForNextRoot()));
    }
    Object().SetPosition(handler.PositionForNextRoot() - StartPoint());
    handler.RegisterRoot(*this);
}

} // namespace pw
