#pragma once

#include "game/common/Minigame.h"
#include "game/minigames/citymap/ActiveTransforms.h"

namespace pw {

class Camera;
class CopCarManager;
class CrimeManager;
class DragCamera;
class MoneyManager;
class ZoneManager;
struct CityMapSceneSettings;

/// The root of the city map: it wires the element managers together, switches to the map's camera and light, zooms
/// out over the city as the visit begins, and counts the visit.
class CityMapMinigame : public Minigame {
public:
    static constexpr float CAMERA_ZOOM_TIME = 1; // seconds
    static constexpr float ZOOM_AMOUNT = 5;      // orthographic size as the zoom begins
    static constexpr float RADIO_WAIT_TIME = 5;  // seconds

    static void Describe(Fields<CityMapMinigame>& fields);

    void StartMinigame() override;

    Ref<MoneyManager> GetMoneyManager() const { return m_moneyManager; }
    Ref<ZoneManager> GetZoneManager() const { return m_zoneManager; }
    Ref<DragCamera> GetDragCamera() const { return m_dragCamera; }
    Ref<CrimeManager> GetCrimeManager() const { return m_crimeManager; }
    Ref<CopCarManager> GetCopCarManager() const { return m_copCarManager; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LeavingCityMap() { StopAllRoutines(); }
    Routine ZoomOut();
    Routine PoliceRadio();

    Ref<Camera> m_minigameCamera;
    std::shared_ptr<CityMapSceneSettings> m_settings;
    Ref<DragCamera> m_dragCamera;
    Ref<CopCarManager> m_copCarManager;
    Ref<CrimeManager> m_crimeManager;
    Ref<MoneyManager> m_moneyManager;
    Ref<ZoneManager> m_zoneManager;
    ActiveTransforms m_activeTransforms;
};

} // namespace pw
