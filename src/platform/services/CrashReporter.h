#pragma once

#include <string_view>

namespace pw {

/// Tells the developers of failures that the game survives.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// A line of context for the next report.
    virtual void AddLine(std::string_view line) = 0;
    virtual void ReportNonFatal(std::string_view name) = 0;
};

} // namespace pw
