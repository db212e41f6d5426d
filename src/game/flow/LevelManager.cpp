/*
 * Turns the current level number into a level asset, then loads the scenes that play it.
 * SetCurrentLevel takes a police story if one is due, else a listed level, and sets the flags that
 * describe the level; it has to run before LoadMinigame, which reads them. LoadMinigame resumes a
 * patrol or story that is still loaded, and otherwise adds the stage's scene. RegisterMinigame
 * fills the map of loaded minigames that Spawned, Resume and CleanUpAllScenes work from.
 */
#include "game/flow/LevelManager.h"

#include "base/Log.h"
#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/loading/BVLoadManager.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Minigame.h"
#include "game/common/Tuning.h"
#include "game/common/levels/LevelDocuments.h"
#include "game/common/levels/LevelOrderManager.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/GameManager.h"
#include "game/patrol/cameras/CameraManager.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/PoliceStorySettings.h"

namespace pw {

namespace {

constexpr std::string_view FOLDER_LOCATION = "Levels/";
constexpr std::string_view FALLBACK_LEVEL = "C01";

// Monday comes first, to match the day numbers. GetDayOfWeek takes its upper limit from the size
// of this array.
constexpr std::array DAYS_OF_WEEK_LOC_KEYS{"GameScreen.Monday",   "GameScreen.Tuesday", "GameScreen.Wednesday",
                                           "GameScreen.Thursday", "GameScreen.Friday",  "GameScreen.Saturday",
                                           "GameScreen.Sunday"};

constexpr std::array VALID_LEVEL_STRINGS{"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10",
                                         "C11", "C12", "C13", "C14", "C15", "C16", "C17", "C18", "C19", "C20",
                                         "C21", "C22", "C23", "C24", "C25", "C26", "C27", "C28", "C29", "C30"};

// A story id from the settings that is not listed here is dropped. The ids kept double as asset
// names under FOLDER_LOCATION, so a new story needs both an entry and an asset.
constexpr std::array VALID_POLICE_STORY_LEVELS{
    "ps_level_cemetery",  "ps_level_chase",  "ps_level_construction", "ps_level_heist", "ps_level_hostage",
    "ps_level_paramedic", "ps_level_pickup", "ps_level_pool",         "ps_level_tank",  "ps_level_ufo"};

/// Stories take up level numbers, but no entries of the level list.
int ListIndex() {
    // At level 12 with 2 stories completed, the entry is 10.
    return CurrentLevel() - Brelvo::GetInt(BucketGameplay::POLICE_STORY_LEVELS_COMPLETE, 0);
}

std::shared_ptr<PathwardenLevel> ListedDocument() {
    const LevelOrderManager& list = *LevelOrderManager::Instance();
    // Null for an empty list, and also when the entry is of another document type, so callers have
    // to check the result.
    return list.GetlevelCount() > 0 ? std::dynamic_pointer_cast<PathwardenLevel>(list.GetServerLevelData(ListIndex()))
                                    : nullptr;
}

std::shared_ptr<LevelData> LoadLevelAsset(std::string_view id) {
    return Resources::Load<LevelData>(std::string(FOLDER_LOCATION).append(id));
}

std::shared_ptr<LevelData> LoadDueStory() {
    const std::string id = LevelManager::GetPoliceStoryLevel(CurrentLevel());
    if (id.empty()) {
        return nullptr;
    }
    const auto story = std::dynamic_pointer_cast<PoliceStoryLevelData>(LoadLevelAsset(id));
    // If the asset is absent or of another type, the result is null either way, and the id only
    // gives CanPlay a name to log.
    return LevelManager::CanPlay(story ? story->policeScene.GetName() : id) ? story : nullptr;
}

std::shared_ptr<LevelData> LoadListedLevel() {
    LevelOrderManager& list = *LevelOrderManager::Instance();
    list.SetLevelDataFilter(&LevelManager::FilterFunc);
    const auto scenes = list.GetlevelCount() > 0 ? list.GetScenes(ListIndex()) : std::vector<std::string>();
    // Only the entry's first scene is used. An empty list, an entry without scenes and a failed
    // load all end at the fallback level.
    if (auto level = scenes.empty() ? nullptr : LoadLevelAsset(scenes.front())) {
        return level;
    }
    Log::Warning("level {} has no asset, so {} is played", CurrentLevel() + 1, FALLBACK_LEVEL);
    return LoadLevelAsset(FALLBACK_LEVEL);
}

bool OffersHelicopter(const std::shared_ptr<PathwardenLevel>& document) {
    // The stage is checked last, so its warning is logged only for levels that really ask for the
    // helicopter.
    return document && document->isVIPLevel && LevelManager::CanPlay(LevelManager::VIP_SCENE);
}

} // namespace

PW_REGISTER(LevelManager);

// Initialising this variable is what hands the accessors to LevelFlow; its value is not read. The
// second accessor gives null when there is no manager, instead of asking for an instance.
[[maybe_unused]] static const bool s_levelFlowProvided =
    LevelFlow::Provide([]() -> LevelFlow* { return LevelManager::Instance().Get(); },
                       []() -> LevelFlow* { return LevelManager::Exist() ? LevelManager::Instance().Get() : nullptr; });

bool LevelManager::CanPlay(std::string_view scene) {
    const bool exists = Scenes::Exists(scene);
    if (!exists) {
        Log::Warning("the stage \"{}\" is not in this build, and is skipped", scene);
    }
    return exists;
}

bool LevelManager::FilterFunc(const std::string& clientid) {
    return std::ranges::count(VALID_LEVEL_STRINGS, clientid) > 0;
}

std::string LevelManager::GetPoliceStoryLevel(int currentLevel) {
    const PoliceStorySettings& settings = *RemoteTuning().policeStorySettings;
    const int interval = settings.policeStoryEveryXLevels;
    // An interval of 0 or less turns stories off, and testing it first keeps the remainder from
    // dividing by zero. With an interval of 5, the levels 4, 9 and 14 (counted from 0) are due.
    if (interval <= 0 || (currentLevel + 1) % interval != 0) {
        return {};
    }
    std::vector<std::string> stories = settings.policeStoryLevelOrder;
    // Unknown ids go before the index is applied, so the remaining stories close up and leave no
    // gap in the order.
    std::erase_if(stories,
                  [](const std::string& id) { return std::ranges::count(VALID_POLICE_STORY_LEVELS, id) == 0; });
    // Level 14 at an interval of 5 gives 15 / 5 - 1 = 2, the third story. With only two stories,
    // looping wraps that to the first, and without looping no story is due.
    const auto index = static_cast<std::size_t>((currentLevel + 1) / interval - 1);
    const bool isDue = !stories.empty() && (settings.policeStoryLevelsLoop || index < stories.size());
    return isDue ? stories[index % stories.size()] : std::string();
}

int LevelManager::LevelAdjuster(int level) {
    const int repeated = LocalTuning().repeatLastXLevels;
    return repeated > 0 ? LoopLevel(level, LevelOrderManager::Instance()->GetlevelCount(), repeated) : level;
}

int LevelManager::GetDayOfWeek() {
    // The clamp keeps a saved value usable as an array index: 9 becomes 6, and -1 becomes 0.
    return Clamp(Brelvo::GetInt(BucketGameplay::DAY_OF_WEEK, 0), 0, static_cast<int>(DAYS_OF_WEEK_LOC_KEYS.size()) - 1);
}

std::string LevelManager::GetDayOfWeekString() {
    return Brelvo::GetLocalisedText(DAYS_OF_WEEK_LOC_KEYS[GetDayOfWeek()]);
}

void LevelManager::Init() {
    GameSettingsEvents::GameSettingsUpdated.Add(this, &LevelManager::OnGameSettingsUpdated);
    GameplayEvents::ChaseFailed.Add(this, &LevelManager::CompleteRobbery);
    // Undone by the UnregisterObject call that the first RegisterMinigame schedules.
    Ruzevore::GameCore()->RegisterObject(this);
}

void LevelManager::OnGameSettingsUpdated() {
    // New settings may change the VIP offer only until the game starts, and not once it was
    // declined. A missing GameManager counts as not started.
    if (!m_declinedVIP && (!GameManager::Exist() || !GameManager::Instance()->GameStarted())) {
        m_isVIPLevel = OffersHelicopter(ListedDocument());
    }
}

void LevelManager::SetCurrentLevel() {
    if (m_currentData) {
        Resources::Release(*m_currentData);
    }
    const std::shared_ptr<LevelData> story = LoadDueStory();
    m_isPoliceStoryLevel = story != nullptr;
    m_currentData = story ? story : LoadListedLevel();

    // The robber and VIP flags come from the listed document, not from the asset chosen above, and
    // are false without one.
    const std::shared_ptr<PathwardenLevel> document = ListedDocument();
    m_isRobberLevel = document && document->isRobberLevel;
    m_isVIPLevel = OffersHelicopter(document);
    m_declinedVIP = false;
}

void LevelManager::LoadMinigame(MinigameType stage, const Callback<>& callback) {
    m_currentStage = stage;
    CameraManager::Instance()->EnableMainCamera(!m_isPoliceStoryLevel);
    switch (stage) {
    case MinigameType::PATROL: LoadPatrol(); break;
    case MinigameType::POLICE_STORY: LoadPoliceStory(); break;
    case MinigameType::CHASE: AddScene(CHASE_SCENE); break;
    case MinigameType::INTERROGATION:
        // The patrol is paused and stays loaded beneath the interrogation, so that LoadPatrol can
        // resume it afterwards.
        if (const Ref<Minigame> patrol = Spawned(MinigameType::PATROL)) {
            patrol->Pause();
        }
        AddScene(INTERROGATION_SCENE);
        break;
    case MinigameType::VIP:
    case MinigameType::CITY_MAP:
        // Unlike the stages above, these two also unload the scenes registered as not removable.
        UnloadAllScenes();
        AddScene(stage == MinigameType::VIP ? VIP_SCENE : CITY_MAP);
        break;
    }
    callback();
}

void LevelManager::LoadPatrol() {
    if (Resume(MinigameType::PATROL)) {
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
        m_currentMinigame->CleanUp();
    } else {
        AddScene(PATROL_SCENE);
    }
}

void LevelManager::LoadPoliceStory() {
    // A resumed story is started right here, while a newly added scene is only loaded.
    if (Resume(MinigameType::POLICE_STORY)) {
        StartStage();
    } else if (const auto story = GetLevelData<PoliceStoryLevelData>()) {
        AddScene(story->policeScene.GetName());
    }
}

bool LevelManager::Resume(MinigameType type) {
    const Ref<Minigame> minigame = Spawned(type);
    if (minigame) {
        // Resuming relies on the minigame being registered as not removable, since this pass
        // unloads the removable ones and erases their entries.
        CleanUpAllScenes(false);
        m_currentMinigame = minigame;
        minigame->Play();
    }
    return minigame;
}

Ref<Minigame> LevelManager::Spawned(MinigameType type) const {
    const auto entry = m_spawnedMiniGames.find(type);
    return entry == m_spawnedMiniGames.end() ? nullptr : entry->second.minigame;
}

void LevelManager::AddScene(std::string_view scene) {
    Scenes::Load(std::string(scene), LoadMode::ADDITIVE);
}

void LevelManager::RegisterMinigame(Minigame& minigame, Ref<Scene> parentScene, bool isRemovable) {
    m_currentMinigame = minigame;
    // try_emplace does not overwrite, so a second minigame of the same type leaves the first one's
    // entry in place.
    if (!m_spawnedMiniGames.try_emplace(minigame.GetMinigameType(), parentScene, minigame, isRemovable).second) {
        Log::Error("the {} minigame was loaded twice", EnumName(minigame.GetMinigameType()));
    }
    if (std::exchange(m_firstTimeStartUp, false)) {
        StartRoutine(CoroutineUtils::WaitFrames(1, {this, [this] { Ruzevore::GameCore()->UnregisterObject(this); }}));
    }
}

void LevelManager::StartStage() {
    if (m_currentMinigame) {
        m_currentMinigame->StartMinigame();
    }
}

void LevelManager::CleanUpAllScenes(bool forceRemoveScenes) {
    // The loop walks a copy, because erasing from the map being walked would invalidate the
    // iterator and the key in use.
    for (const auto& [type, spawned] : std::map(m_spawnedMiniGames)) {
        if (spawned.isRemovable || forceRemoveScenes) {
            spawned.minigame->CleanUp();
            Scenes::Unload(spawned.scene);
            m_spawnedMiniGames.erase(type);
        }
    }
}

} // namespace pw
