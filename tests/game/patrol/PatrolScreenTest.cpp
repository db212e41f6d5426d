#include "engine/ui/RectTransform.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {

namespace {

constexpr std::string_view UPGRADES = "UpgradeButtonPressed";

Rect ScreenRectOf(SceneObject& object) {
    return RectTransform::Of(object).GetScreenRect();
}

TEST(PatrolScreen, KeepsTheUpgradesButtonOutOfThePlaceOfTheChoices) {
    TestGame game;
    game.StartLevel(2);
    ASSERT_TRUE(Session::ButtonFor(UPGRADES)) << "the start screen offers the shop";
    game.Player().Scan();
    ASSERT_TRUE(game->StepUntil([] { return !Session::Buttons().empty() && !Session::ButtonFor(UPGRADES); }));
    game->Step(30); // the choices grow into place
    std::vector<Rect> choices;
    for (SceneObject* button : Session::Buttons()) {
        choices.push_back(ScreenRectOf(*button));
    }
    ASSERT_FALSE(choices.empty());

    // A tap meant for a choice that has just gone must not land on the shop.
    game.Player().PlayUntil([] { return Session::ButtonFor(UPGRADES) && Session::Showing("PatrolGameScreen"); });
    game->Step(30); // the button slides in
    const Rect upgrades = ScreenRectOf(*Session::ButtonFor(UPGRADES));
    for (const Rect& choice : choices) {
        EXPECT_TRUE(upgrades.Intersection(choice).IsEmpty());
    }
}

} // namespace

} // namespace pw
