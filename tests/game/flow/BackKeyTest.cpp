/*
 * Starts a fade in each of two ways, presses back while it is the only pop-up, and expects both
 * callbacks to come once and in order all the same.
 */
#include "core/ui/PopUpBase.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "kit/overlays/PopUpFullScreenFade.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

TEST(BackKey, CannotCutAFadeShort) {
    TestGame game;
    std::vector<std::string> notes;
    // The callback copies its text but refers to notes, which is therefore declared before the
    // fades and cleared between them.
    const auto note = [&](std::string what) { return Callback<>([&notes, what] { notes.push_back(what); }); };
    const std::vector<std::function<void()>> fades{
        [&] { PopUpFadeTransition::Fade(note("covered"), note("uncovered")); },
        [&] {
            PopUpBase::ShowPopup<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME)
                ->DoFade(note("covered"), note("uncovered"));
        },
    };
    for (const auto& fade : fades) {
        notes.clear();
        fade();
        ASSERT_EQ(PopUpBase::NumPopupsActive(), 1);
        game.PressBack();
        EXPECT_TRUE(game->StepUntil([] { return !PopUpBase::IsTherePopupActive(); }, 600));
        EXPECT_THAT(notes, testing::ElementsAre("covered", "uncovered"));
    }
}

} // namespace
} // namespace pw
