#pragma once

#include "base/Log.h"
#include "base/Tracked.h"
#include "base/json/Json.h"
#include "game/common/Enums.h"

#include <map>

namespace pw {

/// Watches one run of the game, and sums it up.
class Report : public Tracked {
public:
    Report();

    /// What the process holds in memory now.
    static double ResidentMegabytes();

    /// The tick is the frame less its drawing.
    void AddFrame(double tickMilliseconds, std::optional<double> frameMilliseconds);
    void AddDrawing(int drawCalls, int triangles);

    int Levels() const { return m_levels; }
    int Errors() const { return m_errors; }
    int Decisions(PlayerChoice choice) const { return m_decisions.contains(choice) ? m_decisions.at(choice) : 0; }
    /// The stories played to their end, by id, in the order played.
    const std::vector<std::string>& Stories() const { return m_stories; }
    /// Differs between two runs unless they played alike, frame for frame.
    std::string StateHash() const { return fmt::format("{:016x}", m_hash); }
    JsonTable ToJson() const;

private:
    /// Counts timings in steps of a microsecond, so that a long run takes no more memory than a short one.
    class Timings {
    public:
        void Add(double milliseconds);
        bool IsEmpty() const { return m_count == 0; }
        JsonTable ToJson() const;

    private:
        double Percentile(double share) const;

        std::map<int, std::int64_t> m_counts;
        std::int64_t m_count = 0;
    };

    void OnLevelStarted();
    void CountHouseAdverts();
    void NoteLongTick(double milliseconds);
    void NoteStoryStart(double frameMilliseconds);
    void Mix(std::uint64_t value) { m_hash = (m_hash ^ value) * 0x100000001b3; }

    int m_levels = 0;
    int m_errors = 0;
    std::int64_t m_frames = 0;
    std::map<PlayerChoice, int> m_decisions;
    std::string m_storyUnderway;
    std::vector<std::string> m_stories;
    struct Pursuits {
        int chased = 0;
        int caught = 0;
        /// Seconds into each pursuit that got away: the time-out, or sooner the crashes.
        std::vector<double> escapes;
    };
    double m_pursuitStart = 0;
    /// By the level's number as players count it.
    std::map<int, Pursuits> m_pursuits;
    std::uint64_t m_hash = 0xcbf29ce484222325;
    Timings m_ticks;
    double m_longestTickInView = 0;
    double m_longestTickBehindFade = 0;
    /// The whole of the longest frame in which a story began: its tick loads the story while the fade covers the
    /// screen, and it draws the story's first picture.
    double m_storyFirstFrame = 0;
    bool m_wasInStory = false;
    Timings m_drawnFrames;
    int m_drawCalls = 0;
    int m_triangles = 0;
    std::vector<int> m_objects;
    std::vector<double> m_residentMegabytes;
    /// House adverts by how they ended, and the presses of their controls.
    std::map<std::string, int> m_houseAdverts;
    std::map<std::string, int> m_houseControls;
    Log::Sink m_sink;
};

} // namespace pw
