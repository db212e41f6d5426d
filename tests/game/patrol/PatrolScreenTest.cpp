/*
 * Checks what the patrol screen shows and where: the shop button against the choice buttons, the
 * line breaks of remarks and requests, the hint on a locked ram, and the hint that teaches
 * scanning. The tests drive a whole game through taps and steps, then read screen rectangles,
 * laid-out text and visible objects. Steps are run after a change of screen so that moving
 * elements have settled before they are measured.
 */
#include "core/Brelvo.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/patrol/feedback/FlavourTextController.h"
#include "game/patrol/feedback/PullOverSpeechBubbleController.h"
#include "game/patrol/hud/ScanHint.h"
#include "support/TestGame.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ranges>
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
    // Both conditions matter: an instant with no buttons at all would also have no shop button,
    // and there would be no choices to measure.
    ASSERT_TRUE(game->StepUntil([] { return !Session::Buttons().empty() && !Session::ButtonFor(UPGRADES); }));
    game->Step(30); // the choices grow into place
    std::vector<Rect> choices;
    // Keeps the rectangles rather than the buttons, because the choices have gone by the time the
    // shop button is back.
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

TEST(PatrolScreen, SetsRemarksAndRequestsWithNoWordAloneOnALine) {
    TestGame game;
    game.StartLevel(2);
    const std::string remarks = Resources::Read("Prefabs/Managers/Remarks", ".json").value();
    // The raw string needs its own delimiter because the pattern contains a bracket followed by a
    // quote, which would otherwise end it.
    const std::regex key(R"re("(\w+\.String\d+)")re");
    // Takes the first group of each match, so the quotes are dropped: "PA.String3" in quotes
    // becomes PA.String3. The set removes keys that the file names more than once.
    const std::set<std::string> keys{std::sregex_token_iterator(remarks.begin(), remarks.end(), key, 1), {}};
    const auto isRequest = [](const std::string& name) { return name.find("PA.") != std::string::npos; };
    // The flag picks the keys tried in a box: false for remarks, true for requests. Inactive
    // objects are included in the search because a box may be hidden until it has something to
    // say.
    const std::tuple<SceneObject*, const char*, bool> boxes[] = {
        {&World::FindComponent<FlavourTextController>(Inactive::INCLUDE)->Object(), "Lift/Card/Remark", false},
        {&World::FindComponent<PullOverSpeechBubbleController>(Inactive::INCLUDE)->Object(), "Balloon/Words", true},
    };
    for (const auto& [view, path, requests] : boxes) {
        SCOPED_TRACE(path);
        view->SetActive(true);
        // Gives the newly shown box a step before its rectangle is used to place text.
        game->Step();
        Text& text = *view->Find(path)->GetComponent<Text>();
        int broken = 0;
        for (const std::string& name :
             keys | std::views::filter([&](const auto& k) { return isRequest(k) == requests; })) {
            text.SetText(Brelvo::GetLocalisedText(name));
            const PlacedText placed = text.Place(RectTransform::Of(text.Object()).GetRect());
            const std::vector<std::size_t> words = WordsPerLine(text.GetText(), placed);
            SCOPED_TRACE(testing::PrintToString(words) + " words in the lines of " + text.GetText());
            EXPECT_FALSE(placed.overflows);
            const std::size_t total = std::reduce(words.begin(), words.end());
            // A text on one line has no break to judge, and it must not count towards `broken`
            // either.
            if (words.size() < 2) {
                continue;
            }
            ++broken;
            // Of three words in two lines, one line has to make do with one, but it need not be the last.
            EXPECT_TRUE(total <= words.size() || words.back() > 1) << "one word alone on the last line";
            // Two words a line are possible only with at least twice as many words as lines. Four
            // words in two lines must split 2 and 2, while three in two lines skip this check and
            // need only a last line of two.
            if (total >= 2 * words.size()) {
                EXPECT_TRUE(std::ranges::none_of(words, [](std::size_t n) { return n == 1; })) << "one word alone";
            }
        }
        EXPECT_GT(broken, 0) << "no text needed two lines, so nothing was tried";
    }
}

TEST(PatrolScreen, ALockedRamSaysWhenItOpens) {
    TestGame game;
    game.StartLevel(0);
    game.Player().Scan();
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("SendLetGoButtonPress") != nullptr; }));
    // The ram is on screen as an object although no button answers to its action, so the tap below
    // goes to the object itself.
    const Ref<SceneObject> ram = Session::Showing("Ram");
    ASSERT_TRUE(ram);
    EXPECT_FALSE(Session::ButtonFor("SendRamButtonPress")) << "locked on the first level";
    EXPECT_FALSE(Session::Showing("LockedHint"));

    game->Tap(*ram);
    const Ref<SceneObject> hint = Session::Showing("LockedHint");
    ASSERT_TRUE(hint);
    // Levels count from zero inside the game and from one for the player, so a tool unlocked at
    // level 3 reads "Opens at level 4".
    const int opensAt = ToolManager::Instance()->LevelUnlocked(ToolManager::RAM) + 1;
    EXPECT_EQ(hint->GetComponentInChildren<Text>()->GetText(), fmt::format("Opens at level {}", opensAt));
    // The tap may only explain the lock; it must not be recorded as a choice to ram.
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::RAM), 0);
    game->Step(200);
    EXPECT_FALSE(Session::Showing("LockedHint")) << "it goes after a moment";
}

TEST(PatrolScreen, ShowsHowToScanOnlyToAPlayerWhoHasNotYetScanned) {
    // The hint needs both level 0 and an empty bar. Progress of 0.2 on level 0 shows that the
    // player has scanned already, and an empty bar on a later level proves nothing.
    const struct {
        int level;
        float bar;
        bool shown;
    } cases[] = {{0, 0, true}, {0, 0.2f, false}, {2, 0, false}, {6, 0, false}, {10, 0, false}};
    for (const auto& [level, bar, shown] : cases) {
        EXPECT_EQ(ScanHint::IsNeeded(level, bar), shown) << level << " " << bar;
    }

    for (const int level : {0, 2, 7}) {
        SCOPED_TRACE(level);
        // Made inside the loop, so progress from one level cannot hide the hint on the next.
        TestGame game;
        game.StartLevel(level);
        game->Tap(Vec2(0.5f, 0.42f));
        game->Step(120);
        ASSERT_TRUE(Session::Showing("PatrolGameScreen"));
        EXPECT_EQ(Session::Showing("DragHint") != nullptr, level == 0);
        if (level == 0) {
            game.Player().Scan();
            EXPECT_FALSE(Session::Showing("DragHint")) << "gone once a scan has begun";
            // Waits for the bar to move before waiting for the patrol screen. Otherwise the second
            // wait could end at once on the screen of the round still being played.
            game.Player().PlayUntil([] { return ProgressionManager::Instance()->ProgressionBarPercent() > 0; });
            game.Player().PlayUntil([] { return Session::Showing("PatrolGameScreen") != nullptr; });
            game->Step(120);
            EXPECT_FALSE(Session::Showing("DragHint")) << "and it does not come back";
        }
    }
}

} // namespace

} // namespace pw
