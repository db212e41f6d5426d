/*
 * Walks the raw data of every story level's scene and checks what ties it to the level and to the
 * animations. All pairs each story level with its parsed scene, Timelines finds the timelines in
 * that scene by object name, and Calls lists the signals that a timeline sends. The first test
 * follows the stages to their timelines and counts those signals; the second looks up each
 * animation state in the shared character controller.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

/// The rules that the story code takes on trust, checked over every story level and its scene.
class Stories : public testing::Test {
protected:
    // Owns the parsed scene, because Timelines hands out pointers into it. A map of timelines must
    // not be used once its story is gone.
    struct Story {
        std::string path;
        std::shared_ptr<PoliceStoryLevelData> level;
        DataNode scene;
    };

    std::vector<Story> All() const {
        std::vector<Story> stories;
        for (const std::string& path : Resources::List("Levels", ".json")) {
            // Loads every file under Levels as a plain Asset and keeps those whose actual type is
            // a story level; the cast gives null for the rest.
            if (auto level = std::dynamic_pointer_cast<PoliceStoryLevelData>(Resources::Load<Asset>(path))) {
                const std::string scene = "Scenes/" + level->policeScene.GetName();
                stories.push_back({path, level, DataNode::Parse(Resources::Read(scene, ".json").value(), scene)});
            }
        }
        return stories;
    }

    /// Calls back with every table of the tree, depth first.
    static void ForEachTable(const DataNode& node, const std::function<void(const DataNode&)>& visit) {
        if (node.Is(DataNode::Kind::TABLE)) {
            visit(node);
            for (const DataNode& member : node.Members()) {
                ForEachTable(member, visit);
            }
        } else if (node.Is(DataNode::Kind::LIST)) {
            for (const DataNode& item : node.Items()) {
                ForEachTable(item, visit);
            }
        }
    }

    /// The timeline of each player, by the player's object name.
    static std::map<std::string, const DataNode*> Timelines(const DataNode& scene) {
        std::map<std::string, const DataNode*> found;
        ForEachTable(scene, [&](const DataNode& table) {
            if (const DataNode* player = table.Find("TimelinePlayer")) {
                // The player and the object's name are members of the same table. If two objects
                // share a name, the one visited later replaces the earlier.
                found[table.Require("name").AsText()] = &player->Require("timeline");
            }
        });
        return found;
    }

    // Gathers the calls of all tracks in the order of the tracks, duplicates included, since the
    // test counts them. Tracks without calls add nothing.
    static std::vector<std::string> Calls(const DataNode& timeline) {
        std::vector<std::string> calls;
        for (const DataNode& track : timeline.Require("tracks").Items()) {
            if (const DataNode* signals = track.Find("calls")) {
                for (const DataNode& call : signals->Items()) {
                    // A call is itself a list, and its second item holds the name.
                    calls.push_back(call.Items()[1].AsText());
                }
            }
        }
        return calls;
    }

    TestWorld m_world;
};

TEST_F(Stories, EachStageHasItsCutScenesAndEachFailEndsInTheWastedPanel) {
    const std::vector<Story> stories = All();
    ASSERT_GE(stories.size(), 1);
    for (const auto& [path, level, scene] : stories) {
        SCOPED_TRACE(path);
        const std::map timelines = Timelines(scene);
        const DataNode* stages = nullptr;
        ForEachTable(scene, [&](const DataNode& table) {
            if (const DataNode* controller = table.Find("TimelinesController")) {
                stages = &controller->Require("stagesList");
            }
        });
        ASSERT_TRUE(stages);
        // Compares the counts only; what a stage or a decision holds does not matter here.
        ASSERT_EQ(stages->Items().size(), level->decisionsList.size()) << "one stage per decision";
        ASSERT_TRUE(stages->Items().front().Find("idleTimeline")) << "stage 0 opens the story";
        for (const DataNode& stage : stages->Items()) {
            for (const char* kind : {"passTimeline", "failTimeline"}) {
                ASSERT_TRUE(stage.Find(kind)) << kind;
            }
            // Goes over all members, so each one in a stage must be a path to a timeline player,
            // the optional idleTimeline included.
            for (const DataNode& member : stage.Members()) {
                // The last part of the path is the object's name: "Stage/Fail" gives "Fail". With
                // no slash, npos + 1 wraps round to 0 and the whole text is kept.
                const std::string name = member.AsText().substr(member.AsText().rfind('/') + 1);
                ASSERT_TRUE(timelines.contains(name)) << name;
                const std::vector<std::string> calls = Calls(*timelines.at(name));
                const auto count = [&](std::string_view call) { return std::ranges::count(calls, call); };
                EXPECT_EQ(count("CompleteLevelTaser"), 0) << name;
                if (member.Key() == "failTimeline") {
                    // Exactly once: a fail without the signal and one that sends it twice both
                    // break the rule.
                    EXPECT_EQ(count("WastedSignalReceived"), 1) << name;
                }
                if (member.Key() == "passTimeline") {
                    EXPECT_EQ(count("CompleteSignalReceived") + count("CompleteLevel"), 0)
                        << name << ": a restart replays the pass of the stage before";
                }
            }
        }
    }
}

TEST_F(Stories, EveryStatePlayedIsOneOfTheFiguresClips) {
    const auto people = Resources::Load<AnimatorController>("Animators/Character");
    int checked = 0;
    for (const auto& [path, level, scene] : All()) {
        for (const auto& [name, timeline] : Timelines(scene)) {
            for (const DataNode& track : timeline->Require("tracks").Items()) {
                // Only tracks with an animation have clips that name a state; the others are
                // passed over before Require asks for clips.
                if (!track.Find("animation")) {
                    continue;
                }
                for (const DataNode& clip : track.Require("clips").Items()) {
                    const std::string state = clip.Require("state").AsText();
                    // Any layer of the controller will do, unlike the walk-in test, which looks at
                    // the first alone.
                    const bool found = std::ranges::any_of(
                        people->Layers(), [&](const AnimatorController::Layer& layer) { return layer.Find(state); });
                    EXPECT_TRUE(found) << path << ": " << name << " plays " << state;
                    ++checked;
                }
            }
        }
    }
    // The loops would pass without a single clip, so at least one must have been checked.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace pw
