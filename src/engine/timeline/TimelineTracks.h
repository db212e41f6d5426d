#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace pw {

/// Readers of the tracks that the timeline folder itself provides, by the key that names the target.
std::unique_ptr<TimelineTrack> ReadAnimationTrack(const DataNode& table);
std::unique_ptr<TimelineTrack> ReadKeysTrack(const DataNode& table);
std::unique_ptr<TimelineTrack> ReadActivationTrack(const DataNode& table);
std::unique_ptr<TimelineTrack> ReadSignalTrack(const DataNode& table);

} // namespace pw
