/*
 * Loads a key-value store from a JSON file, repairs it from the ".previous" copy beside it, and
 * saves it back in the foreground or on a writer thread. The constructor reads the copy first and
 * then the file, because the copy decides what counts as damage and fills the gaps. Both kinds of
 * save end in WriteNow, which encodes the values, writes the file and looks after the copy.
 * m_mutex guards the queue and the state flags but is not held while the disk works, so WriteNow
 * relies on only one thread being in it at a time.
 */
#include "desktop/storage/StoreFile.h"

#include "base/Log.h"
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace pw {
namespace {

/// What a file gave: the values that read, and the keys of those that did not.
struct StoreText {
    KeyValueStore::Values values;
    std::vector<std::string> damagedKeys;
};

// Gives nothing when the text does not parse or is not an object. One bad value costs only its own
// key.
std::optional<StoreText> ParseStore(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    StoreText store;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            store.values[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            // Tested before the integers, so the type survives a round trip: a float 5 is written
            // as 5.0 and an int as 5.
            store.values[key] = value.get<float>();
        } else if (value.is_number() && value.get<double>() == value.get<int>()) {
            // An integer too large for an int does not get here: 4294967297 narrows to 1, which
            // differs from its double, so its key is listed as damaged.
            store.values[key] = value.get<int>();
        } else if (!value.is_null()) { // null is how a float that was not finite has been written
            store.damagedKeys.push_back(key);
        }
    }
    return store;
}

// Finds a free name, so that damage kept earlier is not overwritten: ".damaged", then
// ".damaged-2", then ".damaged-3".
std::filesystem::path AsidePath(const std::filesystem::path& path) {
    std::filesystem::path aside = path.native() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.native(), number);
    }
    return aside;
}

void MoveAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = AsidePath(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    Log::Warning("{} is damaged; {}", path.native(), error ? error.message() : "it is kept as " + aside.native());
}

/// The file stays where it is, for what it holds that reads.
void CopyAside(const std::filesystem::path& path, const std::string& text, const std::vector<std::string>& keys,
               const KeyValueStore::Values& earlier) {
    // Serves the warning only; the constructor does the actual filling in.
    std::vector<std::string> taken;
    for (const std::string& key : keys) {
        if (earlier.contains(key)) {
            taken.push_back(key);
        }
    }
    const std::filesystem::path aside = AsidePath(path);
    const std::error_code error = Files::Write(aside, text);
    Log::Warning("{} is damaged: {} cannot be read{}; {}", path.native(), fmt::join(keys, ", "),
                 taken.empty() ? ""
                               : fmt::format(", and {} is taken from the copy from before", fmt::join(taken, ", ")),
                 error ? error.message() : "it is kept as " + aside.native());
}

// Does not follow symbolic links, so a link counts as no file even when it leads to one. A path
// whose status cannot be had counts as missing.
bool IsFileOrMissing(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

/// None when there is nothing to read. A file that gives no value at all, while the copy from before has some, is
/// as damaged as one that does not parse: the store never writes such a file but when it is emptied on purpose, and
/// then it keeps no copy from before.
std::optional<StoreText> ReadStore(const std::filesystem::path& path, const KeyValueStore::Values* earlier) {
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    if (!IsFileOrMissing(path)) {
        Log::Warning("{} is not a file, so it is not read", path.native());
        return std::nullopt;
    }
    const std::string text = Files::Read(path).value_or("");
    std::optional<StoreText> store = ParseStore(text);
    // Also true of a file whose every key is damaged, which is then moved aside and not copied.
    if (store && store->values.empty() && earlier && !earlier->empty()) {
        store.reset();
    }
    if (!store) {
        MoveAside(path);
    } else if (!store->damagedKeys.empty()) {
        CopyAside(path, text, store->damagedKeys, earlier ? *earlier : KeyValueStore::Values());
    }
    return store;
}

// Bytes that are not valid UTF-8 are replaced, as the default handler would throw and the whole
// save would be lost.
std::string Encode(const KeyValueStore::Values& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace

StoreFile::StoreFile(std::filesystem::path path, Files::WriteOptions options, Backup backup)
    : m_path(std::move(path)), m_options(std::move(options)), m_backup(backup) {
    m_options.previous = m_path.native() + ".previous";
    const std::optional<StoreText> earlier = ReadStore(m_options.previous, nullptr);
    Values earlierValues = earlier ? earlier->values : Values();
    std::optional<StoreText> store = ReadStore(m_path, &earlierValues);
    if (!store) {
        // Copied, because both arguments of Load are moved from.
        Values values = earlierValues;
        Load(std::move(values), std::move(earlierValues));
        return;
    }
    // Damaged keys are absent from the values, so insert adds them. A key that the earlier copy
    // lacks too survives only in the file kept aside.
    for (const std::string& key : store->damagedKeys) {
        if (const auto found = earlierValues.find(key); found != earlierValues.end()) {
            store->values.insert(*found);
        }
    }
    // Keeps the next save from rotating the damaged file over the good copy.
    m_keepsEarlier = !store->damagedKeys.empty();
    // The two differ when, for example, a run ended after it saved the file but before it wrote
    // the copy.
    const bool isBackupBehind = m_backup == Backup::CURRENT && !m_keepsEarlier && store->values != earlierValues;
    Load(std::move(store->values), std::move(earlierValues));
    if (isBackupBehind) {
        WriteBackup(Encode(All()));
    }
}

// Leaves the writer idle, so that the stop and join in m_writer's destructor find no work.
StoreFile::~StoreFile() {
    Settle();
}

// Needs an idle writer, as WriteNow uses m_isFailing and m_hasToldNoBackup without a lock.
bool StoreFile::Write(const Values& values) {
    const bool isWritten = WriteNow(values);
    const std::scoped_lock lock(m_mutex);
    m_hasFailed = !isWritten;
    return isWritten;
}

void StoreFile::WriteInBackground(const Values& values) {
    const std::scoped_lock lock(m_mutex);
    m_queued = values;
    if (!m_writer.joinable()) {
        m_writer = std::jthread([this](const std::stop_token& stop) { WriteQueued(stop); });
    }
    m_changed.notify_all();
}

void StoreFile::WriteQueued(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // The wait gives false only when a stop is requested and nothing is queued, so values queued
    // before the stop are still written.
    while (m_changed.wait(lock, stop, [this] { return m_queued.has_value(); })) {
        const Values values = *std::exchange(m_queued, std::nullopt);
        // Set before the lock is released; otherwise Settle could find the queue empty and return
        // in the middle of a save.
        m_isWriting = true;
        lock.unlock();
        const bool isWritten = WriteNow(values);
        lock.lock();
        m_isWriting = false;
        m_hasFailed = !isWritten;
        m_changed.notify_all();
    }
}

// A failure does not count while newer values are queued or being written, since that save may
// still succeed.
bool StoreFile::IsBehind() const {
    const std::scoped_lock lock(m_mutex);
    return m_hasFailed && !m_queued && !m_isWriting;
}

void StoreFile::Settle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_queued && !m_isWriting; });
}

bool StoreFile::WriteNow(const Values& values) {
    const std::string text = Encode(values);
    // After damage the file on disk is not worth keeping, and a store emptied on purpose keeps nothing from before.
    const bool keepsEarlier = m_keepsEarlier;
    // CanKeepEarlier comes last because it may log, which should happen only when a copy is really
    // wanted.
    const bool rotates = m_backup == Backup::BEFORE_LAST_SAVE && !keepsEarlier && !values.empty() && CanKeepEarlier();
    Files::WriteOptions options = m_options;
    if (!rotates) {
        options.previous.clear();
    }
    const std::error_code error = Files::Write(m_path, text, options);
    // Only the first of several failures in a row is logged; a save that succeeds arms the warning
    // again.
    if (error && !m_isFailing) {
        Log::Warning("cannot save {}: {}", m_path.native(), error.message());
    }
    m_isFailing = static_cast<bool>(error);
    if (error) {
        return false;
    }
    // Cleared only after a success, so a failed save after damage still protects the copy at the
    // next try.
    m_keepsEarlier = false;
    // If the copy stayed, the next start would take the empty file for a damaged one and bring the
    // old values back.
    if (values.empty()) {
        Files::Remove(m_options.previous);
    } else if (m_backup == Backup::CURRENT && !keepsEarlier && CanKeepEarlier()) {
        // After damage the first save skips this, and the second brings the copy up to date.
        WriteBackup(text);
    }
    return true;
}

bool StoreFile::CanKeepEarlier() {
    if (IsFileOrMissing(m_options.previous)) {
        return true;
    }
    if (!std::exchange(m_hasToldNoBackup, true)) {
        Log::Warning("{} is not a file, so {} is saved without a copy from before", m_options.previous.native(),
                     m_path.filename().native());
    }
    return false;
}

// Passes on isPrivate alone, since m_options would name this same path as the place for its own
// earlier copy. A failure here does not fail the save.
void StoreFile::WriteBackup(const std::string& text) {
    if (const std::error_code error = Files::Write(m_options.previous, text, {.isPrivate = m_options.isPrivate})) {
        Log::Warning("cannot keep a copy of {}: {}", m_path.native(), error.message());
    }
}

} // namespace pw
