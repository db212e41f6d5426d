#pragma once

#include "base/Files.h"
#include "platform/KeyValueStore.h"

namespace pw {

/// A store kept as one JSON object in a file. The copy before the last save lies beside it, and is read when the file
/// is missing or damaged. A damaged file is moved aside, and never overwritten.
class StoreFile final : public KeyValueStore {
public:
    explicit StoreFile(std::filesystem::path path, Files::WriteOptions options = {});

private:
    bool Write(const Values& values) override;

    std::filesystem::path m_path;
    Files::WriteOptions m_options;
    bool m_isFailing = false;
};

} // namespace pw
