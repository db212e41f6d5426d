#include "playtest/Script.h"
#include "base/EnumNames.h"
#include "base/ParseNumber.h"
#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "playtest/Helicopter.h"
#include "playtest/Photographer.h"

#include <iostream>

namespace pw {

std::optional<Policy> ParsePolicy(std::string_view name) {
    return ParseEnum<Policy>(Strings::ToUpper(name));
}

bool Script::Run(std::istream& commands, std::ostream& answers) {
    bool allWell = true;
    // A signal also ends a wait for the next line.
    for (std::string line; !m_hasQuit && !QuitSignals::WasReceived() && std::getline(commands, line);) {
        if (!Strings::Trim(line).empty()) {
            const JsonTable answer = Execute(line);
            allWell = allWell && answer["ok"].Or(false);
            answers << JSON::JsonEncode(answer).value_or(R"({"ok":false})") << '\n' << std::flush;
        }
    }
    return allWell;
}

// The commands, one a line; positions are shares of the screen from its bottom left:
//   frames N                 run N frames
//   until NAME [N]           run until an object of that name shows, for at most N frames (3600)
//   ui                       list what shows, with its text, whether it can be pressed, and its rectangle
//   tap NAME                 press and release the middle of what shows by that name
//   down X Y, move X Y, up   the first finger, which also holds the pointer; each runs a frame
//   finger down X Y, finger move X Y, finger up
//                            a second finger, beside the first; each runs a frame
//   pinch SCALE [N]          two fingers, a fifth of the screen's width apart about its middle, move apart over N
//                            frames (20) until they are SCALE times as far apart, and lift; below 1 they close
//   scan                     let the bot scan the next car
//   aim [N]                  wait for the helicopter's aim, then hold it on the fleeing car for N frames (120)
//   play N [POLICY]          let the bot play N levels: fair (the default), harsh, lenient or monkey
//   advert fill|nofill|skip|error, network on|off, clock MS, pause, resume
//   shot FILE, render        save a picture of the frame; draw every frame from now on
//   progress                 the level, the coins, the car's parts, the theme and light ahead, and whether it
//                            offers the helicopter chase
//   quit
JsonTable Script::Execute(const std::string& line) {
    static const std::map<std::string, void (Script::*)()> COMMANDS{
        {"frames", &Script::Frames}, {"until", &Script::Until},       {"ui", &Script::ListUi},
        {"tap", &Script::Tap},       {"down", &Script::Down},         {"move", &Script::Move},
        {"up", &Script::Up},         {"scan", &Script::Scan},         {"play", &Script::Play},
        {"advert", &Script::Advert}, {"network", &Script::Network},   {"clock", &Script::Clock},
        {"pause", &Script::Pause},   {"resume", &Script::Resume},     {"shot", &Script::Shot},
        {"render", &Script::Render}, {"progress", &Script::Progress}, {"quit", &Script::Quit},
        {"aim", &Script::Aim},       {"finger", &Script::Finger},     {"pinch", &Script::Pinch},
    };
    m_words = std::istringstream(line);
    m_answer = {{"ok", true}};
    try {
        const auto command = COMMANDS.find(Next<std::string>("a command"));
        if (command == COMMANDS.end()) {
            throw PlaytestFailure("unknown command");
        }
        (this->*command->second)();
    } catch (const std::runtime_error& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
    return m_answer;
}

template <class T>
T Script::Next(std::string_view what) {
    T value{};
    if (!(m_words >> value)) {
        throw PlaytestFailure(fmt::format("expected {}", what));
    }
    return value;
}

std::optional<std::string> Script::NextIfAny() {
    std::string word;
    return m_words >> word ? std::optional(word) : std::nullopt;
}

void Script::Frames() {
    m_session.Step(Next<int>("a number of frames"));
}

void Script::Until() {
    const auto name = Next<std::string>("a name");
    const std::optional<int> patience = ParseNumber<int>(NextIfAny().value_or("3600"));
    if (!patience) {
        throw PlaytestFailure("expected a number of frames");
    }
    if (!m_session.StepUntil([&] { return Session::Showing(name) != nullptr; }, *patience)) {
        throw PlaytestFailure(name + " did not show");
    }
}

void Script::ListUi() {
    JsonList objects;
    for (SceneObject* object : Ui::Showing()) {
        const Ref<Text> text = object->GetComponent<Text>();
        const Rect pixels = RectTransform::Of(*object).GetScreenRect();
        const Vec4 shares = Vec4(pixels.min, pixels.Size()) / Vec4(Display::Size(), Display::Size());
        JsonList rect;
        for (int index = 0; index < 4; ++index) {
            rect.emplace_back(std::round(shares[index] * 1e4) / 1e4);
        }
        objects.emplace_back(JsonTable{{"name", object->Name()},
                                       {"text", text ? text->GetText() : ""},
                                       {"button", Ui::CanPress(*object)},
                                       {"rect", rect}});
    }
    m_answer.Set("ui", std::move(objects));
}

void Script::Tap() {
    const auto name = Next<std::string>("a name");
    const Ref<SceneObject> object = Session::Showing(name);
    if (!object) {
        throw PlaytestFailure(name + " is not showing");
    }
    m_session.Tap(*object);
}

void Script::Down() {
    const Vec2 position{Next<float>("x"), Next<float>("y")};
    LiftFinger(FIRST_FINGER);
    m_session.Down(position);
    PlaceFinger(FIRST_FINGER, position);
    m_session.Step();
}

void Script::Move() {
    const Vec2 position{Next<float>("x"), Next<float>("y")};
    m_session.Move(position);
    PlaceFinger(FIRST_FINGER, position);
    m_session.Step();
}

void Script::Up() {
    m_session.Up();
    LiftFinger(FIRST_FINGER);
    m_session.Step();
}

void Script::Finger() {
    const auto change = Next<std::string>("down, move or up");
    if (change == "up") {
        LiftFinger(SECOND_FINGER);
    } else if (change == "down" || change == "move") {
        const Vec2 position{Next<float>("x"), Next<float>("y")};
        if (change == "down") {
            LiftFinger(SECOND_FINGER);
        }
        PlaceFinger(SECOND_FINGER, position);
    } else {
        throw PlaytestFailure("expected down, move or up");
    }
    m_session.Step();
}

void Script::Pinch() {
    const auto scale = Next<float>("a scale");
    const std::optional<int> frames = ParseNumber<int>(NextIfAny().value_or("20"));
    if (!frames || *frames < 1 || !(scale > 0)) {
        throw PlaytestFailure("expected a scale above 0 and a number of frames");
    }
    if (!m_fingers.empty()) {
        throw PlaytestFailure("lift the fingers first");
    }
    constexpr float START = 0.2f; // of the screen's width
    const auto spread = [&](float distance) {
        const Vec2 half(distance / 2, 0);
        PlaceFinger(FIRST_FINGER, Vec2(0.5f) - half);
        PlaceFinger(SECOND_FINGER, Vec2(0.5f) + half);
    };
    spread(START);
    m_session.Step();
    for (int frame = 1; frame <= *frames; ++frame) {
        spread(START * Lerp(1.0f, scale, static_cast<float>(frame) / static_cast<float>(*frames)));
        m_session.Step();
    }
    LiftFinger(FIRST_FINGER);
    LiftFinger(SECOND_FINGER);
    m_session.Step();
}

void Script::PlaceFinger(int finger, Vec2 share) {
    const Vec2 pixels = share * Display::Size();
    if (m_fingers.insert_or_assign(finger, pixels).second) {
        Input::FeedTouchDown(finger, pixels);
    } else {
        Input::FeedTouchMove(finger, pixels);
    }
}

void Script::LiftFinger(int finger) {
    if (const auto found = m_fingers.find(finger); found != m_fingers.end()) {
        Input::FeedTouchUp(finger, found->second);
        m_fingers.erase(found);
    }
}

void Script::Scan() {
    Bot(m_session).Scan();
}

void Script::Aim() {
    const std::optional<int> frames = ParseNumber<int>(NextIfAny().value_or("120"));
    if (!frames) {
        throw PlaytestFailure("expected a number of frames");
    }
    Bot(m_session).PlayUntil([] { return Helicopter::Lock().has_value(); });
    for (int frame = 0; frame < *frames; ++frame) {
        Helicopter::Aim(m_session);
    }
}

void Script::Play() {
    const int levels = Next<int>("a number of levels");
    const std::optional<Policy> policy = ParsePolicy(NextIfAny().value_or("fair"));
    if (!policy) {
        throw PlaytestFailure("expected fair, harsh, lenient or monkey");
    }
    Bot bot(m_session, *policy, m_session.Results().Levels());
    bot.VisitMaps(true);
    bot.Play(levels);
    // Taken at the start screen. The level's own scene grows with the levels; what is kept across scenes (the kit,
    // its canvas, and whatever adverts and pop-ups leave on it) should be the same after each.
    int kept = 0;
    for (const SceneObject* root : World::Current().Stack().Persistent().Roots()) {
        root->Visit([&](const SceneObject&) { ++kept; });
    }
    m_answer.Set("objects", World::ObjectCount());
    m_answer.Set("kept_objects", kept);
    m_answer.Set("rss_mb", Report::ResidentMegabytes());
}

void Script::Advert() {
    static const std::map<std::string, LocalAdNetwork::Behaviour> BEHAVIOURS{
        {"fill", {}}, {"nofill", {.fills = false}}, {"skip", {.isSkipped = true}}, {"error", {.errorCode = -1}}};
    const auto behaviour = BEHAVIOURS.find(Next<std::string>("fill, nofill, skip or error"));
    if (behaviour == BEHAVIOURS.end()) {
        throw PlaytestFailure("expected fill, nofill, skip or error");
    }
    // How the network fills changes; what it says that it earns stays as the deployment set it.
    LocalAdNetwork& adverts = m_session.App().Desktop().Adverts();
    LocalAdNetwork::Behaviour next = behaviour->second;
    next.revenue = adverts.GetBehaviour().revenue;
    adverts.SetBehaviour(next);
}

void Script::Network() {
    const auto state = Next<std::string>("on or off");
    if (state != "on" && state != "off") {
        throw PlaytestFailure("expected on or off");
    }
    m_session.App().Desktop().Network().SetMode(state == "on" ? Deployment::Network::ONLINE
                                                              : Deployment::Network::OFFLINE);
}

void Script::Clock() {
    m_session.App().Calendar().Advance(std::chrono::milliseconds(Next<std::int64_t>("milliseconds")));
}

void Script::Progress() {
    if (!SimpleBank::Exist() || !ObjectCustomisationManager::Exist()) {
        throw PlaytestFailure("the game is still loading");
    }
    using enum CarPartCategory;
    JsonTable car;
    for (const CarPartCategory category : {BODIES, LIGHTS, PAINT, WHEELS}) {
        const auto part = ObjectCustomisationManager::Instance()->GetEquippedItem(category);
        car.Set(std::string(EnumName(category)), part ? part->clientID : "");
    }
    JsonTable progress{{"level", CurrentLevel()}, {"coins", SimpleBank::Instance()->Money()}, {"car", car}};
    // The theme and the light that the level ahead is set in.
    if (ThemeManager::Exist() && ThemeManager::Instance()->ActiveThemeData()) {
        const ThemeManager& themes = *ThemeManager::Instance();
        progress.Set("theme", themes.ActiveThemeData()->clientID);
        if (themes.ActiveLightingData()) {
            progress.Set("lighting", std::string(EnumName(themes.ActiveLightingData()->lightingType)));
        }
    }
    // Whether the level ahead starts by offering the helicopter chase, which a player may turn down to patrol.
    if (LevelFlow::Exist()) {
        progress.Set("helicopter", LevelFlow::Get()->IsVIPLevel());
    }
    m_answer.Set("progress", std::move(progress));
}

void Script::Render() {
    m_photographer.DrawEveryFrame();
}

void Script::Shot() {
    m_photographer.Shoot(Next<std::string>("a file"));
}

} // namespace pw
