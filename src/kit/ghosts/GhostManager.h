#pragma once

#include "core/scene/MonoSingleton.h"
#include "kit/ghosts/GhostData.h"

#include <memory>

namespace pw {

/// Records runs, and hands out recorded ones. It writes to the data folder but reads only what is packaged with the
/// game, so a recording is an author's work: it plays once it has been copied into the assets.
class GhostManager : public MonoSingleton<GhostManager> {
public:
    /// The quickest first, the longest first, or shuffled.
    enum class CompareType { TIME, FRAMES, RANDOM };

    using Frame = GhostData::Frame;
    using Metadata = GhostData::Metadata;
    using Recording = std::shared_ptr<const GhostData>;

    static constexpr std::string_view FILE_EXTENSION = ".bytes";
    static constexpr std::string_view STORE_PATH = "GhostData/";
    static constexpr std::string_view RECORDING_COUNT_NAME = "TrackNumRecordings";
    static constexpr std::string_view RECORDING_FILE_NAME = "Track";
    static constexpr int FRAME_SIZE = 8;

    static void Describe(Fields<GhostManager>& fields);
    static bool RubberBandingOnPlay() { return Instance() && Instance()->m_useRubberBandingOnPlay; }

    void StartRecording(Vec3 pos, Quat rot);
    /// Call it every frame: it keeps a frame when one is due.
    void Record(Vec3 pos, Quat targetRotation);
    /// There are 32 events, and higher numbers wrap.
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, Vec3 value) { AddPending({.key = key, .vector3Value = value}); }
    void AddMetadata(int key, float value) { AddPending({.key = key, .floatValue = value}); }
    void AddMetadata(int key, int value) { AddPending({.key = key, .integerValue = value}); }
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    /// Saves it under the track's next name. An id that holds a path separator is refused.
    void FinishRecording(std::string_view id);

    static std::string GhostFileName(std::string_view id, int ghostNum);
    /// This and the count see only what is packaged.
    static bool GhostFileExists(std::string_view id, int ghostNum);
    static int FileCount(std::string_view id);
    /// The first name that is neither packaged nor in the data folder.
    static std::string NextFileName(std::string_view id);
    /// None when it is missing or damaged.
    static Recording LoadGhostData(std::string_view fileName) { return RetrieveGhostData(fileName); }
    static Recording RetrieveGhostData(std::string_view fileName);

    /// Loads a track's recordings in place of the last one's.
    void SortFiles(std::string_view levelID, CompareType compareType);
    /// The same, and says how many there are.
    int BuildFileNamesForLevel(std::string_view levelID, CompareType compareType);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }
    Recording GetGhostData(int index) const;
    Recording GetAndRemoveGhostData(int index);

private:
    void Init() override { m_record = false; }

    void AddPending(const Metadata& entry);
    void WriteFrame(Vec3 position, Quat rotation);
    float RecordingTime() const;

    float m_frameRate = 30;
    bool m_useRubberBandingOnPlay = false;

    bool m_record = false;
    bool m_paused = false;
    std::uint32_t m_pendingEvents = 0;
    std::vector<Metadata> m_pendingMetadata;
    std::vector<Frame> m_ghostDataList;
    float m_nextFrameTime = 0;
    float m_frameDuration = 0;
    double m_recordingStartTime = 0;
    std::vector<Recording> m_loadedGhostFiles;
};

} // namespace pw
