/*
 * Turns a recorded run into JSON text and back. Encode builds nested tables through the GhostJson
 * overloads, and Decode walks the same shape with a GhostReader. The reader does not stop at a bad
 * value: it puts zero or an empty value in its place and lowers a flag, which Decode looks at once
 * the whole run is read. The names on both sides have to change together, because a name that is
 * not found counts as left out and not as damage.
 */
#include "kit/ghosts/GhostData.h"

#include "base/json/JsonCodec.h"

#include <limits>

namespace pw {
namespace {

JsonTable GhostJson(Vec3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

JsonTable GhostJson(const GhostData::Metadata& entry) {
    return {{"key", entry.key},
            {"vector3Value", GhostJson(entry.vector3Value)},
            {"integerValue", entry.integerValue},
            {"floatValue", entry.floatValue}};
}

JsonTable GhostJson(const GhostData::Frame& frame) {
    JsonList metadata;
    for (const GhostData::Metadata& entry : frame.metadata) {
        metadata.emplace_back(GhostJson(entry));
    }
    const Quat turn = frame.rotation;
    // The events are written as a signed number, so with bit 31 set they come out negative:
    // 2147483648 becomes -2147483648. Bits undoes this on reading.
    return {{"position", GhostJson(frame.position)},
            {"rotation", JsonTable{{"x", turn.x}, {"y", turn.y}, {"z", turn.z}, {"w", turn.w}}},
            {"events", static_cast<int>(frame.events)},
            {"metadata", std::move(metadata)}};
}

/// Reads what is missing as zero, and remembers whether anything was of the wrong kind or out of range.
class GhostReader {
public:
    // Speaks only for what has been read so far, so ask after Recording.
    bool IsSound() const { return m_isSound; }

    GhostData Recording(const JsonTable& table) {
        GhostData data{
            Of<std::string>(table["m_fileName"]), Float(table["m_recordingTime"]), Float(table["m_frameRate"]), {}};
        for (const Json& frame : Of<JsonList>(table["m_frames"])) {
            data.m_frames.push_back(Frame(Of<JsonTable>(frame)));
        }
        return data;
    }

private:
    GhostData::Frame Frame(const JsonTable& table) {
        const Json& turn = table["rotation"];
        // The quaternion takes w first and then x, y and z, which Vector picks out of the same
        // table.
        GhostData::Frame frame{
            Vector(table["position"]), Quat(Float(turn["w"]), Vector(turn)), Bits(table["events"]), {}};
        for (const Json& item : Of<JsonList>(table["metadata"])) {
            const JsonTable& entry = Of<JsonTable>(item);
            frame.metadata.push_back({static_cast<int>(Bits(entry["key"])),
                                      static_cast<int>(Bits(entry["integerValue"])), Float(entry["floatValue"]),
                                      Vector(entry["vector3Value"])});
        }
        return frame;
    }

    Vec3 Vector(const Json& value) {
        const JsonTable& table = Of<JsonTable>(value);
        return {Float(table["x"]), Float(table["y"]), Float(table["z"])};
    }

    // The limit keeps the cast in range, as a double beyond the greatest float has no defined
    // result.
    float Float(const Json& value) { return static_cast<float>(Number(value, std::numeric_limits<float>::max())); }

    /// A 32-bit integer, written with or without a sign.
    std::uint32_t Bits(const Json& value) {
        // Goes through 64 bits because casting a negative double straight to an unsigned type is
        // undefined. From there it wraps: -1 becomes 4294967295, and the cast to int in Frame
        // makes that -1 again. A fraction is cut off.
        return static_cast<std::uint32_t>(
            static_cast<std::int64_t>(Number(value, std::numeric_limits<std::uint32_t>::max())));
    }

    // Gives 0 for whatever has no number or exceeds the limit in either direction. Only null may
    // do so without lowering the flag. NaN fails the comparison and so does not fit.
    double Number(const Json& value, double limit) {
        const std::optional<double> number = value.Number();
        const bool fits = number && std::abs(*number) <= limit;
        m_isSound = m_isSound && (fits || value.IsNull());
        return fits ? *number : 0;
    }

    template <class T>
    const T& Of(const Json& value) {
        // Static, because the caller gets a reference that has to outlive this call.
        static const T EMPTY;
        // The old value is part of the test, so one bad value is not forgotten when good ones
        // follow.
        m_isSound = m_isSound && (value.Is<T>() || value.IsNull());
        return value.Is<T>() ? *value.As<T>() : EMPTY;
    }

    bool m_isSound = true;
};

} // namespace

std::optional<GhostData> GhostData::Decode(std::string_view text) {
    const Json json = JSON::JsonDecode(text);
    GhostReader reader;
    GhostData data = reader.Recording(json.Table());
    // The reader is handed only a table and cannot tell what kind the root was, so that is tested
    // here.
    return json.Is<JsonTable>() && reader.IsSound() ? std::optional(std::move(data)) : std::nullopt;
}

// Leaves the check for finite numbers to JsonEncode and passes its failure on. The run itself is
// unchanged, as the frames are copied into the tables.
std::optional<std::string> GhostData::Encode() const {
    JsonList frames;
    for (const Frame& frame : m_frames) {
        frames.emplace_back(GhostJson(frame));
    }
    return JSON::JsonEncode(JsonTable{{"m_fileName", m_fileName},
                                      {"m_recordingTime", m_recordingTime},
                                      {"m_frameRate", m_frameRate},
                                      {"m_frames", std::move(frames)}});
}

} // namespace pw
