#pragma once

#include "base/math/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// One recorded run of a moving object, and its form as a file.
struct GhostData {
    /// A value that the game wants back along with a frame.
    struct Metadata {
        int key = 0;
        int integerValue = 0;
        float floatValue = 0;
        Vec3 vector3Value{0};
    };

    struct Frame {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        std::uint32_t events = 0; // a bit for each event since the frame before
        std::vector<Metadata> metadata;
    };

    /// None when the text is damaged. What it merely leaves out is zero.
    static std::optional<GhostData> Decode(std::string_view text);
    /// None when a number is not finite.
    std::optional<std::string> Encode() const;

    std::string m_fileName;
    float m_recordingTime = 0; // seconds
    float m_frameRate = 0;
    std::vector<Frame> m_frames;
};

} // namespace pw
