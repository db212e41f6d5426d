/*
 * Runs one playtest from the command line to an exit status. The parser fills an options struct,
 * and a callback then plays it, so nothing reads the options before they are parsed. Playing sets
 * the pursuit driver, opens a session, hooks up the story interval and the pictures, and only then
 * lets the bot or a script loose. Afterwards the app quits, the report is written if asked for,
 * and the status is worked out from the signal, the result and the logged errors.
 */
#include "app/CommandLine.h"
#include "base/Files.h"
#include "base/json/JsonCodec.h"
#include "game/common/Tuning.h"
#include "playtest/Driving.h"
#include "playtest/Photographer.h"
#include "playtest/Script.h"
#include "settings/flow/PoliceStorySettings.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <fstream>
#include <iostream>

namespace pw {
namespace {

constexpr int SIGNALLED_STATUS = 128;

// The defaults stand for options that were not given. The parser lets through exactly one of
// levels and scriptFile, so an empty scriptFile means that the bot plays.
struct PlaytestOptions {
    LaunchOptions launch;
    bool render = false;
    std::string shotsFolder;
    std::string reportFile;
    int levels = 0;
    std::string policy = "fair";
    std::string driver = "scripted";
    std::string scriptFile;
    int storyEvery = 0;
    bool meetsEveryStory = false;
};

/// Stands in for the settings' interval between stories, through every update of the settings.
void MakeStoriesEvery(Session& session, int interval) {
    // Set again after each step, since an update of the settings may bring its own interval back.
    // The interval is captured by value because the listener outlives this call.
    session.Stepped.Add(&session.Results(), [interval] {
        // Only a group that the document holds is its own to change; without one, there is nothing to play.
        const Group<PoliceStorySettings>& stories = RemoteTuning().policeStorySettings;
        if (stories && stories->policeStoryEveryXLevels != interval) {
            stories->policeStoryEveryXLevels = interval;
        }
    });
}

/// Each story of the settings' order must have been played to its end.
bool HasMetEveryStory(const Report& report) {
    // All the missing stories are gathered first, so that one message names them together. A story
    // that was begun but whose level was not completed counts as missing, as the report lists it
    // only on completion.
    std::vector<std::string> missing;
    for (const std::string& story : RemoteTuning().policeStorySettings->policeStoryLevelOrder) {
        if (std::ranges::find(report.Stories(), story) == report.Stories().end()) {
            missing.push_back(story);
        }
    }
    if (!missing.empty()) {
        std::cerr << fmt::format("never finished the stories {}\n", fmt::join(missing, ", "));
    }
    return missing.empty();
}

// For "-" the file stream goes unread and the commands come from standard input.
bool RunScript(Session& session, Photographer& photographer, const std::string& file) {
    std::ifstream stream(file);
    return Script(session, photographer).Run(file == "-" ? std::cin : stream, std::cout);
}

// A failure of the bot becomes false here rather than leaving Playtest, so the app still quits and
// the report is still written. Other exceptions pass through.
bool RunBot(Session& session, const PlaytestOptions& options) {
    try {
        // The policy is dereferenced unchecked: the parser's list of names must stay within those
        // that ParsePolicy knows. Without a seed the bot gets 0.
        Bot bot(session, *ParsePolicy(options.policy), options.launch.seed.value_or(0));
        bot.VisitMaps(true);
        bot.Play(options.levels);
        return true;
    } catch (const PlaytestFailure& failure) {
        std::cerr << failure.what() << '\n';
        return false;
    }
}

void WriteReport(const Report& report, const std::string& file) {
    if (const std::error_code error = Files::Write(file, JSON::JsonEncode(report.ToJson()).value() + '\n')) {
        throw std::system_error(error, file);
    }
}

int Playtest(const PlaytestOptions& options) {
    Driving::SetDriver(options.driver == "reactive" ? Driving::Driver::REACTIVE : Driving::Driver::SCRIPTED);
    Session session(options.launch);
    if (options.storyEvery > 0) {
        MakeStoriesEvery(session, options.storyEvery);
    }
    Photographer photographer(session);
    if (options.render) {
        photographer.DrawEveryFrame();
    }
    if (!options.shotsFolder.empty()) {
        photographer.CollectScreens(options.shotsFolder);
    }
    bool finished =
        options.scriptFile.empty() ? RunBot(session, options) : RunScript(session, photographer, options.scriptFile);
    // A run that has already failed skips the story check, so its missing stories are not listed.
    finished = finished && (!options.meetsEveryStory || HasMetEveryStory(session.Results()));
    // Quitting comes before the report and the status, so that an error logged on the way out
    // counts in both.
    session.App().Quit();
    if (!options.reportFile.empty()) {
        WriteReport(session.Results(), options.reportFile);
    }
    // As a shell reports a process that a signal ended.
    if (const int signal = QuitSignals::Received()) {
        // An interrupt, signal 2, gives 130. This outranks the result of the run, and the report
        // has been written by now.
        return SIGNALLED_STATUS + signal;
    }
    // A single logged error fails even a run that played to its end.
    return finished && session.Results().Errors() == 0 ? 0 : 1;
}

void AddPlaytestOptions(CLI::App& parser, PlaytestOptions& options) {
    parser.add_flag("--render", options.render, "Draw every frame, off screen");
    parser
        .add_option("--shots", options.shotsFolder,
                    "Save a picture of each screen and pop-up here, once settled and as it is first tapped")
        ->type_name("DIR");
    parser.add_option("--report", options.reportFile, "Write what was measured, as JSON")->type_name("FILE");
    // Exactly one option of this group must be given, so --levels and --script exclude each other.
    CLI::App* mode = parser.add_option_group("What to play")->require_option(1);
    CLI::Option* levels =
        mode->add_option("--levels", options.levels, "Play this many levels")->check(CLI::NonNegativeNumber);
    // The second check lets "-" through, which need not exist as a file.
    mode->add_option("--script", options.scriptFile, "Take commands from a file; - is standard input")
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    // Tied to --levels because only the bot has a policy; with --script the option is refused.
    parser.add_option("--policy", options.policy, "How to treat drivers")
        ->check(CLI::IsMember({"fair", "harsh", "lenient", "monkey"}))
        ->needs(levels);
    // Zero is refused, which leaves it free to mean "not given" in Playtest.
    parser.add_option("--story-every", options.storyEvery, "Make every Nth level a story, whatever the settings say")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    parser.add_flag("--meet-every-story", options.meetsEveryStory,
                    "Fail unless each story of the settings' order was played to its end");
    parser.add_option("--driver", options.driver, "How pursuits are steered: scripted, or reactive as a person")
        ->check(CLI::IsMember({"scripted", "reactive"}));
}

} // namespace
} // namespace pw

int main(int count, char** arguments) {
    CLI::App parser("Plays Pathwarden without a window.", "pathwarden-playtest");
    // The parser writes into these fields by reference, so the options must outlive the call to
    // Run.
    pw::PlaytestOptions options;
    pw::CommandLine::AddGameOptions(parser, options.launch);
    pw::AddPlaytestOptions(parser, options);
    return pw::CommandLine::Run(parser, {arguments, arguments + count}, [&] { return pw::Playtest(options); });
}
