/*
 * Drives one item's card: `Config` hands it an item, and `UpdateButton` then derives everything
 * visible from the catalogue's current answers. The card keeps no state of its own about ownership
 * or money, so it refreshes whenever the coin balance or the equipped items change. A press takes
 * one of three paths: toggling an owned item, showing a reward video, or paying coins. The last
 * two both end in the catalogue's `ItemPurchased`, which unlocks and equips without charging.
 */
#include "game/rewards/shop/common/ShopItemButton.h"

#include "core/Brelvo.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "game/rewards/shop/common/ShopSound.h"
#include "game/rewards/shop/kit/KitShopManager.h"
#include "kit/AnimatorHelper.h"

#include <fmt/format.h>

namespace pw {

namespace {

constexpr std::string_view ANIM_EQUIPPED = "Equipped";
constexpr std::string_view ANIM_EQUIP = "Equip";
constexpr std::string_view ANIM_PURCHASE = "Purchase";
constexpr std::string_view ANIM_RVLOCKED = "RVLocked";
constexpr std::string_view ANIM_CANTAFFORD = "CantAfford";
constexpr std::string_view ANIM_PROGRESSREWARD = "ProgressReward";
constexpr std::string_view ANIM_HIGHLIGHTEDAVAILABLE = "HighlightedAvailable";

} // namespace

template <class Shop>
void ShopItemButton<Shop>::Describe(Fields<ShopItemButton>& fields) {
    fields.Add("icon", &ShopItemButton::m_icon);
    fields.Add("lockedImage", &ShopItemButton::m_lockedImage);
    fields.Add("price", &ShopItemButton::m_price);
    fields.Add("mainButton", &ShopItemButton::m_mainButton);
    fields.Add("videoRewardButton", &ShopItemButton::m_videoRewardButton);
    fields.Add("animator", &ShopItemButton::m_animator);
    fields.Add("vfx", &ShopItemButton::m_vfx);
    fields.Add("vfxParent", &ShopItemButton::m_vfxParent);
    if constexpr (std::same_as<Shop, KitShop>) {
        fields.Add("priceFormat", &ShopItemButton::m_priceFormat);
    }
    fields.Action("OnButtonPressed", &ShopItemButton::OnButtonPressed);
}

template <class Shop>
void ShopItemButton<Shop>::OnEnable() {
    SimpleBank::MoneyValueChanged.Add(this, &ShopItemButton::UpdateButton);
    Shop::Events::ItemEquipped.Add(this, &ShopItemButton::UpdateButton);
    // Catches up with changes that were raised while the button was disabled and not listening.
    UpdateButton();
}

template <class Shop>
void ShopItemButton<Shop>::OnDisable() {
    SimpleBank::MoneyValueChanged.RemoveAll(this);
    Shop::Events::ItemEquipped.RemoveAll(this);
}

template <class Shop>
void ShopItemButton<Shop>::Config(std::shared_ptr<Item> data) {
    m_data = std::move(data);
    Object().SetName(m_data->clientID);
    m_icon->SetSprite(Picture());
    // Without a format, a price of 500 reads "$500".
    m_price->SetText(m_priceFormat.empty() ? "$" + std::to_string(m_data->price)
                                           : Brelvo::GetLocalisedText(m_priceFormat, m_data->price));
    UpdateButton();
    // Counted here and not in `UpdateButton`, which runs again at every change of money or
    // equipment and would count the same offer many times.
    if (!IsUnlocked() && m_data->isRewardVideo) {
        Brelvo::IncreaseRewardAdOfferedCount();
    }
}

template <class Shop>
bool ShopItemButton<Shop>::IsUnlocked() const {
    return Shop::Manager::Instance()->HasUnlocked(m_data->category, m_data->clientID);
}

template <class Shop>
void ShopItemButton<Shop>::UpdateButton() {
    // `OnEnable` can run before `Config` has supplied an item.
    if (!m_data) {
        return;
    }
    const auto& catalogue = *Shop::Manager::Instance();
    const bool locked = !IsUnlocked();
    // A multi-equip item stays on offer even when it costs more than the player has; `Buy` then
    // gives nothing unless `Purchase` succeeds. A progress reward is never on offer, whatever its
    // price.
    const bool isOnOffer = !catalogue.IsProgressReward(*m_data) &&
                           (catalogue.CanAfford(m_data->clientID) || catalogue.IsItemMultiEquip(*m_data));
    // An owned item can be pressed whatever the balance, since equipping is free.
    m_mainButton->SetInteractable(!locked || isOnOffer);
    m_videoRewardButton->SetInteractable(isOnOffer);
    // The video button and the price exclude each other: a locked video item shows the first, a
    // locked coin item the second, and an owned item neither.
    m_videoRewardButton->Object().SetActive(locked && m_data->isRewardVideo);
    m_price->Object().SetActive(locked && !m_data->isRewardVideo);
    m_lockedImage->Object().SetActive(locked);
    // Fetched anew each time, because the event that led here may have been a change of paint,
    // which alters the picture of a body.
    m_icon->SetSprite(Picture());
    Shop::Play(*m_animator, StateName());
}

template <class Shop>
std::shared_ptr<Sprite> ShopItemButton<Shop>::Picture() const {
    // The test is made at compile time because the kit's categories are asset pointers, which
    // cannot be compared with a `CarPartCategory`.
    if constexpr (std::same_as<Shop, CarShop>) {
        constexpr std::string_view PAINT_PREFIX = "Paint";
        const auto paint = m_data->category == CarPartCategory::BODIES
                               ? Shop::Manager::Instance()->GetEquippedItem(CarPartCategory::PAINT)
                               : nullptr;
        if (paint && paint->clientID.starts_with(PAINT_PREFIX)) {
            // A body "Van" under a paint "PaintRed" gives "Sprites/Shop/VanInRed". If no such
            // sprite loads, the item's own display image is used.
            const std::string path =
                fmt::format("Sprites/Shop/{}In{}", m_data->clientID, paint->clientID.substr(PAINT_PREFIX.size()));
            if (auto painted = Resources::Load<Sprite>(path)) {
                return painted;
            }
        }
    }
    return m_data->displayImage;
}

template <class Shop>
std::string_view ShopItemButton<Shop>::StateName() const {
    // The order of the tests matters. Ownership comes first, so an earned progress reward shows as
    // equipped or equippable; the progress test precedes the price, which has no meaning for such
    // an item. A video item passes `CanAfford` with its default argument, and so reaches the last
    // line even with no coins.
    const auto& catalogue = *Shop::Manager::Instance();
    if (IsUnlocked()) {
        return catalogue.IsEquipped(*m_data) ? ANIM_EQUIPPED : ANIM_EQUIP;
    }
    if (catalogue.IsProgressReward(*m_data)) {
        return ANIM_PROGRESSREWARD;
    }
    if (!catalogue.CanAfford(m_data->clientID)) {
        return ANIM_CANTAFFORD;
    }
    return m_data->isRewardVideo ? ANIM_RVLOCKED : ANIM_HIGHLIGHTEDAVAILABLE;
}

template <class Shop>
void ShopItemButton<Shop>::OnButtonPressed() {
    if (IsUnlocked()) {
        PlayShopSound<Shop>(AudioPlayer::Sounds::MENU_CHANGE_PARTS);
        ShowVFX();
        Shop::Manager::Instance()->ToggleEquipped(*m_data);
    } else if (m_data->isRewardVideo) {
        // The callback shares ownership of the item, so it unlocks the one that was offered even
        // if the button has since been destroyed or given another.
        Brelvo::ShowRewardAd(ObjectCustomisationAdLocations::UNLOCK_ITEM,
                             [item = m_data, button = Ref<ShopItemButton>(this)] { AdSuccess(*item, button); });
    } else {
        Buy();
    }
}

template <class Shop>
void ShopItemButton<Shop>::Buy() {
    PlayShopSound<Shop>(AudioPlayer::Sounds::MENU_PURCHASE);
    // The coins must be taken first, as `ItemPurchased` gives the item without looking at the
    // balance. When the purchase is refused, only the sound has played.
    if (SimpleBank::Instance()->Purchase(m_data->price)) {
        ShowVFX();
        Shop::Play(*m_animator, ANIM_PURCHASE);
        Shop::Manager::Instance()->ItemPurchased(*m_data);
    }
}

template <class Shop>
void ShopItemButton<Shop>::AdSuccess(const Item& item, const Ref<ShopItemButton>& button) {
    // Static, so that nothing here depends on a living button; only the effect needs one.
    PlayShopSound<Shop>(AudioPlayer::Sounds::MENU_PURCHASE);
    if (button) {
        button->ShowVFX();
    }
    Shop::Manager::Instance()->ItemPurchased(item);
}

template <class Shop>
void ShopItemButton<Shop>::ShowVFX() {
    Instantiate(m_vfx, m_vfxParent);
}

// The member templates are defined in this file, so another shop needs its own line here to link.
template class ShopItemButton<CarShop>;
template class ShopItemButton<KitShop>;

} // namespace pw
