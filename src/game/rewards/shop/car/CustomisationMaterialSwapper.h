#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/shop/CarShop.h"

namespace pw {

class MeshRenderer;

/// Paints its renderers in the equipped paint.
class CustomisationMaterialSwapper : public Component {
public:
    struct MaterialSwitcher {
        static void Describe(Fields<MaterialSwitcher>& fields);

        std::shared_ptr<ObjectCustomisationItemData> item;
        std::shared_ptr<Material> material;
    };

    static void Describe(Fields<CustomisationMaterialSwapper>& fields);

    /// The last switcher whose item is equipped wins; with none, the paint stays as it is.
    void UpdateMaterial();
    void ManuallyUpdate(const std::shared_ptr<Material>& materialToUse);

private:
    void OnCreate() override;

    std::vector<Ref<MeshRenderer>> m_renderers;
    int m_materialIndex = 0;
    std::vector<MaterialSwitcher> m_switchers;
    bool m_automaticallyUpdate = true;
};

} // namespace pw
