#pragma once

#include "core/ui/Screen.h"

#include <map>

namespace pw {

class Template;
template <class Shop>
class ShopTab;

/// A shop's screen: a tab for each category, and a button for each item of the one that is selected.
template <class Shop>
class ShopScreen : public Screen {
public:
    using CategoryData = Shop::CategoryData;

    static void Describe(Fields<ShopScreen>& fields);

    /// Runs when the player backs out. The screen does not remove itself.
    void SetOnComplete(Callback<> onComplete) { m_onComplete = std::move(onComplete); }
    void OnBackPressed() override;

    void UpdateUpgradePanels();
    void SelectUpgradePanel(const std::shared_ptr<CategoryData>& categoryData);
    void CategoryTabPressed(ShopTab<Shop>& tabPressed);
    virtual void EnableUpgradePanel(const std::shared_ptr<CategoryData>& categoryData);

protected:
    void OnStart() override;
    /// Where the shop opens when there is nothing to suggest.
    virtual std::shared_ptr<CategoryData> DefaultCategory() const;

private:
    void OnDestroy() override { SetShown(false); }
    void SetShown(bool shown);

    Ref<SceneObject> m_upgradeTabsRoot;
    Ref<SceneObject> m_upgradePanelsRoot;
    std::shared_ptr<Template> m_tabPrefab;
    std::shared_ptr<Template> m_buttonPrefab;

    Ref<ShopTab<Shop>> m_currentSelectedTab;
    std::map<typename Shop::Category, Ref<ShopTab<Shop>>> m_spawnedTabs;
    std::vector<Ref<SceneObject>> m_spawnedButtons;
    Callback<> m_onComplete;
    bool m_isShown = false;
};

} // namespace pw
