#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/shop/CarShop.h"

namespace pw {

/// Switches on the car's gleam while the latest item of any category is a chrome one.
class ChromeEnabler : public Component {
public:
    static void Describe(Fields<ChromeEnabler>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnItemEquipped(const ObjectCustomisationItemData& item);

    Ref<SceneObject> m_reflectionProbes;

    std::vector<CarPartCategory> m_chromeBits;
};

} // namespace pw
