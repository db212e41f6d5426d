#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace pw {

/// An optional part of a model, whose object is active exactly while its item is equipped.
template <class Shop>
class ShopPart : public Component {
public:
    static void Describe(Fields<ShopPart>& fields);

    const std::shared_ptr<typename Shop::Item>& Data() const { return m_data; }

    /// Follows the equipped items from now until `Clean`. An inactive part cannot start itself, so its controller does.
    void Config();
    void Clean() { Shop::Events::ItemEquipped.RemoveAll(this); }
    void UpdateItem();
    void ManuallyUpdate(bool enable) { Object().SetActive(enable); }

private:
    std::shared_ptr<typename Shop::Item> m_data;
    bool m_automaticallyUpdate = true;
};

/// Sets every optional part below it going, and stops them for good once it is disabled.
template <class Shop>
class ShopPartController : public Component {
public:
    void OrganiseCosmetics();

protected:
    void OnCreate() override { OrganiseCosmetics(); }

private:
    void OnDisable() override;

    std::map<std::string, std::vector<Ref<ShopPart<Shop>>>> m_sortedCosmetics;
};

} // namespace pw
