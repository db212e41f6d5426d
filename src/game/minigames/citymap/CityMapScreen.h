#pragma once

#include "game/common/screens/SmallScreens.h"

namespace pw {

/// The screen over the city map: the money counter that collected coins fly to, and the way back to the road.
class CityMapScreen : public GameScreen {
public:
    static void Describe(Fields<CityMapScreen>& fields);

    /// Tells the map's piles where the counter is.
    void UpdateMoneyUIPosition();
    void Exit();

private:
    void OnStart() override;

    Ref<SceneObject> m_money;
    bool m_exited = false;
};

} // namespace pw
