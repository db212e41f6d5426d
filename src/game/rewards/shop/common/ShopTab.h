/*
 * Declares a tab that holds its category and shows whether it is selected. The screen that creates
 * it calls `Config` once, and from then on tells it when to change its look.
 */
#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Button;
class Image;
template <class Shop>
class ShopScreen;

/// The tab of one category. It stands beside its Button, and takes the name of its category.
template <class Shop>
class ShopTab : public Component {
public:
    using CategoryData = Shop::CategoryData;

    static void Describe(Fields<ShopTab>& fields);

    void Config(ShopScreen<Shop>& screen, std::shared_ptr<CategoryData> categoryData);
    void TabClicked();
    // Only plays the animation; the record of which tab is selected is kept by the screen.
    void SetSelected() { Shop::Play(*m_animator, ANIM_SELECTED); }
    void SetDeselected() { Shop::Play(*m_animator, ANIM_NORMAL); }

    const std::shared_ptr<CategoryData>& GetCategoryData() const { return m_categoryData; }
    // Empty until `OnCreate` has looked the Button up.
    Ref<Button> GetButton() const { return m_button; }

private:
    static constexpr std::string_view ANIM_NORMAL = "Normal";
    static constexpr std::string_view ANIM_SELECTED = "Selected";

    void OnCreate() override;

    Ref<Image> m_displayImage;
    Ref<typename Shop::StatePlayer> m_animator;

    Ref<Button> m_button;
    // Set by `Config`, and used to report clicks.
    Ref<ShopScreen<Shop>> m_screen;
    std::shared_ptr<CategoryData> m_categoryData;
};

} // namespace pw
