/*
 * Gathers the figures of one run and gives them out as JSON. The constructor subscribes to the
 * game's events, which count levels, decisions, pursuits, stories and house adverts as they
 * happen, while timings and drawing figures are handed in from outside frame by frame. Each frame
 * also feeds a running hash of the random state and the car's position, by which two runs can be
 * compared. The list of object counts doubles as a marker: while it is empty, no level has
 * started.
 */
#include "playtest/Report.h"
#include "ads/xpromo/XPromoEvents.h"
#include "base/EnumNames.h"
#include "base/math/Random.h"
#include "core/events/AdEvents.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/flow/LevelManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarManager.h"

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace pw {

namespace {

// Rounds to one decimal place: 1,600,000 bytes are 1.526 megabytes of 1,048,576 bytes, given as
// 1.5.
double Megabytes(double bytes) {
    return std::round(bytes / (1 << 20) * 10) / 10;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, hence the factor.
    return Megabytes(static_cast<double>(usage.ru_maxrss) * 1024);
}

} // namespace

double Report::ResidentMegabytes() {
    double mapped = 0;
    double resident = 0;
    // The second number is the resident size in pages, so the first has to be read past. With
    // pages of 4096 bytes, 25,600 of them make 100 MB. If the file cannot be read, the result is
    // 0.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return Megabytes(resident * getpagesize());
}

// The sink is the last member of the class, so it starts counting after the counter is set up and
// is gone before the counter is.
Report::Report()
    : m_sink([this](Log::Level level, std::string_view) { m_errors += level == Log::Level::ERROR ? 1 : 0; }) {
    GameplayEvents::GameStarted.Add(this, &Report::OnLevelStarted);
    GameplayEvents::LevelComplete.Add(this, [this] {
        ++m_levels;
        if (!m_storyUnderway.empty()) {
            // Emptied as it is stored, so that the next ordinary level does not count as the same
            // story again.
            m_stories.push_back(std::exchange(m_storyUnderway, {}));
        }
    });
    GameplayEvents::UIButtonPressEvent.Add(this, [this](PlayerChoice choice, MinigameType) { ++m_decisions[choice]; });
    GameplayEvents::MinigameStarted.Add(this, [this](MinigameType type) {
        const Ref<LevelFlow> flow = LevelFlow::Get();
        if (type == MinigameType::POLICE_STORY && flow && flow->GetLevelData()) {
            // Only noted here; it joins the finished stories when its level completes.
            m_storyUnderway = flow->GetLevelData()->clientID;
        }
        if (type == MinigameType::CHASE) {
            ++m_decisions[PlayerChoice::CHASE];
            // Levels are counted from 0 in the game and from 1 by players, so index 4 is filed
            // under 5.
            ++m_pursuits[CurrentLevel() + 1].chased;
            // The escape below is measured from this moment, so a new pursuit must set it afresh.
            m_pursuitStart = Time::Now();
        }
    });
    GameplayEvents::SuspectEscaped.Add(
        this, [this] { m_pursuits[CurrentLevel() + 1].escapes.push_back(Time::Now() - m_pursuitStart); });
    GameplayEvents::PlayerChoiceEvent.Add(this, [this](PlayerChoice choice, bool, MinigameType) {
        if (choice == PlayerChoice::CHASE) {
            ++m_pursuits[CurrentLevel() + 1].caught;
        }
    });
    CountHouseAdverts();
}

void Report::CountHouseAdverts() {
    // Makes a listener that ignores its arguments, whatever they are, so that one maker fits
    // events of different signatures. The name is moved into the listener, which outlives this
    // call; the map is held by reference and must be a member.
    const auto count = [](std::map<std::string, int>& counts, std::string name) {
        return [&counts, name = std::move(name)](auto&&...) { ++counts[name]; };
    };
    // Interstitial and reward adverts share their keys, so each number is the total of both kinds.
    XPromoEvents::OnInterstitialAdStartedEvent.Add(this, count(m_houseAdverts, "started"));
    XPromoEvents::OnRewardAdStartedEvent.Add(this, count(m_houseAdverts, "started"));
    XPromoEvents::OnInterstitialAdFinishedEvent.Add(this, count(m_houseAdverts, "finished"));
    // A reward advert counts as finished when the reward is given.
    XPromoEvents::OnRewardAdRewardedEvent.Add(this, count(m_houseAdverts, "finished"));
    XPromoEvents::OnInterstitialAdShowFailedEvent.Add(this, count(m_houseAdverts, "failed"));
    XPromoEvents::OnRewardAdShowFailedEvent.Add(this, count(m_houseAdverts, "failed"));
    XPromoEvents::OnInterstitialAdClickedEvent.Add(this, count(m_houseAdverts, "clicked"));
    XPromoEvents::OnRewardAdClickedEvent.Add(this, count(m_houseAdverts, "clicked"));
    AdEvents::CrossPromotionAdShown.Add(
        this, [this](const std::string& location) { ++m_houseAdverts["cross-promotion " + location]; });
    XPromoDisplayDriverEvents::OnSkipButtonPressedEvent.Add(this, count(m_houseControls, "skip"));
    XPromoDisplayDriverEvents::OnExitButtonPressedEvent.Add(this, count(m_houseControls, "close"));
    XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Add(this, count(m_houseControls, "sound"));
}

void Report::OnLevelStarted() {
    // Both lists grow together, so the same index in each means the same level start.
    m_objects.push_back(World::ObjectCount());
    m_residentMegabytes.push_back(ResidentMegabytes());
}

void Report::AddFrame(double tickMilliseconds, std::optional<double> frameMilliseconds) {
    ++m_frames;
    m_ticks.Add(tickMilliseconds);
    NoteLongTick(tickMilliseconds);
    // Empty for a frame that was not drawn, which keeps such frames out of the drawing figures.
    if (frameMilliseconds) {
        m_drawnFrames.Add(*frameMilliseconds);
        NoteStoryStart(*frameMilliseconds);
    }
    // Draws from a temporary copy of the shared stream: drawing from the stream itself would
    // change the very run that is being measured.
    Mix(RandomStream(Random::Shared()).Next());
    if (const Ref<PlayerCar> car = CarManager::GetCurrentPlayerCar()) {
        // The exact bits are mixed in, so that even the smallest drift of the car changes the
        // hash.
        Mix(std::bit_cast<std::uint32_t>(car->Object().Position().x));
        Mix(std::bit_cast<std::uint32_t>(car->Object().Position().z));
    }
}

/// Ticks from before the first level count as neither kind: they are the launch.
void Report::NoteLongTick(double milliseconds) {
    constexpr double WORTH_NOTING = 0.5;
    // Short ticks also skip the search for the fade below. A run with none of half a millisecond
    // or more therefore reports 0.
    if (m_objects.empty() || milliseconds < WORTH_NOTING) {
        return;
    }
    // A reference, so that the line after it raises whichever of the two maxima applies.
    double& longest = World::FindComponent<PopUpFadeTransition>() ? m_longestTickBehindFade : m_longestTickInView;
    longest = std::max(longest, milliseconds);
}

void Report::NoteStoryStart(double frameMilliseconds) {
    const bool isInStory =
        LevelManager::Exist() && LevelManager::Instance()->GetCurrentStage() == MinigameType::POLICE_STORY;
    // Only the step from outside a story into one counts, not the frames that follow. The flag is
    // kept up by drawn frames alone.
    if (isInStory && !m_wasInStory) {
        m_storyFirstFrame = std::max(m_storyFirstFrame, frameMilliseconds);
    }
    m_wasInStory = isInStory;
}

void Report::AddDrawing(int drawCalls, int triangles) {
    // The two maxima are kept apart and may come from different frames.
    m_drawCalls = std::max(m_drawCalls, drawCalls);
    m_triangles = std::max(m_triangles, triangles);
}

JsonTable Report::ToJson() const {
    JsonTable decisions;
    for (const auto& [choice, count] : m_decisions) {
        decisions.Set(std::string(EnumName(choice)), count);
    }
    JsonTable report{{"levels", m_levels},     {"frames", m_frames},        {"errors", m_errors},
                     {"decisions", decisions}, {"state_hash", StateHash()}, {"tick_ms", m_ticks.ToJson()}};
    // Left out when nothing was drawn, so a reader of the report must not rely on this key. The
    // same goes for story_first_frame_ms below.
    if (!m_drawnFrames.IsEmpty()) {
        report.Set("frame_ms", m_drawnFrames.ToJson());
    }
    report.Set("longest_tick_ms",
               JsonTable{{"in_view", m_longestTickInView}, {"behind_fade", m_longestTickBehindFade}});
    JsonTable pursuits;
    for (const auto& [level, counts] : m_pursuits) {
        JsonList escapes;
        for (const double seconds : counts.escapes) {
            // Rounded to tenths of a second: 12.34 becomes 12.3.
            escapes.push_back(std::round(seconds * 10) / 10);
        }
        pursuits.Set(std::to_string(level),
                     JsonTable{{"chased", counts.chased}, {"caught", counts.caught}, {"escapes", escapes}});
    }
    report.Set("pursuits", pursuits);
    report.Set("stories", JsonList(m_stories.begin(), m_stories.end()));
    if (m_storyFirstFrame > 0) {
        report.Set("story_first_frame_ms", m_storyFirstFrame);
    }
    report.Set("draw_calls", m_drawCalls);
    report.Set("triangles", m_triangles);
    // Read as the report is made, so it covers the process up to this call.
    report.Set("peak_rss_mb", PeakResidentMegabytes());
    JsonTable houseAdverts;
    for (const auto& [name, number] : m_houseAdverts) {
        houseAdverts.Set(name, number);
    }
    JsonTable houseControls;
    for (const auto& [name, number] : m_houseControls) {
        houseControls.Set(name, number);
    }
    report.Set("house_adverts", houseAdverts);
    report.Set("house_controls", houseControls);
    report.Set("objects", m_objects);
    report.Set("rss_mb", m_residentMegabytes);
    return report;
}

void Report::Timings::Add(double milliseconds) {
    // The key is a whole number of microseconds, so 16.6667 ms is counted under 16667 and equal
    // timings share one entry.
    ++m_counts[static_cast<int>(std::lround(milliseconds * 1000))];
    ++m_count;
}

// Walks the timings from the shortest up until the given share of them has passed. Of 200 timings,
// with 150 at 4 ms, 47 at 5 ms and 3 at 9 ms, the 0.99 share needs 198; the sums run 150, 197,
// 200, so the answer is 9 ms. With no timings the loop has nothing to visit and the result is 0.
double Report::Timings::Percentile(double share) const {
    double passed = 0;
    for (const auto& [microseconds, count] : m_counts) {
        if ((passed += static_cast<double>(count)) >= share * static_cast<double>(m_count)) {
            return microseconds / 1000.0;
        }
    }
    return 0;
}

JsonTable Report::Timings::ToJson() const {
    // A share of 1 is reached only at the last key, which is the longest timing, to the
    // microsecond.
    return {{"p50", Percentile(0.5)}, {"p99", Percentile(0.99)}, {"max", Percentile(1)}};
}

} // namespace pw
