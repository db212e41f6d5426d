/*
 * Holds the balance in memory and writes it to the save on every change. Each change sends its
 * event last, so a listener that reads the bank finds the new balance already stored.
 */
#include "game/rewards/coins/SimpleBank.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "engine/fields/Fields.h"
#include "game/rewards/RewardAnalytics.h"

namespace pw {

PW_REGISTER(SimpleBank);

void SimpleBank::Init() {
    m_money = Brelvo::GetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 0);
    // Listeners that subscribed before the saved balance was loaded get it here.
    SendMoneyValueChanged(m_money);
}

void SimpleBank::AddMoney(std::int64_t money, const std::optional<std::string>& context,
                          const std::string& rewardType) {
    m_money += money;
    Store();
    // Losses and gains without a context still change the balance, but are not reported.
    if (money > 0 && context) {
        SendBankAnalyticsEvent(EARNED_EVENT, static_cast<int>(money), static_cast<int>(m_money), *context, rewardType);
    }
    SendMoneyValueChanged(m_money);
}

bool SimpleBank::Purchase(std::int64_t cost) {
    if (!CanAfford(cost)) {
        return false;
    }
    m_money -= cost;
    // The cost is sent as a negative amount: paying 30 out of 100 reports -30 and a total of 70.
    SendBankAnalyticsEvent(PURCHASE_EVENT, static_cast<int>(-cost), static_cast<int>(m_money));
    Store();
    SendMoneyValueChanged(m_money);
    return true;
}

void SimpleBank::OverrideMoney(std::int64_t money) {
    m_money = money;
    // There is no difference to report, so the new balance serves as both amount and total.
    SendBankAnalyticsEvent(OVERRIDE_EVENT, static_cast<int>(money), static_cast<int>(money));
    Store();
    SendMoneyValueChanged(m_money);
}

void SimpleBank::Store() const {
    Brelvo::SetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, m_money);
}

void SimpleBank::SendBankAnalyticsEvent(const std::string& eventType, int money, int total, const std::string& context,
                                        const std::string& rewardType) {
    const auto& progress = *Ruzevore::GameCore()->ProgressManager();
    SendGenericEvent(eventType, {.ints = {progress.GetCurrentLevel(), progress.GetCurrentStage(), money, total},
                                 .strings = {context, rewardType}});
}

} // namespace pw
