#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

class Image;
class Text;
struct CosmeticData;

/// Shows off a cosmetic that has been won.
class PopUpCosmeticUnlock : public PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";

    static void Describe(Fields<PopUpCosmeticUnlock>& fields);

    /// The callback belongs to the automatic close; the button does not call it.
    void Config(std::shared_ptr<CosmeticData> unlockData, Callback<> closeCallback, bool autoClose, bool awardOnClose);
    void OnCloseButtonPressed();
    bool AllowHardBackButtonPress() const override { return false; }

private:
    static constexpr float CLOSED_DELAY = 2.0f;

    Routine CloseSoon();
    void AwardIfAsked();

    Ref<Image> m_displayImage;
    Ref<Text> m_displayName; // optional

    Callback<> m_closeCallback;
    bool m_autoAwardUnlock = false;
    std::shared_ptr<CosmeticData> m_unlockData;
};

} // namespace pw
