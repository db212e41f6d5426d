#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"

#include <optional>

namespace pw {

/// The player's coins. The balance lives on the device, and reaches the disk with the next save.
class SimpleBank : public MonoSingleton<SimpleBank> {
public:
    static constexpr const char* EARNED_EVENT = "currency_earned";
    static constexpr const char* PURCHASE_EVENT = "purchase";
    static constexpr const char* OVERRIDE_EVENT = "override";

    /// Carries the new balance.
    PW_EVENT(MoneyValueChanged, SendMoneyValueChanged, std::int64_t);

    static void SendBankAnalyticsEvent(const std::string& eventType, int money, int total,
                                       const std::string& context = {}, const std::string& rewardType = {});

    std::int64_t Money() const { return m_money; }
    bool CanAfford(std::int64_t cost) const { return m_money >= cost; }

    /// Any amount goes. Only a gain with a context is reported to analytics.
    void AddMoney(std::int64_t money, const std::optional<std::string>& context = {},
                  const std::string& rewardType = {});
    /// False, with nothing changed, when the balance does not cover the cost.
    bool Purchase(std::int64_t cost);
    void OverrideMoney(std::int64_t money);

private:
    void Init() override;
    void Store() const;

    std::int64_t m_money = 0;
};

} // namespace pw
