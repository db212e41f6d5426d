#pragma once

#include "base/Statics.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace pw {

class JsonTable;
class Tracked;

/// The kit's chatter, which this build leaves out: its output operations cost nothing and write nothing. Anything that
/// has to be seen goes to Log.
class Debugger {
public:
    enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

    static constexpr int NO_SYSTEM = -1;

    /// Loads the switches, if there are any, so that a mistake in them shows at once.
    static void Init();
    static void IgnoreStackTrace(std::string stackTrace) { s_ignoreDebug->insert(std::move(stackTrace)); }

    /// As hexadecimal RGBA.
    static std::string_view GetColour(Colour colour);
    static std::string GetTabs(int level) { return std::string(std::max(level, 0), '\t'); }
    /// Lays a table out for reading, a value to a line. Texts are not escaped, so it is not JSON.
    static std::string ServerObjectAsString(const JsonTable& table, int level = 0);

    static void Log(std::string_view, Severity, const Tracked* = nullptr, int = NO_SYSTEM, Colour = Colour::WHITE) {}
    static void Log(std::string_view, int /*system*/, Colour = Colour::WHITE, const Tracked* = nullptr) {}
    static void Warning(std::string_view, int = NO_SYSTEM, const Tracked* = nullptr) {}
    static void Error(std::string_view, const Tracked* = nullptr) {}
    static void Assert(bool /*condition*/, std::string_view) {}
    static void LogHashtableAsJson(std::string_view, const JsonTable&, int = NO_SYSTEM) {}
    static void PrintHashTableAsServerObject(const JsonTable&, std::string_view = "object", int = NO_SYSTEM) {}
    static void PrintDictionaryAsServerObject(const JsonTable&, std::string_view = "object", int = NO_SYSTEM) {}
    static void PrintHashTableKeys(const JsonTable&, std::string_view = "object", int = NO_SYSTEM) {}
    static void SetLoggingEnabled(bool /*enabled*/, int /*system*/) {}
    static void EnableDebugPopups(bool /*enabled*/) {}
    static void EnableAllSystems(bool /*enable*/ = true) {}
    static void SetLoggingLevel(int /*level*/) {}
    static void CloseFileStream() {}

private:
    static inline Static<std::set<std::string>> s_ignoreDebug;
};

} // namespace pw
