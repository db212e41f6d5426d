#pragma once

#include "engine/scene/Component.h"

namespace pw {

class CityMapMinigame;
class DragCamera;
class Money;
class MoneyManager;
class ZoneManager;

/// The map's money lesson: after the zoom-out it takes the camera to the nearest pile and shows the hand until the
/// player banks it.
class MapFTUE : public Component {
public:
    static void Describe(Fields<MapFTUE>& fields);

    void OnCollectPressed();
    bool IsTeaching() const { return m_money != nullptr; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    Routine Begin();
    void TransitionFinished();
    void ShowHand();

    Ref<SceneObject> m_inputBlocker;
    Ref<SceneObject> m_fade;
    Ref<SceneObject> m_hand;
    Ref<CityMapMinigame> m_cityMapMinigame;
    Ref<MoneyManager> m_moneyManager;
    Ref<ZoneManager> m_zoneManager;
    Ref<DragCamera> m_camera;
    Ref<Money> m_money;
};

} // namespace pw
