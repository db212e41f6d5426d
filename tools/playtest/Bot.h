#pragma once

#include "base/math/Random.h"
#include "playtest/Session.h"

namespace pw {

/// How a bot treats drivers.
enum class Policy {
    FAIR,    ///< gives each what they deserve
    HARSH,   ///< rams, chases and arrests
    LENIENT, ///< lets go, fines and takes bribes
    MONKEY,  ///< any of those, between random taps and drags
};

/// Plays the game through a session's pointer. It throws a PlaytestFailure after two minutes without progress.
class Bot {
public:
    explicit Bot(Session& session, Policy policy = Policy::FAIR, std::uint64_t seed = 0)
        : m_session(session), m_policy(policy), m_mood(policy), m_random(seed) {}

    /// Until this many more levels are complete and the next start screen shows.
    void Play(int levels);
    void PlayUntil(const std::function<bool()>& isDone);
    /// Starts the patrol if need be, and aims until a car is locked.
    void Scan();

    static bool IsAtStartScreen();
    /// Whether it goes to the city map, once a level, when the start screen offers it.
    void VisitMaps(bool visits) { m_visitsMaps = visits; }

private:
    void Act();
    void Patrol();
    void Cruise();
    /// False while there is nothing to decide.
    bool DecideOnTheRoad();
    void DecideAtTheWindow();
    /// A story's decisions, and the taser once it is out.
    void PlayStory();
    void Tase();
    void GetPastScreen();
    /// A house advert's page draws its controls itself: the page is asked where they are, and the one that can be
    /// pressed now is tapped. False when no page shows, or none of its controls can be pressed yet.
    bool PressPageControl();
    void Fidget();
    bool WantsToLetGo() const;
    /// Presses the first of these that can be pressed.
    bool Press(std::initializer_list<std::string_view> actions);
    void Idle(int frames);
    void CheckProgress();

    Session& m_session;
    Policy m_policy;
    /// The policy in force; a monkey's changes.
    Policy m_mood;
    RandomStream m_random;
    int m_patience = 0;
    bool m_hasTriedBribe = false;
    /// The story stage that was last answered wrongly, by level, for the harsh bot that tries each wrong answer once.
    std::pair<int, int> m_failedStage{-1, -1};
    std::pair<int, int> m_taserStage{-1, -1};
    bool m_visitsMaps = false;
    int m_mapVisited = -1; // the level of the last visit to the city map
    std::pair<int, float> m_progress;
    std::int64_t m_progressFrame = 0;
};

} // namespace pw
