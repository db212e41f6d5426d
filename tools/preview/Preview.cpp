/*
 * Draws each combination of resource, lighting, state and time in a fresh application, then joins
 * the pictures into one sheet and writes it as a PNG. ListSubjects makes the combinations,
 * Photograph repeats TryPhotograph until a picture comes out, and RunPreview owns the graphics
 * context and the painter that all of them share.
 */
#include "preview/Preview.h"

#include "app/Application.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/scene/MonoSingleton.h"
#include "engine/render/FramePainter.h"
#include "engine/render/OffscreenContext.h"
#include "preview/ContactSheet.h"
#include "preview/Stage.h"

#include <fmt/format.h>

namespace pw {
namespace {

/// A data folder of its own, so that a preview never touches the player's progress.
class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "pathwarden-preview-XXXXXX") {
        // mkdtemp writes the unique name over the X's in place, so m_path names the real folder
        // from here on.
        if (!mkdtemp(m_path.data())) {
            throw std::runtime_error("cannot create " + m_path);
        }
    }
    ~ScratchFolder() {
        // Takes the error instead of throwing, since an exception leaving a destructor would end
        // the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Stands in one value for an empty list, as a loop over nothing would leave the whole sheet
// without subjects.
template <class T>
std::vector<T> OrJust(const std::vector<T>& list, T fallback) {
    return list.empty() ? std::vector{fallback} : list;
}

// Times change fastest and resources slowest. Two resources at three times, with no states or
// lightings, give six subjects, and with 3 columns each resource gets its own row.
std::vector<Subject> ListSubjects(const PreviewOptions& options) {
    std::vector<Subject> subjects;
    for (const std::string& resource : options.resources) {
        for (const std::string& lighting : OrJust(options.lightings, {})) {
            for (const std::string& state : OrJust(options.states, {})) {
                const bool startsAtZero = !state.empty() || !options.timeline.empty();
                for (const float time : OrJust(options.times, startsAtZero ? 0.0f : 1.0f)) {
                    subjects.push_back({resource, state, time, lighting});
                }
            }
        }
    }
    return subjects;
}

/// The world is gone once this returns, so the picture is taken inside.
std::optional<std::shared_ptr<Texture>> TryPhotograph(Subject& subject, const PreviewOptions& options,
                                                      FramePainter& painter) {
    // Declared before the application, so that it is destroyed after it and the folder outlasts
    // whatever uses it.
    const ScratchFolder data;
    Application application(
        {.dataFolder = data.Path(), .size = options.size, .seed = 1, .isSimulated = true, .firstScene = {}});
    *SceneSingletons::mayBeMadeOutsideScenes = true;
    // An empty result means that the subject is still there. Otherwise it holds the time at which
    // it was last seen, or a negative number when there was no such time; then the picture is
    // taken all the same, without it.
    if (const std::optional<float> lastSeen = Stage(application, options).Set(subject)) {
        if (*lastSeen >= 0) {
            fmt::print("{} removes itself after {:.2f} s, so it is drawn as it was then\n", subject.resource,
                       *lastSeen);
            // Changes the caller's subject, which is how the next attempt knows to stop earlier.
            subject.time = *lastSeen;
            return std::nullopt;
        }
        fmt::print("{} removes itself at once, so there is nothing to draw\n", subject.resource);
    }
    if (!options.isLive) {
        return painter.TakePicture();
    }
    painter.DrawOffscreen();
    return painter.ReadOffscreen();
}

/// Something that removes itself, such as an effect, is drawn as it was last seen. A world cannot be wound back, so
/// that starts again, earlier; the same seed gives the same run.
std::shared_ptr<Texture> Photograph(Subject subject, const PreviewOptions& options, FramePainter& painter) {
    while (true) {
        if (std::optional<std::shared_ptr<Texture>> picture = TryPhotograph(subject, options, painter)) {
            return *std::move(picture);
        }
    }
}

} // namespace

int RunPreview(const PreviewOptions& options) {
    // A set, so a message that repeats is kept once; only whether it is empty counts in the end.
    std::set<std::string> errors;
    const Log::Sink sink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::ERROR) {
            errors.emplace(line);
        }
    });
    // Made before the quality is chosen and the painter built, and destroyed after the painter and
    // the pictures.
    const OffscreenContext context;
    Quality quality = Quality::ForThisRenderer();
    quality.largestSceneScale = options.sceneScale;
    FramePainter painter(quality);
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Subject& subject : ListSubjects(options)) {
        pictures.push_back(Photograph(subject, options, painter));
        fmt::print("{}: {} draws, {} triangles\n", subject.resource, painter.Statistics().drawCalls,
                   painter.Statistics().triangles);
    }
    if (const std::error_code error =
            Files::Write(options.output, MakeContactSheet(pictures, options.columns)->EncodePng())) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", options.output.native(), error.message()));
    }
    // Logged errors do not hold back the sheet, which is already written here; they only change
    // the exit code.
    return errors.empty() ? 0 : 1;
}

} // namespace pw
