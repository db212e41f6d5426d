#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

class Button;
class Text;

/// Offers the needle's best multiplier once more to a player who was about to pass it up. It takes one answer, and
/// closes.
class QuickTimeEventRewardPopup : public PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpQTEReward";

    static void Describe(Fields<QuickTimeEventRewardPopup>& fields);

    /// The miss-out button shows after `delay` seconds of real time.
    /// The claim button's text for a sum.
    static std::string ClaimText(float sum);
    void Config(std::int64_t earning, int multiplier, std::span<const int> multipliers, float delay,
                Callback<> claimedClicked, Callback<> missOutClicked);
    void OnClaimedClicked() { Answer(m_claimedClicked); }
    void OnMissOutClicked() { Answer(m_missOutClicked); }

private:
    static constexpr const char* LOCALISATION_QTE_POP_UP_KEY = "QteRewardPopUp.Body";

    void OnStart() override;
    /// The back key misses out, once that answer is offered.
    void OnHardBackPressed() override;
    Routine ShowMissOut(float delay);
    void Answer(Callback<>& answer);

    std::string m_textFormat;
    std::vector<Ref<Text>> m_spinnerText;
    Ref<Text> m_claimButtonText;
    Ref<Text> m_missOutButtonText;
    Ref<Text> m_bodyText;
    Ref<Button> m_claimButton;
    Ref<Button> m_missOutButton;

    Callback<> m_claimedClicked;
    Callback<> m_missOutClicked;
    bool m_answered = false;
};

} // namespace pw
