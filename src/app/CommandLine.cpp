/*
 * Turns command-line text into LaunchOptions and runs a program so that its faults end in one line
 * and a status. The option callbacks write straight into the caller's options while Run parses, so
 * those options must outlive the parse. Play ties this together: it registers the options, and Run
 * fills them before it calls the lambda that builds the game from them.
 */
#include "app/CommandLine.h"

#include "app/Application.h"
#include "base/ParseNumber.h"
#include "base/text/Strings.h"
#include "desktop/window/Alert.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace pw::CommandLine {
namespace {

constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 8192;

// "540x960" gives (540, 960). A side that is not a number becomes 0, which the range check then
// rejects.
glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // The count matters by itself: "540" alone would read as (540, 540) and pass the range. The
    // clamp works side by side, so "8x960" becomes (16, 960), differs from what was read, and is
    // refused.
    if (sides.size() != 2 || size != glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}, but got \"{}\"",
                                                         SMALLEST_SIDE, LARGEST_SIDE, text));
    }
    return size;
}

std::uint64_t ParseSeed(const std::string& text) {
    // This tests whether a number was read, not its value, so a seed of 0 is accepted.
    if (const auto seed = ParseNumber<std::uint64_t>(text)) {
        return *seed;
    }
    throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 up, but got \"{}\"", text));
}

CLI::Option* AddOption(CLI::App& parser, const char* name, const char* valueName, const char* description,
                       const std::function<void(const std::string&)>& read) {
    return parser.add_option_function(name, read, description)->type_name(valueName);
}

} // namespace

void AddGameOptions(CLI::App& parser, LaunchOptions& options) {
    AddOption(parser, "--data-dir", "DIR", "Where progress is saved (default: $XDG_DATA_HOME/pathwarden)",
              [&options](const std::string& text) { options.dataFolder = text; });
    AddOption(parser, "--config", "FILE", "A JSON file that overrides the deployment settings",
              [&options](const std::string& text) { options.configFile = text; });
    AddSizeOption(parser, options.size);
    // Without the flag the callback does not run, and firstScene keeps its default.
    parser.add_flag_callback(
        "--capture", [&options] { options.firstScene = "Capture"; },
        "Start in the capture scene, whose staged level plays while the mouse is held");
    parser
        .add_option("--tap", options.taps,
                    "Press these buttons in turn, each named or by the action that it calls, once it has come "
                    "up, and say so on standard output")
        ->type_name("NAME");
    AddOption(parser, "--seed", "N", "The same seed and input give the same game",
              [&options](const std::string& text) { options.seed = ParseSeed(text); });
}

void AddSizeOption(CLI::App& parser, std::optional<glm::ivec2>& size) {
    AddOption(parser, "--size", "WxH", "The size of the picture, such as 540x960",
              [&size](const std::string& text) { size = ParseSize(text); });
}

int Run(CLI::App& parser, std::span<char*> arguments, const std::function<int()>& program) {
    parser.set_version_flag("--version", parser.get_name() + " " PW_VERSION);
    try {
        // The first argument is the program's name, which the parser skips.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
        // Called inside the try, so that what the program throws is reported like a bad argument.
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests arrive as exceptions too. They must be caught before
        // std::exception, their base, or they would end as errors; exit prints the text and gives
        // 0.
        return parser.exit(helpOrVersion);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}: {}\n", parser.get_name(), fault.what());
        return BAD_INPUT_STATUS;
    }
}

int Play(std::span<char*> arguments, const std::function<void(const std::string&)>& alert) {
    CLI::App parser("Patrol the road, scan number plates, and decide who drives on.", "pathwarden");
    LaunchOptions options;
    AddGameOptions(parser, options);
    return Run(parser, arguments, [&] {
        // Construction is kept apart from Run, so only a failure to start raises the alert. A
        // throw from the running game goes on to the outer handler, which just prints it.
        std::optional<Application> game;
        try {
            game.emplace(options);
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}: {}\n", parser.get_name(), fault.what());
            // Flushed first, so that the line is out whatever the alert then does.
            std::fflush(stderr);
            alert(fmt::format("Pathwarden cannot start: {}.", fault.what()));
            return BAD_INPUT_STATUS;
        }
        game->Run();
        return 0;
    });
}

int Play(std::span<char*> arguments) {
    return Play(arguments, [](const std::string& message) { ShowAlert("Pathwarden", message); });
}

} // namespace pw::CommandLine
