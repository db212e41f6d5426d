/*
 * Runs one upgrade's button, whose m_type is the key both for UpgradeManager and for the saved
 * counters. OnStart counts this sight of the button as affordable or not and may switch m_costType
 * to VIDEO, which then decides how a press is paid. Both ways of buying raise the level through
 * the manager and end in Refresh, which redraws the texts, the hint and the button's state from
 * the manager and the bank. Refresh also runs when the money changes, so it must cope with being
 * called at any moment.
 */
#include "game/rewards/features/upgrades/UpgradeButton.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/UseStatsManager.h"
#include "core/scene/CoroutineHelper.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/features/upgrades/UpgradeManager.h"
#include "kit/offers/InGameRVOfferedAnalyticsButton.h"

namespace pw {
namespace {

UpgradeManager& Upgrades() {
    return *UpgradeManager::Instance();
}

void WriteIfPresent(Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The effect is passed by value because the coroutine outlives the caller's frame. It is tested
// after the wait, since something else may have destroyed it by then.
Routine RemoveEffectAfter(Ref<SceneObject> effect, float seconds) {
    co_await Seconds(seconds);
    if (effect) {
        effect->Destroy();
    }
}

} // namespace

PW_REGISTER(UpgradeButton);

void UpgradeButton::Describe(Fields<UpgradeButton>& fields) {
    fields.Add("type", &UpgradeButton::m_type);
    fields.Add("levelString", &UpgradeButton::m_levelString);
    fields.Add("costValueFormat", &UpgradeButton::m_costValueFormat);
    fields.Add("cost", &UpgradeButton::m_cost);
    fields.Add("button", &UpgradeButton::m_button);
    fields.Add("level", &UpgradeButton::m_level);
    fields.Add("name", &UpgradeButton::m_name);
    fields.Add("value", &UpgradeButton::m_value);
    fields.Add("FTUEUpgradeArrow", &UpgradeButton::m_FTUEUpgradeArrow);
    fields.Add("uiBlocker", &UpgradeButton::m_uiBlocker);
    fields.Add("uiAnimator", &UpgradeButton::m_uiAnimator);
    fields.Add("onPressVFX", &UpgradeButton::m_onPressVFX);
    fields.Action("OnPressed", &UpgradeButton::OnPressed);
    fields.Action("PlayPressAnim", &UpgradeButton::PlayPressAnim);
}

void UpgradeButton::OnCreate() {
    SimpleBank::MoneyValueChanged.Add(this, &UpgradeButton::Refresh);
    GameplayEvents::GameStarted.Add(this, &UpgradeButton::OnGameStarted);
}

void UpgradeButton::OnStart() {
    WriteIfPresent(m_name, Upgrades().GetName(m_type));
    if (const int order = Upgrades().GetOrder(m_type); order >= 0) {
        Object().SetSiblingIndex(order);
    }
    m_levelString = Upgrades().Localised(m_levelString);
    // Counts the starts at which the player could have bought. RefreshHint compares this count
    // with its patience, and a purchase with coins sets it back to 0.
    if (IsAffordable()) {
        Brelvo::IncrementAndSetInt(BucketGameplaySubmodule::UPGRADE_AFFORD_COST, 0, m_type);
    }
    if (!Upgrades().GetCostAdLocation(m_type).empty()) {
        TryOfferVideo();
    }
    // Refresh does nothing until this is set. It comes after the video offer, so that the first
    // Refresh already knows the cost type.
    m_started = true;
    Refresh();
}

void UpgradeButton::OnGameStarted() {
    // An offer that was ignored until the game started loses its count, so the player must meet
    // the target again. A persisting ad keeps the count and can be offered at the next start.
    if (m_costType == CostType::VIDEO && !Upgrades().GetAdPersists(m_type)) {
        Brelvo::SetInt(BucketGameplaySubmodule::UPGRADE_UNAFFORD_COST, 0, m_type);
    }
}

void UpgradeButton::TryOfferVideo() {
    // Returns before the counter is touched, so sightings in the first games of a boot do not
    // count towards the offer.
    if (Ruzevore::Core()->GetUseStats()->GetNumberOfPlaysThisBoot() <
        Upgrades().GetGamesPlayedThisBootForVideoReward(m_type)) {
        return;
    }
    // Being able to pay breaks the run, so the target is met only by sightings with no affordable
    // one between them.
    if (IsAffordable()) {
        Brelvo::SetInt(BucketGameplaySubmodule::UPGRADE_UNAFFORD_COST, 0, m_type);
        return;
    }
    const int sightings = Brelvo::IncrementAndSetInt(BucketGameplaySubmodule::UPGRADE_UNAFFORD_COST, 0, m_type);
    // A negative target turns the offer off, and 0 makes it at the first unaffordable sight.
    if (const int needed = Upgrades().GetCantAffordVideoRewardTarget(m_type); needed >= 0 && sightings >= needed) {
        OfferVideo();
    }
}

void UpgradeButton::OfferVideo() {
    if (Upgrades().IsAtLevelCap(m_type)) {
        return;
    }
    Play("VideoReward");
    m_costType = CostType::VIDEO;
    // Refresh disables the button when the coins are short, which is just when a video is offered,
    // so it has to be enabled again here.
    m_button->SetInteractable(true);
    Object().GetOrAddComponent<InGameRVOfferedAnalyticsButton>()->SetOfferReward(OFFER_PREFIX + m_type);
}

void UpgradeButton::OnPressed() {
    if (m_costType == CostType::VIDEO) {
        Brelvo::ShowRewardAd(Upgrades().GetCostAdLocation(m_type), {this, &UpgradeButton::BuyWithVideo},
                             {this, &UpgradeButton::Refresh});
    } else {
        BuyWithCoins();
    }
}

void UpgradeButton::BuyWithCoins() {
    // The cap is tested first, so that no coins are taken for a level that can't be bought.
    if (Upgrades().IsAtLevelCap(m_type) || !SimpleBank::Instance()->Purchase(Upgrades().GetCost(m_type))) {
        m_button->SetInteractable(false);
        return;
    }
    Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().UpgradeButton);
    // The counters and the purchased flag are written before Refresh, because RefreshHint reads
    // them to decide on the arrow.
    Brelvo::SetInt(BucketGameplaySubmodule::UPGRADE_AFFORD_COST, 0, m_type);
    ShowPressEffect();
    Upgrades().Upgrade(m_type, false);
    Brelvo::SetInt(BucketGameplaySubmodule::UPGRADE_UNAFFORD_COST, 0, m_type);
    Brelvo::SetBool(BucketGameplaySubmodule::UPGRADE_PURCHASED, true, m_type);
    Refresh();
    if (WinsFreeUpgrade()) {
        OfferVideo();
    }
}

bool UpgradeButton::WinsFreeUpgrade() const {
    // Called after the upgrade, so this asks about the price of the next level. The prize is a
    // video offer, not a free level. A chance of 25 out of 100 wins about one draw in four, and 0
    // never wins.
    return !IsAffordable() && Upgrades().GetFreeUpgradeAfterUpgrading(m_type) &&
           Random::Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE) <
               Upgrades().GetFreeUpgradeAfterUpgradingChance(m_type) &&
           !Upgrades().GetCostAdLocation(m_type).empty();
}

void UpgradeButton::BuyWithVideo() {
    if (const auto offer = GetComponent<InGameRVOfferedAnalyticsButton>()) {
        offer->Destroy();
    }
    Brelvo::SetInt(BucketGameplaySubmodule::UPGRADE_UNAFFORD_COST, 0, m_type);
    Upgrades().Upgrade(m_type, true);
    // Has to precede Refresh, which leaves the button's state and animation alone while the cost
    // type is VIDEO.
    m_costType = CostType::MONEY;
    Refresh();
    ShowPressEffect();
}

void UpgradeButton::Refresh() {
    // OnEnable and the money event can come before OnStart has localised the level string.
    if (!m_started) {
        return;
    }
    // Levels are stored from 0 and shown from 1, so a stored level of 0 reads "Level 1" with the
    // default text.
    WriteIfPresent(m_level, FormatText(m_levelString, Upgrades().GetLevel(m_type) + 1));
    m_cost->SetText(Upgrades().GetCostFormatted(m_type, UpgradeManager::CURRENT_LEVEL,
                                                m_costValueFormat.empty() ? "#,##0" : m_costValueFormat));
    WriteIfPresent(m_value, Upgrades().GetValueFormatted(m_type));
    if (m_FTUEUpgradeArrow) {
        RefreshHint();
    }
    // The cap comes last and wins, because ShowMax overwrites the level and cost texts set above.
    // Below the cap, a button that offers a video keeps the look and the enabled state that
    // OfferVideo gave it.
    if (Upgrades().IsAtLevelCap(m_type)) {
        ShowMax();
    } else if (m_costType == CostType::MONEY) {
        m_button->SetInteractable(IsAffordable());
        ShowDefaultState();
    }
}

/// The arrow points at a first purchase, and at one that the player keeps passing by.
void UpgradeButton::RefreshHint() {
    // With a patience of 3, counts of 0 to 2 show the arrow only to a player who has never bought
    // this upgrade with coins. From 3 on it shows regardless, unless a video is on offer, when it
    // stays as it was. A patience of -1 never reaches that second stage.
    const int patience = Upgrades().GetAttemptsWhilstAvailableBeforeUpgradeHint(m_type);
    if (Upgrades().IsAtLevelCap(m_type) || !IsAffordable()) {
        ShowHint(false);
    } else if (patience == -1 || Brelvo::GetInt(BucketGameplaySubmodule::UPGRADE_AFFORD_COST, 0, m_type) < patience) {
        ShowHint(!Brelvo::GetBool(BucketGameplaySubmodule::UPGRADE_PURCHASED, false, m_type));
    } else if (m_costType == CostType::MONEY) {
        ShowHint(true);
    }
}

void UpgradeButton::ShowHint(bool shown) {
    m_FTUEUpgradeArrow->SetActive(shown);
    // The manager must know this hint before it is asked about all of them. The blocker appears
    // only when every registered upgrade is hinted, so a single one without a hint keeps it
    // hidden.
    Upgrades().SetUpgradeHintActive(m_type, shown);
    if (m_uiBlocker && Upgrades().GetForceUpdateOnHint(m_type)) {
        m_uiBlocker->SetActive(Upgrades().AreAllHintsActive());
    }
}

void UpgradeButton::ShowMax() {
    const std::string max = Brelvo::GetLocalisedText(LocalisationKeys::UpgradeButtons_Max);
    WriteIfPresent(m_level, max);
    m_cost->SetText(max);
    m_button->SetInteractable(false);
    Play("Max");
}

void UpgradeButton::PlayPressAnim() {
    Play("Press", {this, &UpgradeButton::ShowDefaultState});
}

void UpgradeButton::Play(std::string_view animation, Callback<> onFinished) {
    // Without an animator onFinished is dropped, not called, so nothing essential may depend on
    // it.
    if (m_uiAnimator) {
        m_uiAnimator->PlayAnimation(animation, std::move(onFinished));
    }
}

void UpgradeButton::ShowPressEffect() {
    if (m_onPressVFX) {
        CoroutineHelper::Run(RemoveEffectAfter(Instantiate(m_onPressVFX, Object()), VFX_PRESS_SPAWN_TIME));
    }
}

bool UpgradeButton::IsAffordable() const {
    // Looks at the price alone and ignores the level cap, which callers have to test for
    // themselves where it matters.
    return SimpleBank::Instance()->CanAfford(Upgrades().GetCost(m_type));
}

} // namespace pw
