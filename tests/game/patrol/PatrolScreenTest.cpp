#include "core/Brelvo.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/patrol/feedback/FlavourTextController.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <regex>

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

TEST(PatrolScreen, BreaksARemarkOfTwoLinesWithMoreThanOneWordOnEach) {
    TestGame game;
    const std::string remarks = Resources::Read("Prefabs/Managers/Remarks", ".json").value();
    const std::regex key(R"re("(\w+\.String\d+)")re");
    const std::set<std::string> keys{std::sregex_token_iterator(remarks.begin(), remarks.end(), key, 1), {}};
    ASSERT_FALSE(keys.empty());
    const Ref<SceneObject> feedback = Instantiate(Resources::Load<Template>("Prefabs/Hud/Feedback"));
    game->Step();
    Text& text = *feedback->Find("Lift/Card/Remark")->GetComponent<Text>();
    int broken = 0;
    for (const std::string& name : keys) {
        const std::string words = Brelvo::GetLocalisedText(name);
        const std::string lines = FlavourTextController::EvenLines(text, words);
        SCOPED_TRACE(lines);
        std::string unbroken = lines;
        std::ranges::replace(unbroken, '\n', ' ');
        EXPECT_EQ(unbroken, words);
        const std::size_t newline = lines.find('\n');
        // Of three words, one line has to make do with one.
        if (newline != std::string::npos && std::ranges::count(words, ' ') >= 3) {
            ++broken;
            EXPECT_NE(lines.find(' ', newline), std::string::npos) << "one word alone on the second line";
            EXPECT_NE(lines.rfind(' ', newline), std::string::npos) << "one word alone on the first line";
        }
        text.SetText(lines);
        EXPECT_LE(text.PreferredSize({INFINITY, 0}).x, RectTransform::Of(text.Object()).GetSize().x);
    }
    EXPECT_GT(broken, 0) << "no remark needed two lines, so nothing was tried";
}

} // namespace

} // namespace pw
