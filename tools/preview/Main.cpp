/*
 * Turns the command line into a PreviewOptions and hands it to RunPreview. Each option is bound to
 * a field of one options object in main, which therefore has to outlive the parsing. Options that
 * are left out keep the field's default, and the preview reads an empty list or optional as "not
 * given".
 */
#include "app/CommandLine.h"
#include "preview/Preview.h"

#include <CLI/CLI.hpp>

namespace {

// Binds an option such as "--eye 1,2,3" to an optional vector. The callback runs only when the
// option is given, so otherwise the optional stays empty and the camera's own choice holds.
template <glm::length_t N>
void AddVector(CLI::App& parser, const char* name, std::optional<glm::vec<N, float>>& value, const char* form,
               const char* description) {
    const auto read = [&value](const std::vector<float>& numbers) {
        // Fills the new vector through the address of its first component, as glm keeps the
        // components side by side. The copy relies on expected(N) below for there being N numbers.
        std::copy_n(numbers.begin(), N, &value.emplace().x);
    };
    parser.add_option_function<std::vector<float>>(name, read, description)
        ->delimiter(',')
        ->expected(N)
        ->allow_extra_args(false)
        ->option_text(form)
        ->group("Camera");
}

// Values are split at commas within one argument. Without allow_extra_args(false), a list would
// also swallow the words after it, so that in "--state Idle menu.json" the resource would be taken
// for a second state. Gives the option back so that the caller can add a check.
template <class T>
CLI::Option* AddList(CLI::App& parser, const char* name, std::vector<T>& list, const char* form,
                     const char* description) {
    return parser.add_option(name, list, description)->delimiter(',')->allow_extra_args(false)->option_text(form);
}

void AddCameraOptions(CLI::App& parser, pw::Framing& framing) {
    AddVector(parser, "--eye", framing.eye, "X,Y,Z", "Where the camera stands");
    AddVector(parser, "--at", framing.target, "X,Y,Z", "What it looks at");
    AddVector(parser, "--orbit", framing.orbit, "YAW,PITCH", "From which side: 0,0 is the front and 90,0 the right");
    // The range keeps out 0 and 180 degrees, at which a perspective view has no usable shape.
    parser.add_option("--fov", framing.fieldOfView, "Degrees, from top to bottom")
        ->check(CLI::Range(1.0, 170.0))
        ->group("Camera");
    parser.add_option("--zoom", framing.zoom, "How many times nearer")
        ->check(CLI::Range(0.01, 1000.0))
        ->group("Camera");
    parser.add_option("--focus", framing.focus, "The name of the object to frame")->group("Camera");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Draws templates, models, screens and scenes to a picture. Lists make a contact sheet.",
                    "pathwarden-preview");
    pw::PreviewOptions options;
    parser.add_option("RESOURCE", options.resources, "A resource path, or a .json or .glb file")->required();
    parser.add_option("--out", options.output, "Where the picture goes")->required()->option_text("FILE.png");
    pw::CommandLine::AddSizeOption(parser, options.size);
    AddList(parser, "--state", options.states, "NAME,...", "Played by every animator that has it");
    // The check applies to each time in the list, not to the list as a whole.
    AddList(parser, "--time", options.times, "T,...", "Seconds to run (default: 1, or 0 with a state or a timeline)")
        ->check(CLI::Range(0.0, 3600.0));
    AddList(parser, "--lighting", options.lightings, "RESOURCE,...", "A lighting preset");
    AddList(parser, "--show", options.shown, "NAME,...", "Objects to activate");
    AddList(parser, "--hide", options.hidden, "NAME,...", "Objects to deactivate");
    // Has no comma as delimiter, unlike the lists above, because the value itself holds commas, as
    // in "tree@1,0,2,90". Several extras are given by repeating the option.
    parser.add_option("--with", options.extras, "Something more to put in each picture; may be repeated")
        ->allow_extra_args(false)
        ->option_text("RESOURCE[@X,Y,Z[,YAW]]");
    parser.add_option("--clips", options.clips, "The model whose clips a bare figure plays")->option_text("RESOURCE");
    parser
        .add_option("--timeline", options.timeline,
                    "Plays a timeline up to each time: the name of an object with a player, or a resource")
        ->option_text("NAME|RESOURCE");
    // The range starts at 1, so the default of 0, which lets the sheet choose its own columns,
    // comes only from leaving the option out.
    parser.add_option("--columns", options.columns, "Pictures in a row of the sheet")->check(CLI::Range(1, 64));
    parser.add_flag("--bare", options.isBare, "Leave out the game's components, and keep the engine's");
    parser.add_flag("--live", options.isLive, "Draw as the game does on this machine, not at the best quality");
    parser
        .add_option("--scene-scale", options.sceneScale,
                    "With --live, draw the 3D scene at this share of the width and height, as a window does when the "
                    "renderer cannot afford more")
        ->check(CLI::Range(0.1, 1.0));
    AddCameraOptions(parser, options.framing);
    // The options are still at their defaults here. The lambda holds them by reference, so it sees
    // what the parser has filled in by the time it is called.
    return pw::CommandLine::Run(parser, {argv, argv + argc}, [&] { return pw::RunPreview(options); });
}
