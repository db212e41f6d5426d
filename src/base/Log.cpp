/*
 * Keeps a list of the sinks that exist and passes each line to them in the order of their
 * construction. One mutex guards joining, leaving and writing.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace pw::Log {
namespace {
std::mutex s_logMutex;
// Needs no start-up code and is never destroyed, so static sinks may come before or go after it.
[[clang::no_destroy]] constinit std::vector<const Sink*> s_sinks;
} // namespace

Sink::Sink(std::function<void(Level, std::string_view)> write) : m_write(std::move(write)) {
    const std::scoped_lock lock(s_logMutex);
    s_sinks.push_back(this);
}

Sink::~Sink() {
    const std::scoped_lock lock(s_logMutex);
    std::erase(s_sinks, this);
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(s_logMutex);
    if (s_sinks.empty() && level != Level::INFO) {
        fmt::print(stderr, "{}: {}\n", level == Level::ERROR ? "error" : "warning", line);
    }
    for (const Sink* sink : s_sinks) {
        (*sink)(level, line);
    }
}

} // namespace pw::Log
