#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/shop/CarShop.h"

namespace pw {

class VirtualCamera;

/// Lights the car, and films it through the selected category's camera for as long as the shop is open.
class ObjectCustomisationCameraController : public Component {
public:
    static void Describe(Fields<ObjectCustomisationCameraController>& fields);

private:
    static constexpr int PRIORITY_ENABLED = 11;
    static constexpr int PRIORITY_DISABLED = 0;

    void OnCreate() override;
    void OnCategorySelected(const ObjectCustomisationCategoryData& categoryData);
    void OnScreenShown(bool shown);
    void LowerAll();

    std::vector<Ref<VirtualCamera>> m_virtualCams; // by category
    Ref<SceneObject> m_showroomLights;             // so that colours can be judged at night
};

} // namespace pw
