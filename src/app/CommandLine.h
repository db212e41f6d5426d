#pragma once

#include "app/LaunchOptions.h"

#include <functional>
#include <span>
#include <string>

namespace CLI {
class App;
}

/// What the project's programs share on their command lines.
namespace pw::CommandLine {

inline constexpr int BAD_INPUT_STATUS = 2;

/// --data-dir, --config, --size, --capture, --tap and --seed.
void AddGameOptions(CLI::App& parser, LaunchOptions& options);
void AddSizeOption(CLI::App& parser, std::optional<glm::ivec2>& size);

/// Adds --version, parses, and gives the program's exit status. A bad argument, or anything that the program throws,
/// becomes one line on standard error and BAD_INPUT_STATUS.
int Run(CLI::App& parser, std::span<char*> arguments, const std::function<int()>& program);

/// The whole of the `pathwarden` program. When the game cannot start, it says why on standard error and in a window,
/// which `alert` shows.
int Play(std::span<char*> arguments, const std::function<void(const std::string&)>& alert);
int Play(std::span<char*> arguments);

} // namespace pw::CommandLine
