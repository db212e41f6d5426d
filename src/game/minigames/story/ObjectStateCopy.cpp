/*
 * Replaces an animated object with a copy placed under this component's own object. `CopyObject`
 * runs the whole sequence: instantiate, pose, optionally move this object, optionally hold the
 * clip's end, then hide the source. The steps build on each other, since the copy is a child and
 * moves whenever this object does. The clip is found through the current `LevelRoot` and its
 * timelines controller.
 */
#include "game/minigames/story/ObjectStateCopy.h"

#include "engine/animation/AnimationClip.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/TimelinesController.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(ObjectStateCopy);

void ObjectStateCopy::Describe(Fields<ObjectStateCopy>& fields) {
    fields.Add("objectToCopy", &ObjectStateCopy::m_objectToCopy);
    fields.Add("copyAnimation", &ObjectStateCopy::m_copyAnimation);
    fields.Add("copyParentTransform", &ObjectStateCopy::m_copyParentTransform);
    fields.Add("useLocalPositionAndRotation", &ObjectStateCopy::m_useLocalPositionAndRotation);
    fields.Add("copyParentRotation", &ObjectStateCopy::m_copyParentRotation);
    fields.Add("copyParentScale", &ObjectStateCopy::m_copyParentScale);
    fields.Add("useChildTransform", &ObjectStateCopy::m_useChildTransform);
    fields.Action("CopyObject", &ObjectStateCopy::CopyObject);
}

void ObjectStateCopy::CopyObject() {
    SceneObject& source = *m_objectToCopy;
    m_copiedObject = Instantiate(source, Placement(Object()));
    SceneObject& copy = *m_copiedObject;
    copy.SetActive(true);
    CopyPose(copy);
    // Runs after the copy is posed, so whatever this object takes from the source's parent also
    // carries the copy along.
    FollowSourceParent();
    if (m_useChildTransform) {
        TakeOverFromChild(copy);
    }
    if (m_copyAnimation) {
        HoldLastFrame(copy);
    }
    source.SetActive(false);
}

void ObjectStateCopy::CopyPose(SceneObject& copy) const {
    const SceneObject& source = *m_objectToCopy;
    if (m_useLocalPositionAndRotation) {
        copy.SetLocalPosition(source.LocalPosition());
        copy.SetLocalRotation(source.LocalRotation());
    } else {
        copy.SetPosition(source.Position());
        copy.SetRotation(source.Rotation());
    }
    // Scale is taken locally in both modes; only position and rotation have a world variant.
    copy.SetLocalScale(source.LocalScale());
}

void ObjectStateCopy::FollowSourceParent() const {
    const Ref<SceneObject> parent = m_objectToCopy->Parent();
    if (!parent) {
        return;
    }
    if (m_copyParentTransform) {
        Object().SetPosition(parent->Position());
    }
    if (m_copyParentRotation) {
        Object().SetRotation(parent->Rotation());
    }
    if (m_copyParentScale) {
        Object().SetLocalScale(parent->LocalScale());
    }
}

void ObjectStateCopy::TakeOverFromChild(SceneObject& copy) const {
    // Position is read first, because turning this object would swing the copy away from where it
    // stood. Without turning or scaling, an object at x = 2 with its copy at x = 5 moves to 5,
    // which pushes the copy to 8; clearing the copy's local pose below brings it back to 5.
    Object().SetPosition(copy.Position());
    Object().SetRotation(copy.Rotation());
    Object().SetLocalScale(copy.LocalScale());
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(NO_ROTATION);
    copy.SetLocalScale(Vec3(1));
}

void ObjectStateCopy::HoldLastFrame(SceneObject& copy) const {
    const Ref<LevelRoot> root = LevelRoot::Instance();
    const Ref<TimelinePlayer> current =
        root && root->TimelineController() ? root->TimelineController()->CurrentTimeline() : Ref<TimelinePlayer>();
    // Without a root, a controller or a current cut-scene, the copy simply keeps the pose it was
    // given.
    if (!current) {
        return;
    }
    // The lookup uses the source, not the copy, because the cut-scene's tracks are bound to the
    // source's animator.
    const auto clip = TimelinesController::TryGetAnimClip(*current, *m_objectToCopy);
    if (const Ref<AnimatorHelper> helper = copy.GetComponentInChildren<AnimatorHelper>(); clip && helper) {
        helper->Play(clip->Name(), {}, 1, false, 0, 0);
    }
}

} // namespace pw
