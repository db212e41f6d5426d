/*
 * Times whole frames of a staged street, once with the day theme and once with the night one.
 * BusyStreet describes the scene, Stage puts it into the application, and each pass then moves the
 * road, ticks and draws offscreen. Besides the library's mean, the run reports the median, the
 * slow tail and the heaviest drawing load.
 */
#include "app/Application.h"
#include "engine/render/FramePainter.h"
#include "engine/render/OffscreenContext.h"
#include "preview/Stage.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace pw {
namespace {

constexpr float STREET_START = 4;
constexpr int FRAMES_IN_A_PASS = 240;
// 20 metres a second at 60 frames a second, so a pass of 240 frames covers 80 metres.
constexpr float METRES_EACH_FRAME = 20.0f / 60;

/// Three chunks, their skyline, a dozen cars and the patrol screen, with none of the game's rules running.
PreviewOptions BusyStreet(std::string_view time) {
    constexpr std::array STYLES{"Sedan", "Van", "Taxi", "Suv", "Coupe", "Pickup", "Hatchback"};
    PreviewOptions street{.isBare = true};
    street.framing = {.eye = Vec3(0, 5.5f, STREET_START), .target = Vec3(0, 1, STREET_START + 29)};
    street.extras = {"Prefabs/Themes/Town/Chunks/Lanes3B@0,0,240", "Prefabs/Themes/Town/Chunks/Lanes3C@0,0,480",
                     fmt::format("Prefabs/Themes/Town/Skyline{}", time), "Prefabs/Cars/PatrolRig",
                     "Prefabs/Screens/PatrolGameScreen"};
    for (int car = 0; car < 12; ++car) {
        // Cars take the styles in turn, in three columns at x = -4, 0 and 4, and 16 apart in z.
        // Car 4 is a Coupe at 0,0,92.
        street.extras.push_back(
            fmt::format("Prefabs/Cars/{}@{},0,{}", STYLES[car % STYLES.size()], car % 3 * 4 - 4, 28 + car * 16));
    }
    return street;
}

/// The street passes by, and the camera, the cars and the skyline stay.
void MoveRoad(float distance) {
    for (SceneObject* root : World::Roots()) {
        if (root->Name().starts_with("Lanes")) {
            root->Move({0, 0, -distance});
        }
    }
}

void DrawStreet(benchmark::State& state, std::string_view time) {
    const TempFolder data;
    Application application({.dataFolder = data.Path(), .seed = 1, .isSimulated = true, .firstScene = {}});
    const PreviewOptions street = BusyStreet(time);
    Stage(application, street).Set({"Prefabs/Themes/Town/Chunks/Lanes3A", "", 2, fmt::format("Themes/Town/{}", time)});
    const OffscreenContext context;
    FramePainter painter;
    // One frame is drawn before the clock starts, so that work needed for the first frame alone
    // stays out of the samples.
    painter.DrawOffscreen();

    FrameStatistics most;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        MoveRoad(METRES_EACH_FRAME);
        application.Tick([&] { painter.DrawOffscreen(); });
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The two maxima are kept separately and may come from different frames.
        most = {std::max(most.drawCalls, painter.Statistics().drawCalls),
                std::max(most.triangles, painter.Statistics().triangles)};
    }
    std::ranges::sort(milliseconds);
    // Sorting makes these plain look-ups: of 240 samples, index 120 is the median and 237 the 99th
    // percentile. Both need at least one frame to have run.
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draws"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}
BENCHMARK_CAPTURE(DrawStreet, Day, "Day")->Iterations(FRAMES_IN_A_PASS)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStreet, Night, "Night")
    ->Iterations(FRAMES_IN_A_PASS)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace pw
