/*
 * Checks how players are ranked and which rows the ranking widgets show. RankedPlayer components
 * supply points; the ranking gathers their changes, sorts at most once a frame and raises
 * RankingChanged, and the widgets fill their cells from the result. Because of that delay, RowsOf
 * steps the world before it reads any text.
 */
#include "kit/ranking/Ranking.h"
#include "core/Ruzevore.h"
#include "core/localisation/TextManager.h"
#include "engine/resources/Template.h"
#include "engine/ui/graphics/Text.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;

struct Leaderboard : testing::Test, Tracked {
    Leaderboard() {
        texts.Initialise();
        Ruzevore::InitialiseLocalisationRuzevore(texts);
    }

    Ref<RankedPlayer> Enter(std::string name, int points, bool isLocal = false) {
        const Ref<RankedPlayer> player = world.Add<RankedPlayer>();
        player->Init(std::move(name), isLocal);
        player->SetPoints(points);
        return player;
    }

    std::vector<std::string> RowsOf(const SceneObject& widget) {
        world.Step();
        std::vector<std::string> rows;
        for (const SceneObject* cell : widget.Children()) {
            const auto text = [&](const char* name) { return cell->Find(name)->GetComponent<Text>()->GetText(); };
            // Unused cells stay in the widget as inactive children, so they have to be left out.
            if (cell->IsActive()) {
                rows.push_back(text("Position") + " " + text("Name") + " " + text("Points"));
            }
        }
        return rows;
    }

    TestWorld world;
    TextManager texts;
    Ref<SceneObject> canvas = world.Build(R"({"Canvas": {}})");
};

TEST_F(Leaderboard, SortsOnceAFrameByPointsThenTheLocalPlayerThenNamesBackwards) {
    int changes = 0;
    Ranking::RankingChanged.Add(this, [&] { ++changes; });
    Enter("alpha", 10);
    Enter("Émile", 10);
    Enter("Kilo", 10, true);
    Enter("Zulu", 10);
    Enter("Charlie", 9)->AddPoints(3);
    world.Step(3);
    // Six changes of points before the first step cause one sort, and the two idle steps cause
    // none.
    EXPECT_EQ(changes, 1);
    // Names run backwards by alphabet and not by character code, which would put Émile before
    // Zulu.
    EXPECT_THAT(RowsOf(*Instantiate("Prefabs/Kit/Ranking", canvas)),
                ElementsAre("1 Charlie 12 pts", "2 Kilo 10 pts", "3 Zulu 10 pts", "4 Émile 10 pts", "5 alpha 10 pts"));
}

TEST_F(Leaderboard, KeepsTheLocalPlayerInSight) {
    const Ref<SceneObject> widget = Instantiate("Prefabs/Kit/LiveRanking", canvas);
    const Ref<RankedPlayer> own = Enter("Me", 2, true);
    const Ref<RankedPlayer> best = Enter("A", 9);
    EXPECT_THAT(RowsOf(*widget), ElementsAre("1 A 9 pts", "2 Me 2 pts"));
    Enter("B", 8);
    Enter("C", 7);
    Enter("D", 1);
    // The widget shows the best three and adds the local player's row when it lies further down,
    // so D has none.
    EXPECT_THAT(RowsOf(*widget), ElementsAre("1 A 9 pts", "2 B 8 pts", "3 C 7 pts", "4 Me 2 pts"));
    best->Object().DestroyImmediate();
    // Destroying a player does not refresh the rows; A stays until the next change of points sorts
    // again.
    EXPECT_EQ(RowsOf(*widget).at(0), "1 A 9 pts");
    own->AddPoints(1);
    EXPECT_THAT(RowsOf(*widget), ElementsAre("1 B 8 pts", "2 C 7 pts", "3 Me 3 pts"));
}

} // namespace
} // namespace pw
