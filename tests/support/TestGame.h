#pragma once

#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"
#include "engine/input/Input.h"
#include "game/rewards/tools/ToolManager.h"
#include "playtest/Bot.h"
#include "support/ErrorWatch.h"
#include "support/InCountry.h"
#include "support/TempFolder.h"

namespace pw {

/// The whole game on a data folder of its own, at its first start screen. Only the game's tests can use it. Unless it
/// is told otherwise, the phone is in a country that asks for no consent, so that no consent pop-up stands in the way.
class TestGame : public ErrorWatch {
public:
    explicit TestGame(std::uint64_t seed = 1, const char* locale = "en_US.UTF-8") : m_country(locale), m_seed(seed) {
        Relaunch();
    }

    /// Quits as a closed window does, and starts again on the same saves. `booted` runs once the services exist, before
    /// the game has done anything with them.
    void Relaunch(const std::function<void()>& booted = {}) {
        m_session.reset();
        m_session.emplace(LaunchOptions{.dataFolder = m_data.Path(), .seed = m_seed});
        if (booted) {
            m_session->Step();
            booted();
        }
        m_session->StepUntil(&Bot::IsAtStartScreen);
        m_session->Step(2);
    }

    /// Goes to the start screen of that level, counted from 0, with the tools that a player would have by then.
    void StartLevel(int level) {
        Ruzevore::GameCore()->ProgressManager()->OverrideLevel(level);
        ToolManager::Instance()->TryUnlockTool(level, {});
        Relaunch();
    }

    /// Escape, as the window reports it: the phone's back button. Takes two frames.
    void PressBack() {
        Input::FeedKey(Key::ESCAPE, true);
        m_session->Step();
        Input::FeedKey(Key::ESCAPE, false);
        m_session->Step();
    }

    Session* operator->() { return &*m_session; }
    Session& operator*() { return *m_session; }
    Bot Player(Policy policy = Policy::FAIR) { return Bot(*m_session, policy, m_seed); }

private:
    InCountry m_country;
    TempFolder m_data;
    std::uint64_t m_seed;
    std::optional<Session> m_session;
};

} // namespace pw
