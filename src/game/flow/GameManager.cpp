/*
 * Runs the game's outer loop: picks a level's first minigame, changes minigames behind a fade, and
 * closes the level. OnStart and, after a level, FadeInComplete both go through LoadFirstMinigame,
 * which chooses between police story, city map and patrol. StartGame then marks the level as
 * started, and MinigameComplete leads from patrol to interrogation and from there back.
 * CompleteStage ends an ordinary level through OnLevelProgressCompleted, where the order of calls
 * protects the reward. Levels, themes and screens belong to their own managers; this one keeps a
 * few flags and the skyline's parent.
 */
#include "game/flow/GameManager.h"

#include "base/Log.h"
#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "game/common/save/GameBuckets.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/flow/LevelManager.h"
#include "game/flow/results/UnpaidLevelReward.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/themes/SceneLighting.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/CarManager.h"
#include "game/rewards/tools/ToolManager.h"
#include "kit/helpers/TransformExtensions.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/flow/CityMapSettings.h"

namespace pw {

namespace {

using ScreenID = GameScreenManager::ScreenID;

// In seconds, counted from the request to load the patrol and not from the end of that load.
constexpr float ROLLING_CAR_DELAY = 0.5f;

ProgressManager& Progress() {
    return *Ruzevore::GameCore()->ProgressManager();
}

} // namespace

PW_REGISTER(GameManager);

// The variable exists only so that Provide runs during static initialisation. The instance is
// looked up when the lambda is called, so code such as ProgressionManager can reach the flow
// without knowing this class.
[[maybe_unused]] static const bool s_gameFlowProvided =
    GameFlow::Provide([]() -> GameFlow* { return GameManager::Instance().Get(); });

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("canvas", &GameManager::m_canvas);
    fields.Add("skyLineParent", &GameManager::m_skyLineParent);
    fields.Add("keptModels", &GameManager::m_keptModels);
}

void GameManager::Init() {
    // Needed before the first screen is pushed, which OnStart brings about.
    ScreenManager::Instance()->SetRootCanvas(m_canvas);
    AudioPlayer::Setup();
    AudioPlayer::MatchListenerToSoundSwitch();
    // Only a robber who is caught triples the level's reward; one who got away leaves the level as it was.
    GameplayEvents::MinigameLose.Add(this, [this] { m_robberChase = false; });
}

void GameManager::OnStart() {
    UnpaidLevelReward::Pay(); // of a level whose end the last run did not see through
    // A level begins at its first stage, even if the progress still stands at a later one.
    if (Progress().GetCurrentStage() != 0) {
        Progress().OverrideStage(0);
    }
    LevelManager::Instance()->SetCurrentLevel();
    LoadFirstMinigame(false);
}

void GameManager::LoadFirstMinigame(bool showInt) {
    LevelManager& levels = *LevelManager::Instance();
    ThemeManager& themes = *ThemeManager::Instance();
    // Comes before the branches, as SetupTheme needs to know whether a theme was just unlocked.
    const bool hasJustUnlockedTheme = themes.UnlockThemes();
    ResultsFlavourTextManager::Instance()->ClearDecisions();

    if (levels.GetLevelData<PoliceStoryLevelData>()) {
        themes.SetupPoliceStoryLighting();
        levels.LoadMinigame(MinigameType::POLICE_STORY, {this, [this] { PushStartScreen(false); }});
    } else if (ShouldStartWithCityMap()) {
        // Pushed at once, whereas the other two branches wait for their minigame to load.
        PushStartScreen(true);
        LoadCityMapMinigame();
    } else {
        themes.SetupTheme(hasJustUnlockedTheme);
        AddSkyline();
        levels.LoadMinigame(MinigameType::PATROL, {this, &GameManager::PushPatrolStartScreen});
        if (showInt) {
            HandleRollingCarInt();
        }
    }
    // Last, because each branch above has by now chosen the lighting that this applies.
    SceneLighting::Instance()->SetUpLights();
}

bool GameManager::ShouldStartWithCityMap() const {
    const CityMapSettings& map = *RemoteTuning().cityMapSettings;
    // With the map last shown at level 4 and a setting of 3, level 6 gives 2 and is too early,
    // while level 7 gives 3 and may show it. Coming back from the map without completing a level
    // gives 0, so with a setting of 1 or more the level then opens on the patrol.
    const int levelsSinceMap = CurrentLevel() - Brelvo::GetInt(BucketGameplay::LAST_LEVEL_STARTED_WITH_CITY_MAP, 0);
    if (CurrentLevel() == 0 || !map.cityMetagameIntegration ||
        levelsSinceMap < map.cityMetagameIntegrationAppearsEveryXLevel) {
        return false;
    }
    return LevelManager::CanPlay(LevelManager::CITY_MAP);
}

void GameManager::PushStartScreen(bool cityMap) {
    const ScreenID screen = cityMap ? ScreenID::START_SCREEN_VARIANT : ScreenID::START_SCREEN;
    // The stack is empty at launch; later there is a screen to replace, and pushing would leave it
    // underneath.
    if (ScreenManager::Instance()->GetScreenStackCount() > 0) {
        GameScreenManager::ReplaceScreen(screen);
    } else {
        GameScreenManager::PushScreen(screen);
    }
}

void GameManager::PushPatrolStartScreen() {
    PushStartScreen(false);
    // Once the patrol car stands where the level starts, the screen opens on its shot, and not on a glide from wherever
    // the camera was while the level loaded.
    StartRoutine(CoroutineUtils::WaitFrames(1, [] { CameraManager::Instance()->CutToCurrent(); }));
}

void GameManager::HandleRollingCarInt() {
    StartRoutine(CoroutineUtils::Delay(ROLLING_CAR_DELAY, {this, &GameManager::ShowRollingCarInt}));
}

void GameManager::ShowRollingCarInt() {
    Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::ROLLING_CAR);
}

void GameManager::StartGame() {
    // Only the first call of a level reports a start. The flag is cleared when the level completes
    // and again in FadeInComplete.
    if (!m_gameStarted) {
        GameplayEvents::SendGameStartedEvent();
        if (LevelManager::Instance()->IsPoliceStoryLevel()) {
            GameplayEvents::SendPoliceStoryStageStarted();
        }
        Progress().StartStage();
    }
    LevelManager::Instance()->StartStage();
    m_gameStarted = true;
}

void GameManager::MinigameComplete() {
    // Read before the event goes out, so a listener that changes the stage cannot alter which way
    // the switch goes.
    const MinigameType stage = LevelManager::Instance()->GetCurrentStage();
    GameplayEvents::SendMinigameComplete(stage);
    switch (stage) {
    case MinigameType::PATROL:
        // The load runs once the fade covers the screen, so the change of scene is not seen.
        PopUpFadeTransition::Fade([] { LevelManager::Instance()->LoadMinigame(MinigameType::INTERROGATION); });
        break;
    case MinigameType::INTERROGATION:
    case MinigameType::CHASE:
    case MinigameType::CITY_MAP: PopUpFadeTransition::Fade({this, &GameManager::ReturnToPatrol}); break;
    case MinigameType::POLICE_STORY:
    case MinigameType::VIP: break; // these end by completing their stage
    }
}

void GameManager::ReturnToPatrol() {
    ShowSkyline(true);
    LevelManager::Instance()->LoadMinigame(MinigameType::PATROL);
}

bool GameManager::CompleteStage(bool forceComplete) {
    GameplayEvents::SendStageCompleteEvent();
    if (const auto story = LevelManager::Instance()->GetLevelData<PoliceStoryLevelData>()) {
        const auto decisions = static_cast<int>(story->decisionsList.size());
        // The size decides whether this stage is the last. In a story of 5 decisions at stage 2,
        // counted from 0, a forced completion passes 3 and so makes the current stage the last,
        // while an ordinary one passes 5.
        const int levelSize = forceComplete ? Progress().GetCurrentStage() + 1 : decisions;
        return Progress().CompleteStage(levelSize);
    }
    m_playedVIP = false;
    // An ordinary level is a single stage, so completing it completes the level.
    Progress().CompleteStage(1);
    OnLevelProgressCompleted();
    return true;
}

void GameManager::OnLevelProgressCompleted() {
    m_gameStarted = false;
    IncDay();
    // The level's advance is saved next, and the reward must be kept with it until the level-complete screen pays it.
    UnpaidLevelReward::Record();
    ThemeManager::Instance()->StoreThemeProgress();
    LevelManager::Instance()->OnLevelComplete();
    GameplayEvents::SendLevelCompleteEvent();
    Brelvo::RecordNewPlay();
    // The level number is captured here, after OnLevelComplete, and stays the same however long
    // the ad takes. The level-complete screen waits for both the ad and the tool unlock to call
    // back.
    Brelvo::ShowInterstitialAd(AdLocations::InterstitialLocations::BEFORE_END, [nextLevel = CurrentLevel()] {
        ToolManager::Instance()->TryUnlockTool(nextLevel,
                                               [] { GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE); });
    });
}

void GameManager::IncDay() {
    const int day = Brelvo::GetInt(BucketGameplay::DAY_OF_WEEK, 0);
    // Wraps to the first day: with 7 days, day 6 is followed by 0.
    Brelvo::SetInt(BucketGameplay::DAY_OF_WEEK, (day + 1) % LevelManager::DAYS_OF_THE_WEEK);
}

void GameManager::LevelCompleteReset() {
    PopUpFadeTransition::Fade({this, &GameManager::FadeInComplete});
}

// Runs while the screen is covered. What the old level used is let go before the next one loads,
// and the steps below depend on that order.
void GameManager::FadeInComplete() {
    m_gameStarted = false; // the city map comes here without having completed a level
    if (const Ref<PlayerCar> car = CarManager::GetCurrentPlayerCar()) {
        car->Object().SetPosition(Vec3(0));
    }
    AudioPlayer::Stop(ProjectAudioChannels::CHANNEL_EVENT);
    // AddSkyline only adds, so the old skyline has to go first. The parent is shown again in case
    // a minigame had hidden it.
    RemoveSkyline();
    ShowSkyline(true);
    LevelManager::Instance()->UnloadAllScenes();
    RandomDriverManager::Instance()->UnloadDrivers();
    // After the scenes and drivers are unloaded, since what they still hold would not count as
    // unused. The models in m_keptModels survive because they are held there.
    Resources::ReleaseUnused();
    LoadFirstMinigame(true);
    m_robberChase = false;
}

// Goes straight into the patrol without a start screen, so it makes the StartGame call that a tap
// would otherwise make.
void GameManager::LoadPatrolMinigame() {
    ThemeManager& themes = *ThemeManager::Instance();
    themes.SetupTheme(themes.UnlockThemes());
    SceneLighting::Instance()->SetUpLights();
    LevelManager::Instance()->UnloadAllScenes();
    LevelManager::Instance()->LoadMinigame(MinigameType::PATROL);
    GameScreenManager::ReplaceScreen(ScreenID::PATROLMINIGAMESCREEN);
    // Left for a frame, so that StartGame does not run inside the calls that load the patrol and
    // replace the screen.
    StartRoutine(CoroutineUtils::WaitFrames(1, {this, &GameManager::StartGame}));
}

void GameManager::LoadChaseMiniGame(bool robber) {
    // Set before the load, so the chase can ask RobberChase() from its first moment.
    m_robberChase = robber;
    LevelManager::Instance()->LoadMinigame(MinigameType::CHASE);
}

void GameManager::LoadVIPMiniGame() {
    // Stays set until CompleteStage ends an ordinary level, or SetPlayedVIP changes it.
    m_playedVIP = true;
    ThemeManager::Instance()->SetupVIPLighting();
    LevelManager::Instance()->LoadMinigame(MinigameType::VIP);
}

void GameManager::LoadCityMapMinigame() {
    // Stored and saved as the map opens, so a visit counts even if the game is closed during it.
    // ShouldStartWithCityMap measures its interval from this level.
    Brelvo::SetInt(BucketGameplay::LAST_LEVEL_STARTED_WITH_CITY_MAP, CurrentLevel());
    Brelvo::Save();
    ThemeManager::Instance()->SetupCityMapLighting();
    LevelManager::Instance()->LoadMinigame(MinigameType::CITY_MAP);
}

void GameManager::StartPoliceStoryStage(bool sendStartEvent) {
    GameplayEvents::SendGameStartedEvent();
    GameplayEvents::SendPoliceStoryStageStarted();
    // The gameplay events go out either way; the argument decides only whether the progress
    // manager starts a stage.
    if (sendStartEvent) {
        Progress().StartStage();
    }
}

void GameManager::FailPoliceStoryStage() {
    GameplayEvents::SendPoliceStoryFail();
    Progress().FailStage();
}

void GameManager::AddSkyline() {
    const auto& lighting = ThemeManager::Instance()->ActiveLightingData();
    // Without active lighting, or with lighting that has no skyline, nothing is added.
    if (lighting && lighting->skyline) {
        Instantiate(lighting->skyline, m_skyLineParent);
    }
}

void GameManager::RemoveSkyline() {
    TransformExtensions::DestroyAllChildren(*m_skyLineParent);
}

void GameManager::ShowSkyline(bool show) {
    m_skyLineParent->SetActive(show);
}

bool GameManager::CanUserInteract() const {
    return !LevelManager::Instance()->IsRobberLevel() && !LevelManager::Instance()->IsVIPLevel();
}

} // namespace pw
