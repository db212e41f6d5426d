#pragma once

#include "game/minigames/citymap/CityMapManager.h"
#include "game/minigames/citymap/Money.h"

namespace pw {

class DragCamera;
class MoneyAnalytics;

/// Lays out the cash that gathered while the player was away as piles on the map, banks a pile when it is tapped, and
/// keeps what is left for the next visit.
class MoneyManager : public CityMapManager<Money> {
public:
    static constexpr float DELAY = 2.5f; // seconds from a pickup to the pile going back

    static void Describe(Fields<MoneyManager>& fields);

    /// The cash that waits on the map now: never more than a share of one level's earnings.
    static int GetCashAvailable();

    void OnCollect(Money& pile);
    void TransitionToClosestMoney();
    int Split() const { return m_split; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    Routine PlacePiles();
    void LeavingCityMap();

    Ref<DragCamera> m_camera;
    Ref<MoneyAnalytics> m_moneyAnalytics;
    int m_split = 0;
    std::vector<Ref<Money>> m_paidPiles; // banked, and waiting to go back
    bool m_left = false;
};

} // namespace pw
