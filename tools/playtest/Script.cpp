#include "playtest/Script.h"
#include "base/EnumNames.h"
#include "base/ParseNumber.h"
#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "engine/input/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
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

JsonTable Script::Execute(const std::string& line) {
    static const std::map<std::string, void (Script::*)()> COMMANDS{
        {"frames", &Script::Frames}, {"until", &Script::Until},   {"ui", &Script::ListUi},
        {"tap", &Script::Tap},       {"down", &Script::Down},     {"move", &Script::Move},
        {"up", &Script::Up},         {"scan", &Script::Scan},     {"aim", &Script::Aim},
        {"play", &Script::Play},     {"advert", &Script::Advert}, {"network", &Script::Network},
        {"clock", &Script::Clock},   {"pause", &Script::Pause},   {"resume", &Script::Resume},
        {"shot", &Script::Shot},     {"render", &Script::Render}, {"progress", &Script::Progress},
        {"quit", &Script::Quit},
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
    m_session.Down({Next<float>("x"), Next<float>("y")});
    m_session.Step();
}

void Script::Move() {
    m_session.Move({Next<float>("x"), Next<float>("y")});
    m_session.Step();
}

void Script::Up() {
    m_session.Up();
    m_session.Step();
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
    Bot(m_session, *policy, m_session.Results().Levels()).Play(levels);
}

void Script::Advert() {
    static const std::map<std::string, LocalAdNetwork::Behaviour> BEHAVIOURS{
        {"fill", {}}, {"nofill", {.fills = false}}, {"skip", {.isSkipped = true}}, {"error", {.errorCode = -1}}};
    const auto behaviour = BEHAVIOURS.find(Next<std::string>("fill, nofill, skip or error"));
    if (behaviour == BEHAVIOURS.end()) {
        throw PlaytestFailure("expected fill, nofill, skip or error");
    }
    m_session.App().Desktop().Adverts().SetBehaviour(behaviour->second);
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
    m_answer.Set("progress",
                 JsonTable{{"level", CurrentLevel()}, {"coins", SimpleBank::Instance()->Money()}, {"car", car}});
}

void Script::Render() {
    m_photographer.DrawEveryFrame();
}

void Script::Shot() {
    m_photographer.Shoot(Next<std::string>("a file"));
}

} // namespace pw
