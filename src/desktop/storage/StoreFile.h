#pragma once

#include "base/Files.h"
#include "platform/KeyValueStore.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace pw {

/// A store kept as one JSON object in a file. The copy before the last save lies beside it, and is read when the file
/// is missing or damaged. A damaged file is moved aside, and never overwritten. A save in the background goes to a
/// thread of the store's own, in order; when the disk is slower than the saves, only the newest values wait.
class StoreFile final : public KeyValueStore {
public:
    explicit StoreFile(std::filesystem::path path, Files::WriteOptions options = {});
    /// Finishes the writes in the background.
    ~StoreFile() override;
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

private:
    bool Write(const Values& values) override;
    void WriteInBackground(const Values& values) override;
    bool IsBehind() const override;
    void Settle() override;

    /// On the writer's thread, or on the caller's while the writer is idle.
    bool WriteNow(const Values& values);
    void WriteQueued(const std::stop_token& stop);

    std::filesystem::path m_path;
    Files::WriteOptions m_options;
    bool m_isFailing = false;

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
