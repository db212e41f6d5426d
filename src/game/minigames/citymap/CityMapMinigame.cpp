/*
 * Runs a visit to the city map from setup to teardown. OnCreate gives four managers the same
 * settings and joins them to one registry, so that each can place its elements clear of the
 * others'. OnStart switches the cameras, reports the start, launches the zoom and the radio call,
 * and saves the visit count. Leaving the map stops the routines, while OnDestroy puts the main
 * camera and the skyline back.
 */
#include "game/minigames/citymap/CityMapMinigame.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/minigames/citymap/CityMapSceneSettings.h"
#include "game/minigames/citymap/CityMapSounds.h"
#include "game/minigames/citymap/CopCarManager.h"
#include "game/minigames/citymap/CrimeManager.h"
#include "game/minigames/citymap/DragCamera.h"
#include "game/minigames/citymap/MoneyManager.h"
#include "game/minigames/citymap/ZoneManager.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/themes/SceneLighting.h"

namespace pw {

PW_REGISTER(CityMapMinigame);

void CityMapMinigame::Describe(Fields<CityMapMinigame>& fields) {
    fields.Inherit<Minigame>();
    fields.Add("minigameCamera", &CityMapMinigame::m_minigameCamera);
    fields.Add("settings", &CityMapMinigame::m_settings);
    fields.Add("dragCamera", &CityMapMinigame::m_dragCamera);
    fields.Add("copCarManager", &CityMapMinigame::m_copCarManager);
    fields.Add("crimeManager", &CityMapMinigame::m_crimeManager);
    fields.Add("moneyManager", &CityMapMinigame::m_moneyManager);
    fields.Add("zoneManager", &CityMapMinigame::m_zoneManager);
}

void CityMapMinigame::OnCreate() {
    // A scene without settings gets the defaults, whose placement area is a single point, the
    // origin.
    if (!m_settings) {
        m_settings = std::make_shared<CityMapSceneSettings>();
    }
    m_copCarManager->SetSettings(m_settings);
    m_crimeManager->SetSettings(m_settings);
    m_moneyManager->SetSettings(m_settings);
    m_zoneManager->SetSettings(m_settings);
    m_activeTransforms.AddCityManager(*m_copCarManager);
    m_activeTransforms.AddCityManager(*m_crimeManager);
    m_activeTransforms.AddCityManager(*m_moneyManager);
    m_activeTransforms.AddCityManager(*m_zoneManager);
    GameplayEvents::LeavingCityMap.Add(this, &CityMapMinigame::LeavingCityMap);
}

void CityMapMinigame::OnStart() {
    Minigame::OnStart();
    if (CameraManager::Exist()) {
        CameraManager::Instance()->EnableMainCamera(false);
    }
    m_minigameCamera->SetEnabled(true);
    GameFlow::Get()->ShowSkyline(false); // the road's horizon stands about the origin, in the middle of the city
    if (SceneLighting::Exist()) {
        SceneLighting::Instance()->SetUpLights();
    }
    CityMapSounds::Play(CityMapSounds::MAP_OPEN);
    StartMinigame();
    // The routine zooms whatever Camera::Main() returns, so the cameras have to be switched before
    // it starts.
    StartRoutine(ZoomOut());
    StartRoutine(PoliceRadio());
    Brelvo::IncrementAndSetInt(BucketGameplay::TIMES_VISITED_CITY_MAP);
    Brelvo::Save();
}

void CityMapMinigame::StartMinigame() {
    GameplayEvents::SendMinigameStarted(MinigameType::CITY_MAP);
    // Only sets the value; the Save at the end of OnStart follows it.
    Brelvo::SetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN, CurrentLevel());
}

Routine CityMapMinigame::ZoomOut() {
    const Ref<Camera> camera = Camera::Main();
    // The size set in the scene is where the zoom ends, so it is read before the loop overwrites
    // it. With an overview of 20, half the zoom time gives Lerp(5, 20, 0.5) = 12.5.
    const float overview = camera->OrthographicSize();
    for (float elapsed = 0;;) {
        elapsed += Time::DeltaTime();
        camera->SetOrthographicSize(Lerp(ZOOM_AMOUNT, overview, elapsed / CAMERA_ZOOM_TIME));
        if (elapsed >= CAMERA_ZOOM_TIME) {
            break;
        }
        co_await NextFrame();
    }
    // Sent only if the zoom runs to its end: leaving the map earlier stops this routine, and the
    // event is then not sent.
    GameplayEvents::SendCityTransitionFinishedEvent();
}

Routine CityMapMinigame::PoliceRadio() {
    co_await Seconds(RADIO_WAIT_TIME);
    CityMapSounds::Play(CityMapSounds::POLICE_RADIO);
}

void CityMapMinigame::OnDestroy() {
    GameplayEvents::LeavingCityMap.Remove(this, &CityMapMinigame::LeavingCityMap);
    // The game flow and the camera manager may be gone by the time the map is destroyed, so each
    // is checked before use.
    if (const Ref<GameFlow> flow = GameFlow::Get()) {
        flow->ShowSkyline(true);
    }
    if (CameraManager::Exist()) {
        CameraManager::Instance()->EnableMainCamera(true);
    }
}

} // namespace pw
