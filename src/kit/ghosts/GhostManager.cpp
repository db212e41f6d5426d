/*
 * Records a run as frames at a steady rate, saves it as a numbered file for its track, and loads a
 * track's files for playback. StartRecording comes first, Record is then called repeatedly, and
 * FinishRecording writes the file. Events and metadata wait in pending fields until the next frame
 * takes them. On the loading side, SortFiles fills m_loadedGhostFiles, from which the getters hand
 * out shared runs by index. Files are numbered from 0, and counting relies on there being no gaps.
 */
#include "kit/ghosts/GhostManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "kit/helpers/ListExtensions.h"
#include "platform/Platform.h"

namespace pw {
namespace {

// The id becomes part of a file name, where a separator would lead into another folder. The length
// of 3 is given because the set itself ends in a null character, at which the view would otherwise
// stop.
bool IsTrackId(std::string_view id) {
    return id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string GhostResource(std::string_view fileName) {
    std::string path = fmt::format("{}{}", GhostManager::STORE_PATH, fileName);
    Log::Info("{}", path);
    return path;
}

std::filesystem::path RecordedFile(std::string_view fileName) {
    return Platform::Get().dataFolder / "Resources" / GhostManager::STORE_PATH /
           fmt::format("{}{}", fileName, GhostManager::FILE_EXTENSION);
}

void SaveGhost(const GhostData& data) {
    const std::optional<std::string> text = data.Encode();
    if (!text) {
        Log::Error("{} holds a number that is not finite\n Cannot write to file.", data.m_fileName);
        return;
    }
    bool isCreated = false;
    Files::WriteOptions options;
    // Notes which step is about to begin: any step other than CREATE means that the file has been
    // created, which decides the message below. The empty error code reports no objection to the
    // step.
    options.beforeStep = [&](Files::WriteStep step) {
        isCreated = step != Files::WriteStep::CREATE;
        return std::error_code();
    };
    if (const std::error_code error = Files::Write(RecordedFile(data.m_fileName), *text, options)) {
        Log::Error("{}\n {}", error.message(), isCreated ? "Cannot write to file." : "Cannot create file.");
    }
}

} // namespace

PW_REGISTER(GhostManager);

void GhostManager::Describe(Fields<GhostManager>& fields) {
    fields.Add("frameRate", &GhostManager::m_frameRate);
    fields.Add("useRubberBandingOnPlay", &GhostManager::m_useRubberBandingOnPlay);
}

void GhostManager::StartRecording(Vec3 pos, Quat rot) {
    // Drops what the last run left behind, including events noted after its last frame, which
    // would otherwise land in the first frame of this one.
    m_ghostDataList.clear();
    m_pendingEvents = 0;
    m_pendingMetadata.clear();
    WriteFrame(pos, rot);
    m_record = true;
    // Needs a rate above zero. At 10 frames a second the step is 0.1, and as the first frame is
    // already written, the next is due after 0.1 seconds.
    m_frameDuration = 1 / m_frameRate;
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = Time::Now();
}

void GhostManager::Record(Vec3 pos, Quat targetRotation) {
    if (m_record && !m_paused && RecordingTime() > m_nextFrameTime) {
        WriteFrame(pos, targetRotation);
        // Counts on from the time the frame was due and not from now, so delays do not add up: a
        // frame due at 0.1 and written at 0.13 is followed by one due at 0.2. A call writes one
        // frame at most, so after a long pause between calls the next ones catch up.
        m_nextFrameTime += m_frameDuration;
    }
}

void GhostManager::RecordEvent(int recordedEvent) {
    if (m_record) {
        // The mask keeps the shift within 0 to 31, as a wider one is undefined. Event 33 thus
        // shares bit 1 with event 1, and an event repeated before the next frame still sets one
        // bit.
        m_pendingEvents |= 1u << (recordedEvent & 31);
    }
}

void GhostManager::AddPending(const Metadata& entry) {
    if (m_record) {
        m_pendingMetadata.push_back(entry);
    }
}

void GhostManager::WriteFrame(Vec3 position, Quat rotation) {
    // The exchange empties the pending fields as it reads them, so that an event belongs to one
    // frame only.
    m_ghostDataList.push_back(
        {position, rotation, std::exchange(m_pendingEvents, 0), std::exchange(m_pendingMetadata, {})});
}

float GhostManager::RecordingTime() const {
    return static_cast<float>(Time::Now() - m_recordingStartTime);
}

void GhostManager::FinishRecording(std::string_view id) {
    // Ends the recording and tests for it in one step, so a second call writes no second file.
    if (!std::exchange(m_record, false)) {
        return;
    }
    if (IsTrackId(id)) {
        // Moves the frames out. With an id that is refused they stay in the list until the next
        // StartRecording clears it.
        SaveGhost({NextFileName(id), RecordingTime(), m_frameRate, std::exchange(m_ghostDataList, {})});
    } else {
        Log::Error("\"{}\" cannot be the id of a track\n Cannot create file.", id);
    }
}

std::string GhostManager::GhostFileName(std::string_view id, int ghostNum) {
    std::string name = fmt::format("{}_l{}_g{}", RECORDING_FILE_NAME, id, ghostNum);
    Log::Info("{}", name);
    return name;
}

bool GhostManager::GhostFileExists(std::string_view id, int ghostNum) {
    // The id is tested first, so a refused one is not made into a path.
    return IsTrackId(id) && Resources::Locate(GhostResource(GhostFileName(id, ghostNum)), FILE_EXTENSION);
}

// Stops at the first gap: with files 0, 1 and 3 the count is 2.
int GhostManager::FileCount(std::string_view id) {
    int count = 0;
    while (GhostFileExists(id, count)) {
        ++count;
    }
    return count;
}

std::string GhostManager::NextFileName(std::string_view id) {
    int number = 0;
    // Passes over a number that is taken among the resources or in the folder that recordings are
    // written to, so a new run replaces neither. A refused id fails both tests and ends the loop
    // at 0.
    while (GhostFileExists(id, number) || (IsTrackId(id) && Files::Exists(RecordedFile(GhostFileName(id, number))))) {
        ++number;
    }
    return GhostFileName(id, number);
}

GhostManager::Recording GhostManager::RetrieveGhostData(std::string_view fileName) {
    const std::string path = GhostResource(fileName);
    // A file that is not there gives null without an error, while a damaged one is logged.
    if (!Resources::Locate(path, FILE_EXTENSION)) {
        return nullptr;
    }
    std::optional<GhostData> data = GhostData::Decode(Resources::Read(path, FILE_EXTENSION).value_or(""));
    if (!data) {
        Log::Error("{} is damaged\n Cannot open file.", path);
        return nullptr;
    }
    return std::make_shared<GhostData>(std::move(*data));
}

// Replaces the whole list. A file that fails to load is left out, so an index is not a file
// number: if file 1 of 0, 1 and 2 is damaged, index 1 holds file 2. A type not named below keeps
// the order of the numbers.
void GhostManager::SortFiles(std::string_view levelID, CompareType compareType) {
    m_loadedGhostFiles.clear();
    for (int number = 0, count = FileCount(levelID); number < count; ++number) {
        if (Recording recording = LoadGhostData(GhostFileName(levelID, number))) {
            m_loadedGhostFiles.push_back(std::move(recording));
        }
    }
    if (compareType == CompareType::TIME) {
        // Shortest time first. The projection reaches through the shared pointer, so runs are
        // compared and not addresses.
        std::ranges::sort(m_loadedGhostFiles, {}, &GhostData::m_recordingTime);
    } else if (compareType == CompareType::FRAMES) {
        // Most frames first.
        std::ranges::sort(m_loadedGhostFiles, std::greater(),
                          [](const Recording& run) { return run->m_frames.size(); });
    } else if (compareType == CompareType::RANDOM) {
        ListExtensions::Shuffle(m_loadedGhostFiles);
    }
}

// Returns how many runs were loaded, which can be fewer than there are files.
int GhostManager::BuildFileNamesForLevel(std::string_view levelID, CompareType compareType) {
    SortFiles(levelID, compareType);
    return GetNumLoadedRecordings();
}

GhostManager::Recording GhostManager::GetGhostData(int index) const {
    return ListExtensions::IsValidIndex(m_loadedGhostFiles, index) ? m_loadedGhostFiles[index] : nullptr;
}

GhostManager::Recording GhostManager::GetAndRemoveGhostData(int index) {
    // Holds the run before its slot is erased. Later runs move down by one, so after taking index
    // 0 the former 1 is the new 0. An index out of range gives null and leaves the list alone.
    Recording recording = GetGhostData(index);
    if (recording) {
        m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    }
    return recording;
}

} // namespace pw
