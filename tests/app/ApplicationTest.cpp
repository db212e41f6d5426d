/*
 * Runs the whole desktop application on a temporary data folder and checks how it starts, ticks,
 * pauses and ends. The fixture's Launch ends the game before it and starts another on the same
 * folder, so one test can see what the last run left behind. A component in the scene notes each
 * pause, resume and quit in the preferences, and the next launch reads the notes back. Further
 * tests give the game a slow page helper or no display at all, and the last ones check the frame
 * pacer by itself.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "engine/scene/Component.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace pw {
namespace {

/// Writes what it is told into the preferences, and never saves them.
class LifecycleScribe : public Component {
    // Appends to what is there, so the text keeps the order of the calls, and a call made twice
    // would show twice. The notes reach a later launch only if the application itself saves the
    // preferences after the last of them.
    static void Note(const std::string& what) {
        KeyValueStore& preferences = Platform::Get().preferences;
        preferences.SetString("notes", preferences.GetString("notes") + what + ' ');
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

} // namespace

struct ApplicationTest : testing::Test, ErrorWatch {
    Application& Launch() {
        // The game before must have quit and saved before the next one opens the same folder.
        game.reset();
        game.emplace(options);
        SceneObject::Create("Scribe")->AddComponent<LifecycleScribe>();
        return *game;
    }
    std::string NotesAtNextLaunch() { return Launch().Desktop().Services().preferences.GetString("notes"); }

    TempFolder folder;
    LaunchOptions options{.dataFolder = folder.Path(), .isSimulated = true, .firstScene = ""};
    std::optional<Application> game;
};

TEST_F(ApplicationTest, QuitsWithAPauseAndLaunchesAgainOnWhatWasSaved) {
    // A new game is not paused, so this call changes nothing and leaves no note. The second of the
    // two pauses below leaves none either.
    Launch().SetPaused(false);
    game->SetPaused(true);
    game->SetPaused(true);
    game->SetPaused(false);
    EXPECT_EQ(NotesAtNextLaunch(), "pause resume pause quit ");
}

TEST_F(ApplicationTest, TheSimulatedClockMovesWithTheTicks) {
    const std::int64_t start = Launch().Calendar().EpochMilliseconds();
    for (int tick = 0; tick < 90; ++tick) {
        game->Tick();
    }
    // 90 ticks at 60 a second are 1.5 seconds. The tick made during the pause below leaves the
    // frame count at 90.
    EXPECT_EQ(Platform::Get().clock.EpochMilliseconds(), start + 1500);
    game->SetPaused(true);
    game->Tick();
    EXPECT_EQ(Time::Frame(), 90);
}

TEST_F(ApplicationTest, ASignalEndsTheLoopAsAClosedWindowDoes) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    options.isSimulated = false;
    options.size = {90, 160};
    Launch();
    // The signal comes before the loop begins, so Run has to find it already noted and return.
    // Launch must come first, because a SIGTERM that nobody handles ends the whole test process.
    std::raise(SIGTERM);
    game->Run();
    EXPECT_EQ(NotesAtNextLaunch(), "pause quit ");
    // The game launched by the line above must not take over the signal that ended the one before
    // it.
    EXPECT_FALSE(game->ShouldQuit());
}

/// A page helper that writes its answer only after a while of real time, or never.
struct SlowHelper {
    /// The helper's failure report for a page that cannot be confined, as its wire spells it.
    static constexpr const char* NO_SANDBOX_REPORT = R"(\012\000\000\000\010\001\000\000\000\001\000\000\000x)";

    // The report stays a raw string so that its escapes reach the shell's printf, which turns them
    // into bytes; real zero bytes would end the C string early. Both scripts finish with exec, so
    // the shell becomes the sleep and a single process stays alive without ever closing on its
    // own.
    explicit SlowHelper(const TempFolder& folder, bool answers) {
        program =
            folder.Write("slow-helper", answers ? fmt::format("#!/bin/sh\nsleep 0.3\nprintf '{}' >&3\nexec sleep 30\n",
                                                              NO_SANDBOX_REPORT)
                                                : "#!/bin/sh\nexec sleep 30\n");
        // A file that was just written may not be executable, and the helper is started as a
        // program.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        page = folder.Write("page/index.html", "<html></html>");
    }
    std::filesystem::path program;
    std::filesystem::path page;
};

TEST_F(ApplicationTest, ASimulatedFrameWaitsForAPageHelperThatAnswersLateOrNever) {
    using namespace std::chrono_literals;
    for (const bool answers : {true, false}) {
        const SlowHelper helper(folder, answers);
        // A time-out that the late answer is well inside, however slowly the shell starts.
        const auto firstPicture = answers ? 30s : 400ms;
        Launch().Desktop().WebViews().Settings() = {.helper = helper.program, .firstPicture = firstPicture};
        const std::unique_ptr<WebView> view = Platform::Get().webViews.Create({64, 64});
        std::optional<WebViewFailure> failure;
        view->events.failed = [&](WebViewFailure kind, const std::string&) { failure = kind; };
        view->Load("file://" + helper.page.string());
        // Unwaited, these frames would pass in a fraction of the helper's delay, long before any answer.
        int frames = 0;
        // Five frames are about 83 milliseconds of game time, against a helper that takes 300 or
        // never answers. A failure within two frames therefore shows that Tick waited in real
        // time.
        for (; frames < 5 && !failure; ++frames) {
            game->Tick();
            view->Poll();
        }
        EXPECT_EQ(failure, answers ? WebViewFailure::NO_SANDBOX : WebViewFailure::NO_PAINT) << answers;
        EXPECT_LE(frames, 2) << answers;
        EXPECT_EQ(TakeWarnings().size(), 1u) << answers;
    }
}

/// Takes the variables away for as long as it lives, and puts back what they were.
class WithoutVariables {
public:
    // Keeps the name pointers themselves, so the names must outlive the object, as string literals
    // do. The value is copied before the variable is removed, since the pointer from getenv may
    // not last beyond that.
    explicit WithoutVariables(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~WithoutVariables() {
        for (const auto& [name, value] : m_saved) {
            // A variable that was not set is removed again, not set to an empty text, which a
            // program can tell apart.
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        }
    }
    WithoutVariables(const WithoutVariables&) = delete;
    WithoutVariables& operator=(const WithoutVariables&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(ApplicationTest, WithNoDisplayItSaysSoAndHowToPlayOrTestAndFails) {
    // The driver variable is in the list because another test in this process sets it and leaves
    // it set, which would give the game an offscreen display.
    const WithoutVariables noDisplay{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    std::string path = folder.Path().native();
    std::vector<char*> arguments{const_cast<char*>("pathwarden"), const_cast<char*>("--data-dir"), path.data()};
    std::vector<std::string> alerts;
    testing::internal::CaptureStderr();
    const int status = CommandLine::Play(arguments, [&](const std::string& alert) { alerts.push_back(alert); });
    const std::string complaint = testing::internal::GetCapturedStderr();

    EXPECT_NE(status, 0);
    for (const char* advice : {"no display was found", "xvfb-run pathwarden", "pathwarden-playtest"}) {
        EXPECT_THAT(complaint, testing::HasSubstr(advice));
    }
    EXPECT_THAT(alerts, testing::ElementsAre(testing::HasSubstr("no display was found")));
}

TEST(FramePacer, RunsSixtyTicksASecondOnAnyDisplay) {
    for (const int rate : {24, 59, 60, 144, 1000}) {
        FramePacer pacer;
        int ticks = 0;
        // Ten seconds of pictures should give 600 ticks at any rate: at 24 a second each picture
        // is worth 2.5 ticks, at 1000 only 0.06. The fractions have to be carried over for the sum
        // to come out within one.
        for (int picture = 0; picture < rate * 10; ++picture) {
            ticks += pacer.Advance(FramePacer::Duration(1.0 / rate));
        }
        EXPECT_NEAR(ticks, 600, 1) << rate;
    }
}

TEST(FramePacer, SmoothsJitterAndForgetsALongStall) {
    FramePacer pacer;
    // These lengths add up to 6 ticks. Rounding down the running total, 0.8 and then 2.0, would
    // give 0 and then 2, so an even 1 for each picture needs smoothing.
    for (const double ticks : {0.8, 1.2, 1.3, 0.7, 0.9, 1.1}) {
        EXPECT_EQ(pacer.Advance(ticks * FramePacer::TICK), 1);
    }
    EXPECT_EQ(pacer.Advance(std::chrono::hours(1)), FramePacer::MAX_TICKS_PER_PICTURE);
    // The rest of the hour is dropped, not owed: otherwise this picture would also run more than
    // one tick.
    EXPECT_EQ(pacer.Advance(FramePacer::TICK), 1);
}

} // namespace pw
