#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class Text;
struct CosmeticData;

/// Steps through the cosmetics that the player owns. It hides itself while there is only one.
class CosmeticButton : public Component {
public:
    static void Describe(Fields<CosmeticButton>& fields);

    void OnCosmticButtonPressed();

private:
    static constexpr int MIN_NUM_UNLOCKS = 1;

    void OnStart() override;
    void Refresh();

    Ref<Image> m_cosmeticIcon;
    Ref<Text> m_cosmeticLabel; // optional
    Ref<Text> m_unlockNumDisplay;
    bool m_displayNextItem = true; // the icon shows what a press would equip

    std::shared_ptr<CosmeticData> m_activeCosmeticData;
};

} // namespace pw
