#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

namespace pw {

/// Collects what is logged, and fails the test for each error that the test has not taken by the end.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }

private:
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    Log::Sink m_sink;
};

} // namespace pw
