/*
 * Chooses the shop's view by camera priority. Selecting a category raises its camera above the
 * others, and hiding the screen lowers them all, which hands the view back to the rest of the
 * game.
 */
#include "game/rewards/shop/car/ObjectCustomisationCameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ObjectCustomisationCameraController);

void ObjectCustomisationCameraController::Describe(Fields<ObjectCustomisationCameraController>& fields) {
    fields.Add("virtualCams", &ObjectCustomisationCameraController::m_virtualCams);
    fields.Add("showroomLights", &ObjectCustomisationCameraController::m_showroomLights);
}

void ObjectCustomisationCameraController::OnCreate() {
    using Events = ObjectCustomisationEvents;
    Events::CategorySelected.Add(this, &ObjectCustomisationCameraController::OnCategorySelected);
    Events::ObjectCustomisationScreenShown.Add(this, &ObjectCustomisationCameraController::OnScreenShown);
}

void ObjectCustomisationCameraController::OnCategorySelected(const ObjectCustomisationCategoryData& categoryData) {
    LowerAll();
    // The enum value is the index, so WHEELS (3) needs a fourth camera in the list; a shorter list
    // makes at() throw.
    m_virtualCams.at(static_cast<std::size_t>(categoryData.category))->priority = PRIORITY_ENABLED;
}

void ObjectCustomisationCameraController::OnScreenShown(bool shown) {
    m_showroomLights->SetActive(shown);
    // Opening raises no camera here: that waits for the first category to be selected.
    if (!shown) {
        LowerAll();
    }
}

void ObjectCustomisationCameraController::LowerAll() {
    for (const Ref<VirtualCamera>& camera : m_virtualCams) {
        camera->priority = PRIORITY_DISABLED;
    }
}

} // namespace pw
