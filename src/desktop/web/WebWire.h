#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace pw::web {

/// What the game and its page helper say to each other over their socket. A message is its length (4 bytes), its kind
/// (1 byte), then its fields: numbers as 4 bytes and texts as their length and bytes, all in the machine's order.
enum class Command : std::uint8_t {
    LOAD = 1,   ///< the page's path within the served folder
    RESIZE,     ///< width, height
    ADD_SCRIPT, ///< source, run at the start of every page loaded after it
    EVALUATE,   ///< request number, source
    POINTER,    ///< kind (PointerKind), x, y from the top left
    TAKEN,      ///< the game holds the picture in this buffer now: draw the next one into the other
};

enum class Report : std::uint8_t {
    SURFACE = 1, ///< width, height; a shared memory file of two pictures comes with it
    FRAME,       ///< buffer, and whether it shows the loaded page (and not what was there before)
    STARTED,     ///< url
    FINISHED,    ///< url
    MESSAGE,     ///< channel (0 for the page, 1 for MRAID), text
    EVALUATED,   ///< request number, 1 when it ran, the result or the error
    WEB_PROCESS, ///< its process id, and 1 when it runs confined
    FAILED,      ///< failure (WebViewFailure), text
    CLOSE,       ///< the page asked to be closed
};

enum class PointerKind : std::uint8_t { MOVE = 0, DOWN, UP };

/// The failures that the page helper reports; the same numbers as WebViewFailure.
enum class WireFailure : std::int32_t { NO_SANDBOX = 1, REFUSED = 2, CRASHED = 4 };

inline constexpr std::size_t MAX_MESSAGE = 16 << 20;
/// Pages are served from this scheme, which the page helper answers from its one folder.
inline constexpr std::string_view PAGE_SCHEME = "pwpage";
inline constexpr std::string_view PAGE_ORIGIN = "pwpage://page/";

class WireWriter {
public:
    explicit WireWriter(std::uint8_t kind) : m_bytes(5, '\0') { m_bytes[4] = static_cast<char>(kind); }

    WireWriter& Number(std::int32_t value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    WireWriter& Text(std::string_view text) {
        Number(static_cast<std::int32_t>(text.size()));
        m_bytes.append(text);
        return *this;
    }
    /// The whole message, with its length filled in.
    const std::string& Bytes() {
        const auto size = static_cast<std::uint32_t>(m_bytes.size() - 4);
        std::memcpy(m_bytes.data(), &size, sizeof size);
        return m_bytes;
    }

private:
    std::string m_bytes;
};

/// Reads the fields of one message; a field past its end reads as none.
class WireReader {
public:
    explicit WireReader(std::string_view body) : m_rest(body) {}

    std::optional<std::int32_t> Number() {
        std::int32_t value = 0;
        if (m_rest.size() < sizeof value) {
            return std::nullopt;
        }
        std::memcpy(&value, m_rest.data(), sizeof value);
        m_rest.remove_prefix(sizeof value);
        return value;
    }
    std::optional<std::string> Text() {
        const std::optional<std::int32_t> size = Number();
        if (!size || *size < 0 || static_cast<std::size_t>(*size) > m_rest.size()) {
            return std::nullopt;
        }
        std::string text(m_rest.substr(0, static_cast<std::size_t>(*size)));
        m_rest.remove_prefix(static_cast<std::size_t>(*size));
        return text;
    }

private:
    std::string_view m_rest;
};

/// Takes whole messages off the front of what has arrived: the kind, and the fields.
inline std::optional<std::pair<std::uint8_t, std::string>> TakeMessage(std::string& arrived, bool& damaged) {
    std::uint32_t size = 0;
    if (arrived.size() < sizeof size) {
        return std::nullopt;
    }
    std::memcpy(&size, arrived.data(), sizeof size);
    if (size < 1 || size > MAX_MESSAGE) {
        damaged = true;
        return std::nullopt;
    }
    if (arrived.size() < sizeof size + size) {
        return std::nullopt;
    }
    std::pair<std::uint8_t, std::string> message{static_cast<std::uint8_t>(arrived[4]), arrived.substr(5, size - 1)};
    arrived.erase(0, sizeof size + size);
    return message;
}

} // namespace pw::web
