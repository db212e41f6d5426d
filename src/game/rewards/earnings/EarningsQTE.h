#pragma once

#include "engine/scene/Component.h"
#include "settings/rewards/EarningsQTESettings.h"

namespace pw {

class Button;
class Text;

/// A needle that swings over a row of multipliers. A video earns the one that it stops on; collecting takes the plain
/// sum. It pays nothing itself, and reports the player's choice once.
class EarningsQTE : public Component {
public:
    /// The sum earned, and the multiplier, which is 0 for a plain collect.
    using Finished = Callback<std::int64_t, int>;

    static void Describe(Fields<EarningsQTE>& fields);

    void Config(std::int64_t earnings, const GameSettings::EarningsQTESettings& settings, Finished finished);
    /// Leaves the video's location and the pop-up's rules as they were.
    void Config(std::int64_t earnings, float needleSpeed, std::vector<int> mults, float collectDelay,
                Finished finished);
    void UpdateEarnings(std::int64_t amount);

    void OnRVPressed();
    void OnCollectPressed();

    /// -1 until the player has chosen.
    int GetSelectedMult() const { return m_selectedMult; }
    /// The whole seconds before the collect button shows.
    float GetDelay() const { return m_delay; }

private:
    static constexpr float PING_PONG_MAX = 1;
    static constexpr float MIN_ANGLE = -70;
    static constexpr float MAX_ANGLE = 70;
    static constexpr std::int64_t DEFAULT_POP_UP_SHOW_VALUE = 1;

    void OnUpdate() override;

    Routine ShowCollectButton(float delay);
    void SetButtonsInteractable(bool interactable);
    void OnVideoWatched();
    void OnVideoFailed();
    bool IsPopUpDue() const;
    void ShowPopUp();
    void Finish(std::int64_t earnings, int multiplier);

    /// Among the labels that have a multiplier; -1 when there are none.
    int NearestLabel() const;
    int MultiplierUnderNeedle() const;

    std::vector<Ref<Text>> m_multiTexts;
    Ref<Text> m_RVButtonText;
    Ref<Text> m_collectButtonText;
    Ref<SceneObject> m_needle;
    Ref<SceneObject> m_needleTip;
    Ref<Button> m_rvButton;
    Ref<Button> m_collectButton;
    // Localisation keys; without one, a number is shown bare.
    std::string m_rvButtonFormat;
    std::string m_multTextFormat;

    Finished m_finishedCallBack;
    std::int64_t m_earnings = 0;
    std::vector<int> m_mults;
    std::string m_adLocation;
    float m_needleSpeed = 0;
    float m_delay = 0;
    int m_maxMulti = 0; // the index of the middle label
    int m_qtePopupEveryXTry = 0;
    int m_selectedMult = -1;
    bool m_moveNeedle = true;
    bool m_popUpShown = false;
};

} // namespace pw
