#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The program's log. Any thread may write to it. With no sink, warnings and errors go to standard error.
namespace pw::Log {

enum class Level { INFO, WARNING, ERROR };

/// Receives every line for as long as it exists. Calls never overlap, and must not log.
class Sink {
public:
    explicit Sink(std::function<void(Level, std::string_view)> write);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    void operator()(Level level, std::string_view line) const { m_write(level, line); }

private:
    std::function<void(Level, std::string_view)> m_write;
};

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

/// For faults of the program or its assets: tests and playtests fail on one that they did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace pw::Log
