#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Button;
class Template;
class Text;
class UIAnimator;

/// Sells the next level of one upgrade for coins, or for a video to a player who keeps finding it too dear.
class UpgradeButton : public Component {
public:
    enum class CostType { MONEY, VIDEO };

    static void Describe(Fields<UpgradeButton>& fields);

    void OnPressed();
    void PlayPressAnim();

private:
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;
    static constexpr const char* OFFER_PREFIX = "upgrade_";

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void OnGameStarted();

    void TryOfferVideo();
    void OfferVideo();
    void BuyWithCoins();
    void BuyWithVideo();
    bool WinsFreeUpgrade() const;

    void Refresh();
    void RefreshHint();
    void ShowHint(bool shown);
    void ShowMax();
    void ShowDefaultState() { Play(IsAffordable() ? "Default" : "Disabled"); }
    void Play(std::string_view animation, Callback<> onFinished = {});
    void ShowPressEffect();
    bool IsAffordable() const;

    std::string m_type; // the upgrade's name
    std::string m_levelString = "Level {0}";
    std::string m_costValueFormat;
    Ref<Text> m_cost;
    Ref<Button> m_button;
    // The rest are optional.
    Ref<Text> m_level;
    Ref<Text> m_name;
    Ref<Text> m_value;
    Ref<SceneObject> m_FTUEUpgradeArrow;
    Ref<SceneObject> m_uiBlocker;
    Ref<UIAnimator> m_uiAnimator;
    std::shared_ptr<Template> m_onPressVFX;

    CostType m_costType = CostType::MONEY;
    bool m_started = false;
};

} // namespace pw
