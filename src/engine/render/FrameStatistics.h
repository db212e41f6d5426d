#pragma once

namespace pw {

/// What one picture took, the shadow pass and the interface included.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace pw
