/*
 * Runs a game by itself: PlayUntil alternates Act, which looks at what is on screen and makes one
 * move, with CheckProgress, which throws once the level and bar have stood still too long. Act
 * tests its cases in a fixed order, so the later ones rely on what the earlier ones ruled out. The
 * handlers find buttons by action name through Press, or tap and drag through the session, and
 * game time passes only as the session steps. They share m_mood, which decides the answers,
 * m_patience, which counts fruitless tries, and m_progressFrame, the start of the stall clock.
 */
#include "playtest/Bot.h"
#include "core/Ruzevore.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenManager.h"
#include "engine/input/Display.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/web/WebViewPanel.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/screens/StartScreen.h"
#include "game/flow/screens/StartScreenVariant.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/screen/ChoiceButton.h"
#include "game/minigames/story/screen/PoliceStoryGameScreen.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/hud/PatrolGameScreen.h"
#include "game/patrol/hud/PedalButtonController.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/patrol/traffic/CarManager.h"
#include "playtest/Driving.h"
#include "playtest/Helicopter.h"
#include "playtest/MapPlay.h"

namespace pw {

namespace {

constexpr int STALL_FRAMES = 120 * Time::TICKS_PER_SECOND;
/// About as long as it takes to read a card.
constexpr int READING_FRAMES = 45;
constexpr Vec2 OPEN_ROAD{0.5f, 0.42f};
/// The house advert's page stage, and a script that gives the middle of the first of its close and skip buttons that
/// can be pressed, in the page's own units, and the page's pixels to a unit; or nothing.
constexpr std::string_view PAGE_STAGE = "Web Page GB";
// Gives three numbers parted by spaces, which PressPageControl reads back with sscanf, or an empty
// text that fails that read. Close is looked for before skip, and a button counts only when its
// inline opacity is exactly 1.
constexpr std::string_view PAGE_CONTROL_SCRIPT = R"((function () {
    for (const id of ['pw-close', 'pw-skip']) {
        const button = document.getElementById(id);
        if (button && button.style.opacity === '1') {
            const box = button.getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2, window.devicePixelRatio].join(' ');
        }
    }
    return '';
})())";

template <class T>
bool IsOnScreen() {
    return ScreenManager::Exist() && ScreenManager::Instance()->GetCurrentScreen().As<T>();
}

bool IsCovered() {
    return PopUpBase::IsTherePopupActive() || Ruzevore::Ads()->IsAdShowing() || Session::Showing("LoadingScreen");
}

CrimeType RecordOfStoredCar() {
    const Ref<Car> car = HandOverManager::Instance()->StoredCar();
    // With no stored car the record is GOOD, so a fair bot treats an unknown driver as a clean
    // one.
    return car ? WorstCrime(car->CarDriver()->crimes) : CrimeType::GOOD;
}

bool IsLocked() {
    const Ref<ScannerController> scanner = World::FindComponent<ScannerController>();
    return scanner && scanner->IsState(ScannerController::ScannerStates::SCANNED);
}

} // namespace

bool Bot::IsAtStartScreen() {
    return IsOnScreen<StartScreen>() && !IsCovered();
}

void Bot::Play(int levels) {
    // The goal is fixed before play starts: with 3 levels done and 2 asked for it is 5. Waiting
    // for the start screen as well gets the bot past the results of the last level.
    const int goal = m_session.Results().Levels() + levels;
    PlayUntil([&] { return m_session.Results().Levels() >= goal && IsAtStartScreen(); });
}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    // Restarts the stall clock, so that frames spent before this call do not count against it.
    m_progressFrame = Time::Frame();
    if (m_session.App().IsPaused()) {
        throw PlaytestFailure("the game is paused");
    }
    while (!isDone()) {
        Act();
        CheckProgress();
    }
    // Lifts the pointer, which a drag or a pursuit may have left down.
    Idle(1);
}

void Bot::Scan() {
    PlayUntil([] { return IsOnScreen<PatrolGameScreen>() && IsLocked(); });
}

void Bot::Act() {
    // The upper bound is left out, here as where Range picks an index, so this is a chance of 1 in
    // 150 at each move, not at each frame.
    if (m_policy == Policy::MONKEY && m_random.Range(0, 150) == 0) {
        Fidget();
    } else if (IsAtStartScreen() && m_visitsMaps && m_mapVisited != CurrentLevel() &&
               Session::ButtonFor("OnCityMapPressed")) {
        m_mapVisited = CurrentLevel(); // once a level, or the bot would never drive
        Idle(READING_FRAMES);
        MapPlay(m_session, m_mood, m_random).Visit();
        m_progressFrame = Time::Frame(); // a visit to the map is no stall, however long the bot spends there
    } else if (IsOnScreen<StartScreenVariant>() && !IsCovered()) {
        Idle(READING_FRAMES);
        Press({"TapToStart"});
        Idle(READING_FRAMES);
    } else if (IsAtStartScreen()) {
        Idle(READING_FRAMES);
        // A nudge is answered with the upgrade button; when there is no nudge, or that button
        // cannot be pressed, the tap goes to the road.
        if (!(Session::Showing("Nudge") && Press({"UpgradeButtonPressed"}))) {
            m_session.Tap(OPEN_ROAD);
        }
    } else if (IsCovered() || !LevelManager::Exist() || Session::Showing("LevelCompleteScreen")) {
        // This has to come before the stages below, which use LevelManager::Instance() without
        // asking whether it exists.
        GetPastScreen();
    } else if (IsOnScreen<PatrolGameScreen>()) {
        Patrol();
    } else if (IsOnScreen<PoliceStoryGameScreen>()) {
        PlayStory();
    } else if (LevelManager::Instance()->GetCurrentStage() == MinigameType::VIP && Helicopter::Chase(m_session)) {
        return;
    } else if (LevelManager::Instance()->GetCurrentStage() == MinigameType::CHASE) {
        Driving::Pursue(m_session);
        // Pursue only moves the pointer. Without this step no frame would pass, and the stall
        // clock would stand still too.
        m_session.Step();
    } else if (LevelManager::Instance()->GetCurrentStage() == MinigameType::INTERROGATION) {
        DecideAtTheWindow();
    } else {
        GetPastScreen();
    }
}

void Bot::Patrol() {
    if (Helicopter::AnswerOffer(m_session, m_mood) || DecideOnTheRoad()) {
        return;
    }
    if (Driving::Aim(m_session)) {
        m_session.Step();
    } else {
        Cruise();
    }
}

/// Uses the pedal to get to the next car sooner.
void Bot::Cruise() {
    // The pedal goes down at 75 or more and comes up below 60; the gap keeps it from flickering
    // around one distance. With no plate ahead the distance is Physics::UNLIMITED, so the bot
    // hurries then too.
    constexpr float WORTH_HURRYING = 75;
    const Ref<SceneObject> pedal = Session::Showing("Pedal");
    if (!pedal || Driving::DistanceToNextPlate() < WORTH_HURRYING) {
        Idle(3);
        return;
    }
    m_session.Down(Session::CenterOf(*pedal));
    m_session.StepUntil(
        [] { return !CarManager::GetCurrentPlayerCar() || Driving::DistanceToNextPlate() < WORTH_HURRYING - 15; }, 300);
    Idle(3);
}

bool Bot::DecideOnTheRoad() {
    const Ref<SceneObject> choices = Session::Showing("Buttons");
    if (!choices) {
        return false;
    }
    Idle(READING_FRAMES);
    // A lenient bot only checks that a chase is on offer and leaves it unpressed, while the others
    // press it. Either way the decision ends here for this move.
    if (m_mood == Policy::LENIENT
            ? Session::ButtonFor("OnStartChasePressed") || Session::ButtonFor("OnStartRobberPressed")
            : Press({"OnStartChasePressed", "OnStartRobberPressed"})) {
        return true;
    }
    if (WantsToLetGo() && Press({"SendLetGoButtonPress"})) {
        return true;
    }
    // Harsh bots ram first and the rest use the PA. If neither button can be pressed, m_patience
    // grows: from 0, the first three such tries do nothing and the fourth rams whatever the mood.
    // A successful Press sets the count back to 0.
    if (!(m_mood == Policy::HARSH ? Press({"SendRamButtonPress"}) : false) && !Press({"SendPAButtonPress"}) &&
        ++m_patience > 3) {
        Press({"SendRamButtonPress"});
    }
    return true;
}

bool Bot::WantsToLetGo() const {
    const CrimeType record = RecordOfStoredCar();
    const bool stillCounts = !ProgressionManager::Instance()->WillLevelComplete(PlayerChoice::LET_GO);
    if (CarManager::GetCurrentPlayerCar()->TargetCar() && !IsLocked()) {
        return false; // already after them
    }
    // Harsh never lets go. The others release a GOOD record, and a lenient bot also a NEUTRAL one,
    // as long as letting go would not complete the level.
    return m_mood != Policy::HARSH &&
           (record == CrimeType::GOOD || (m_mood == Policy::LENIENT && record == CrimeType::NEUTRAL && stillCounts));
}

void Bot::DecideAtTheWindow() {
    Idle(READING_FRAMES);
    const CrimeType record = RecordOfStoredCar();
    if (m_mood == Policy::LENIENT) {
        // A bribe that is still on offer after one try had no video to pay for it.
        m_hasTriedBribe = !m_hasTriedBribe && Press({"TakeBribe"});
        // When the bribe was pressed just now the flag is true and nothing else is done. On the
        // next call the flag is cleared without a press, so the bribe is rejected or a ticket
        // given.
        if (!m_hasTriedBribe) {
            Press({"RejectBribe", "SendTicketButtonPress"});
        }
    } else if (m_mood == Policy::HARSH || record == CrimeType::BAD) {
        // Only one button is pressed in a call, so with a bribe on offer this rejects it, and the
        // arrest waits for a later call.
        Press({"RejectBribe", "SendArrestButtonPress", "SendTicketButtonPress"});
    } else {
        Press({"RejectBribe", record == CrimeType::GOOD ? "SendLetGoButtonPress" : "SendTicketButtonPress"});
    }
}

void Bot::PlayStory() {
    if (Session::ButtonFor("Button_Shoot")) {
        Tase();
        return;
    }
    std::vector<Ref<ChoiceButton>> choices;
    for (const Ref<SceneObject>& button : Session::Buttons()) {
        if (const Ref<ChoiceButton> choice = button->GetComponent<ChoiceButton>()) {
            choices.push_back(choice);
        }
    }
    if (choices.empty()) {
        Idle(5);
        return;
    }
    Idle(READING_FRAMES);
    // CheckProgress sees only the level and the bar, so a story choice restarts the stall clock
    // itself.
    m_progressFrame = Time::Frame();
    const std::pair stage(CurrentLevel(), LevelRoot::Instance() ? LevelRoot::Instance()->CurrentStage() : 0);
    // The stage is noted before the press, so the taser is taken out at most once in a row for a
    // stage; after that the bot goes on to the choices.
    if (m_mood == Policy::LENIENT && m_taserStage != stage && Session::ButtonFor("Button_TaserActivated")) {
        m_taserStage = stage;
        Press({"Button_TaserActivated"});
        return;
    }
    auto wanted = Stage::StagePassStates::NEXT_STAGE;
    if (m_mood == Policy::MONKEY) {
        wanted = m_random.Range(0, 2) == 0 ? wanted : Stage::StagePassStates::FAIL;
    } else if (m_mood == Policy::HARSH && m_failedStage != stage) {
        m_failedStage = stage;
        wanted = Stage::StagePassStates::FAIL;
    }
    for (const Ref<ChoiceButton>& choice : choices) {
        if (choice->PassState() == wanted) {
            m_session.Tap(choice->Object());
            return;
        }
    }
}

/// The taser's view opens on the target, so firing straight ahead hits it; the monkey's drags aim it elsewhere.
void Bot::Tase() {
    Idle(READING_FRAMES / 3);
    m_progressFrame = Time::Frame();
    Press({"Button_Shoot"});
}

/// Pop-ups, results and the shop. Videos are watched to their end.
void Bot::GetPastScreen() {
    Idle(READING_FRAMES);
    if (PressPageControl()) {
        return;
    }
    const bool wantsMore = m_mood == Policy::LENIENT && m_random.Range(0, 2) == 0;
    // A house advert's own controls: the sound, the policy, then skip or close once their count-down has ended.
    if (m_random.Range(0, 4) == 0 && Press({"ToggleAudio", "OpenPolicy"})) {
        return;
    }
    if (Press({"OnClickExit"})) {
        return;
    }
    // While an advert is showing this ends the move with nothing more pressed, so the video runs
    // on. The rewarded buttons come before the plain ones, or the offer would be declined first.
    if (Ruzevore::Ads()->IsAdShowing() || (wantsMore && Press({"OnRVPressed", "OnDoublePressed", "OnTriplePressed"})) ||
        Press({"NoThanksPressed", "OnCollectPressed", "ResetGame", "OnBackPressed", "OnClosedPopUpPressed",
               "OnClosePressed", "OnNotNowPressed", "Close"})) {
        return;
    }
    // A screen that it does not know: after a while, any button is worth a try.
    if (const auto buttons = Session::Buttons(); ++m_patience > 8 && !buttons.empty()) {
        // Reached from the ninth fruitless try on. This tap does not go through Press, so the
        // count stays high and each further fruitless try taps again.
        m_session.Tap(*buttons[m_random.Range(0, static_cast<int>(buttons.size()))]);
    }
}

bool Bot::PressPageControl() {
    const Ref<SceneObject> holder = Session::Showing(PAGE_STAGE);
    const Ref<WebViewPanel> page = holder ? holder->GetComponent<WebViewPanel>() : nullptr;
    if (!page || !page->IsShown() || page->View().FrameNumber() == 0) {
        return false;
    }
    // The answer comes from another process on a later frame, perhaps after the bot has given up on it.
    const auto answer = std::make_shared<std::optional<std::string>>();
    page->View().Evaluate(std::string(PAGE_CONTROL_SCRIPT),
                          [answer](bool ran, const std::string& text) { *answer = ran ? text : ""; });
    m_session.StepUntil([&] { return answer->has_value() || !page; }, READING_FRAMES);
    Vec2 pixel{0};
    float scale = 1;
    // The page is checked again because frames have passed since the question was asked. A script
    // that failed gives an empty text, which does not yield three numbers.
    if (!page || !answer->has_value() || std::sscanf((*answer)->c_str(), "%f %f %f", &pixel.x, &pixel.y, &scale) != 3) {
        return false;
    }
    const Rect area = RectTransform::Of(page->Object()).GetScreenRect();
    // Page units become pixels, then a share of the view: (350, 50) at 2 pixels a unit in a view
    // of 1000 by 2000 is (0.7, 0.05). The maximum with 1 avoids dividing by an empty size.
    const Vec2 share = pixel * scale / Vec2(glm::max(page->View().Size(), glm::ivec2(1)));
    m_patience = 0;
    // The page counts down from its top and the screen up from its bottom, so y is taken from the
    // area's upper edge: a share of 0.05 in a full-screen page taps at a height of 0.95.
    m_session.Tap(Vec2{area.min.x + share.x * area.Size().x, area.max.y - share.y * area.Size().y} / Display::Size());
    return true;
}

void Bot::Fidget() {
    const auto anywhere = [&] { return Vec2{m_random.Value(), m_random.Value()}; };
    const std::vector<Ref<SceneObject>> buttons = Session::Buttons();
    // Gives FAIR, HARSH or LENIENT but not MONKEY, which relies on MONKEY staying last in the
    // enum.
    m_mood = static_cast<Policy>(m_random.Range(0, 3));
    if (!buttons.empty() && m_random.Range(0, 2) == 0) {
        const Vec2 button = Session::CenterOf(*buttons[m_random.Range(0, static_cast<int>(buttons.size()))]);
        // One to three taps at a place worked out beforehand, so the later ones land there even if
        // the first has removed the button.
        for (int taps = m_random.Range(1, 4); taps > 0; --taps) {
            m_session.Tap(button);
        }
        return;
    }
    m_session.Down(anywhere());
    const Vec2 goal = anywhere();
    for (int frames = m_random.Range(0, 20); frames > 0; --frames) {
        m_session.Step();
        // Each frame closes a fifth of the gap that is left, so the drag starts fast and slows
        // down; after five frames about a third of the way remains.
        m_session.Move(Lerp(m_session.Pointer(), goal, 0.2f));
    }
    Idle(2);
}

bool Bot::Press(std::initializer_list<std::string_view> actions) {
    // The order of the list is the order of preference, and at most one button is tapped.
    for (const std::string_view action : actions) {
        if (const Ref<SceneObject> button = Session::ButtonFor(action)) {
            m_patience = 0;
            m_session.Tap(*button);
            return true;
        }
    }
    return false;
}

void Bot::Idle(int frames) {
    m_session.Up();
    m_session.Step(frames);
}

void Bot::CheckProgress() {
    const float bar = ProgressionManager::Exist() ? ProgressionManager::Instance()->ProgressionBarPercent() : 0;
    // Stores the new pair and compares the old one in a single step. Any change counts as
    // progress, even a bar that falls.
    if (const std::pair progress(CurrentLevel(), bar); std::exchange(m_progress, progress) != progress) {
        m_progressFrame = Time::Frame();
    } else if (Time::Frame() - m_progressFrame > STALL_FRAMES) {
        const Ref<Screen> screen = ScreenManager::Exist() ? ScreenManager::Instance()->GetCurrentScreen() : nullptr;
        throw PlaytestFailure(fmt::format("no progress for two minutes in level {}, at frame {}, on {}",
                                          CurrentLevel() + 1, Time::Frame(), screen ? screen->Name() : "no screen"));
    }
}

} // namespace pw
