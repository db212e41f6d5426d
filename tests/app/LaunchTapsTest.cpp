#include "app/LaunchTaps.h"
#include "engine/fields/Fields.h"
#include "engine/ui/UiFixture.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Static<std::vector<std::string>> s_pressed;

class TapProbe : public Component {
public:
    static void Describe(Fields<TapProbe>& fields) {
        fields.Action("Note", &TapProbe::Note);
        fields.Action("Remember", &TapProbe::Note);
    }

private:
    void Note(const std::string& word) { s_pressed->push_back(word); }
};

PW_REGISTER(TapProbe);

struct LaunchTapsTest : UiFixture {
    /// Ticks the taps before each frame, as the application does, and gives what was pressed since the last call.
    std::vector<std::string> Run(LaunchTaps& taps, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            taps.Tick();
            m_world.Step();
        }
        return std::exchange(*s_pressed, {});
    }
};

TEST_F(LaunchTapsTest, PressesEachButtonInTurnByItsNameOrItsActionOnceItHasBeenUpAMoment) {
    Show(R"({"name": "Later", "RectTransform": {"size": 100, "position": [300, 0]}, "TapProbe": {},
             "Button": {"onClick": [["Remember", "later"]]}, "active": false},
            {"name": "Start", "RectTransform": {"size": 100, "position": [-300, 0]}, "TapProbe": {},
             "Button": {"onClick": [["Note", "start"]]}})");
    LaunchTaps taps({"Start", "Remember"});
    testing::internal::CaptureStdout();

    EXPECT_THAT(Run(taps, LaunchTaps::TICKS_TO_READ - 1), IsEmpty());
    // The press goes in with the next tick, and the button answers it in the tick after.
    EXPECT_THAT(Run(taps, 2), ElementsAre("start"));
    // The second is pressed by the action that it calls, and only once it has shown for long enough.
    EXPECT_THAT(Run(taps, 3 * LaunchTaps::TICKS_TO_READ), IsEmpty());
    Named("Later").SetActive(true);
    EXPECT_THAT(Run(taps, LaunchTaps::TICKS_TO_READ + 2), ElementsAre("later"));
    EXPECT_TRUE(taps.IsDone());
    EXPECT_THAT(Run(taps, LaunchTaps::TICKS_TO_READ + 1), IsEmpty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "pressed Start\npressed Remember\n");
}

} // namespace
} // namespace pw
