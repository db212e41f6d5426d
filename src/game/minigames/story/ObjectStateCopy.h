#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Lets a live object take over from one that the cut-scenes animate: it makes a copy under its own object in the
/// source's pose, gives the copy the last frame of the clip that the cut-scene was playing on the source, and switches
/// the source off.
class ObjectStateCopy : public Component {
public:
    static void Describe(Fields<ObjectStateCopy>& fields);

    virtual void CopyObject();

    bool CopyAnimation() const { return m_copyAnimation; }
    const Ref<SceneObject>& CopiedObject() const { return m_copiedObject; }

private:
    void CopyPose(SceneObject& copy) const;
    void FollowSourceParent() const;
    void TakeOverFromChild(SceneObject& copy) const;
    void HoldLastFrame(SceneObject& copy) const;

    Ref<SceneObject> m_objectToCopy;
    bool m_copyAnimation = true;
    bool m_copyParentTransform = false;
    bool m_useLocalPositionAndRotation = false;
    bool m_copyParentRotation = false;
    bool m_copyParentScale = false;
    bool m_useChildTransform = false;
    Ref<SceneObject> m_copiedObject;
};

} // namespace pw
