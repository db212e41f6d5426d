#pragma once

#include "base/Files.h"
#include "platform/KeyValueStore.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace pw {

/// A store kept as one JSON object in a file, with a copy from before beside it. That copy is read when the file is
/// missing or damaged, and it gives a value that the file holds in a form that cannot be read. A damaged file is kept
/// aside, and never overwritten, and a save that follows damage leaves the copy from before alone. A save in the
/// background goes to a thread of the store's own, in order; when the disk is slower than the saves, only the newest
/// values wait.
class StoreFile final : public KeyValueStore {
public:
    enum class Backup {
        /// The file as it was before the last save: for values that change often.
        BEFORE_LAST_SAVE,
        /// The same as the file: for values that change seldom, and cannot be made again when lost.
        CURRENT,
    };

    explicit StoreFile(std::filesystem::path path, Files::WriteOptions options = {},
                       Backup backup = Backup::BEFORE_LAST_SAVE);
    /// Finishes the writes in the background.
    ~StoreFile() override;
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

private:
    bool Write(const Values& values) override;
    void WriteInBackground(const Values& values) override;
    bool IsBehind() const override;
    void Settle() override;
    void KeepEarlier() override { m_keepsEarlier = true; }

    /// On the writer's thread, or on the caller's while the writer is idle.
    bool WriteNow(const Values& values);
    void WriteQueued(const std::stop_token& stop);
    /// Where a copy from before can be kept. Says once when it cannot.
    bool CanKeepEarlier();
    void WriteBackup(const std::string& text);

    std::filesystem::path m_path;
    Files::WriteOptions m_options;
    Backup m_backup;
    bool m_isFailing = false;
    bool m_hasToldNoBackup = false;
    std::atomic<bool> m_keepsEarlier = false;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// Each holds all that the one before it held, so a newer one replaces it.
    std::optional<Values> m_queued;
    bool m_isWriting = false;
    bool m_hasFailed = false;
    /// Last, so that it stops before the rest goes.
    std::jthread m_writer;
};

} // namespace pw
