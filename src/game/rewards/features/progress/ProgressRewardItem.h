#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class PopUpProgressReward;
class Text;
class UIAnimator;
struct CosmeticData;

/// The cosmetic's picture and bar in the progress pop-up. It plays the fill, and saves where that ends.
class ProgressRewardItem : public Component {
public:
    static void Describe(Fields<ProgressRewardItem>& fields);

    void Config(int levelForOverride, PopUpProgressReward& popUp);
    /// None when there is nothing left to offer.
    const std::shared_ptr<CosmeticData>& GetUnlockData() const { return m_cosmeticData; }
    void UpdateDisplay(float percent);

private:
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    Routine Fill(int levelForOverride);
    void FinishFill();
    void Celebrate();

    Ref<Image> m_displayImage; // optional
    /// Covers the picture, and empties as the bar fills.
    Ref<Image> m_fillImageDisplay;
    Ref<Image> m_fillImageBar; // optional
    Ref<Text> m_progressDisplayText;
    Ref<UIAnimator> m_uiAnimator; // optional
    std::string m_percentageFormat = "{0}%";

    Ref<PopUpProgressReward> m_progressRewardPopup;
    std::shared_ptr<CosmeticData> m_cosmeticData;
    float m_currentProgress = 0;
};

} // namespace pw
