#pragma once

#include "game/rewards/shop/CarShop.h"
#include "game/rewards/shop/common/ShopPart.h"

namespace pw {

class Template;

using ObjectCustomisationItem = ShopPart<CarShop>;

/// Dresses the patrol car in the equipped parts, with a flash of sparks at each change.
class ObjectCustomisationController : public ShopPartController<CarShop> {
public:
    static void Describe(Fields<ObjectCustomisationController>& fields);

private:
    void OnCreate() override;
    void ShowUpgradeVFX();

    std::shared_ptr<Template> m_upgradeVFX;
    Ref<SceneObject> m_upgradeParentVFX;
};

} // namespace pw
