#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Button;
class Image;
class Template;
class Text;

/// The card of one item, which takes the item's name. A press equips it, buys it, or asks for the video that unlocks
/// it.
template <class Shop>
class ShopItemButton : public Component {
public:
    using Item = Shop::Item;

    static void Describe(Fields<ShopItemButton>& fields);

    void Config(std::shared_ptr<Item> data);
    void UpdateButton();
    /// A body is shown in the paint that the car has.
    std::shared_ptr<Sprite> Picture() const;
    void OnButtonPressed();
    void ShowVFX();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The button may be gone by the time that the video ends; the item is given all the same.
    static void AdSuccess(const Item& item, const Ref<ShopItemButton>& button);
    void Buy();
    bool IsUnlocked() const;
    std::string_view StateName() const;

    Ref<Image> m_icon;
    Ref<Image> m_lockedImage;
    Ref<Text> m_price;
    Ref<Button> m_mainButton;
    Ref<Button> m_videoRewardButton;
    Ref<typename Shop::StatePlayer> m_animator;
    std::shared_ptr<Template> m_vfx;
    Ref<SceneObject> m_vfxParent;
    std::string m_priceFormat; // a localisation key; without one, the price follows a "$"

    std::shared_ptr<Item> m_data;
};

} // namespace pw
