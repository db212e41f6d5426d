/*
 * Stops drivers in a running level and compares the card on screen with the record that the game
 * announced for that driver. The event supplies the expected crimes, and the card's scene objects
 * supply what is shown.
 */
#include "base/Tracked.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/patrol/drivers/Driver.h"
#include "settings/flow/UISettings.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

/// The card's line for an entry of the record.
struct Line {
    // These refer to components of the live card and own nothing, so a Line must not be kept after
    // the card has gone.
    Image& background;
    Image& mark;
    Text& words;
};

// Entries count from 0 but the card's objects from 1, so entry 0 is found at Card/Line1. A name
// that is not found would be dereferenced, so the index must stay within the card's lines.
Line LineOfCard(SceneObject& card, int index) {
    SceneObject& line = *card.Find(fmt::format("Card/Line{}", index + 1));
    return {*line.GetComponent<Image>(), *line.Find("Mark")->GetComponent<Image>(),
            *line.Find("Words")->GetComponent<Text>()};
}

TEST(DriverCard, MarksEachEntryByShapeAndTintsItOnlyWhenColourCodingIsOn) {
    // Indexed by the numeric value of CrimeType, as are the plain sprites and the tints below, so
    // the three lists must keep the order of that enum.
    const std::array<const char*, 3> coloured{"Sprites/Icons/MarkGood", "Sprites/Icons/MarkMinor",
                                              "Sprites/Icons/MarkSerious"};
    const std::array<const char*, 3> plain{"Sprites/Icons/MarkGoodPlain", "Sprites/Icons/MarkMinorPlain",
                                           "Sprites/Icons/MarkSeriousPlain"};
    const std::array tints{*Color::Parse("#3fca4c"), *Color::Parse("#ffb91f"), *Color::Parse("#ff4a52")};
    const Color neutral = *Color::Parse("#909cc0");
    for (const int coding : {0, 1, 2}) {
        SCOPED_TRACE(coding);
        TestGame game;
        game.StartLevel(2);
        RemoteTuning().uiSettings->infoColourCoding = coding;
        std::shared_ptr<Driver> driver;
        Tracked listener;
        GameplayEvents::ShowDriverInfoEvent.Add(&listener,
                                                [&](const std::shared_ptr<Driver>& shown) { driver = shown; });
        std::set<CrimeType> seen;
        // Drivers keep coming until every severity has been on a card.
        for (int car = 0; car < 12 && seen.size() < 3; ++car) {
            game.Player().Scan();
            ASSERT_TRUE(driver);
            const Ref<SceneObject> card = Session::Showing("DriverCard");
            ASSERT_TRUE(card);
            for (int index = 0; index < std::ssize(driver->crimes); ++index) {
                const Crime& crime = driver->crimes[index];
                const auto severity = static_cast<std::size_t>(crime.crimeType);
                seen.insert(crime.crimeType);
                const Line line = LineOfCard(*card, index);
                // Only 0 means coloured. Both 1 and 2 must give the plain marks on the neutral
                // background.
                const bool isCoded = coding == 0;
                EXPECT_EQ(line.mark.GetSprite(),
                          Resources::Load<Sprite>(isCoded ? coloured[severity] : plain[severity]));
                EXPECT_EQ(line.background.GetColor(), isCoded ? tints[severity] : neutral);
                EXPECT_FALSE(line.words.GetText().empty());
            }
            game.Player().PlayUntil([] { return !Session::Showing("DriverCard"); });
            // Cleared so that the check after the next scan proves a new announcement and does not
            // pass on the previous driver.
            driver.reset();
        }
        EXPECT_EQ(seen.size(), 3u) << "not every severity came up";
    }
}

TEST(DriverCard, ArrivesWholeFromItsFirstFrame) {
    TestGame game;
    game.StartLevel(2);
    bool shown = false;
    Tracked listener;
    GameplayEvents::ShowDriverInfoEvent.Add(&listener, [&](const std::shared_ptr<Driver>&) { shown = true; });
    // Stops as soon as the event has fired, so the loop below looks at the card before stepping
    // any further and catches the start of its entrance.
    game.Player().PlayUntil([&] { return shown; });
    const Ref<SceneObject> card = Session::Showing("DriverCard");
    ASSERT_TRUE(card);
    // Every frame of its entrance shows all three lines, written and at their full size.
    for (int frame = 0; frame < 40; ++frame) {
        for (int index = 0; index < 3; ++index) {
            const Line line = LineOfCard(*card, index);
            EXPECT_TRUE(line.background.Object().IsActive()) << frame;
            EXPECT_FALSE(line.words.GetText().empty()) << frame;
            // Looks at the line's own scale, so an entrance that grew the lines one by one would
            // fail here.
            EXPECT_FLOAT_EQ(line.background.Object().LocalScale().x, 1) << frame;
        }
        game->Step();
    }
}

} // namespace
} // namespace pw
