/*
 * Cross-checks the content lists that have to agree before a new level, car or body style shows up
 * in play. Each test gathers the items from one source, looks each of them up in the other places
 * that must name it, and the first two then go back the other way to catch list entries with
 * nothing behind them. Lower bounds on the counts keep a test from passing on an empty listing.
 * Most checks are EXPECTs, so one run reports several forgotten steps at once.
 */
#include "base/EnumNames.h"
#include "engine/animation/AnimatorController.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/interrogation/PoliceCameraController.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarCloseUp.h"
#include "kit/AnimatorHelper.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// Each failure names the step of the recipe in docs/content.md that was left out.

namespace pw {
namespace {

// A missing file ends the test here, as value() throws on an empty optional.
DataNode ReadData(const std::string& path) {
    return DataNode::Parse(Resources::Read(path, ".json").value(), path);
}

// Searches depth first, and a table's own member wins over one deeper down. The result points into
// the tree of the node, so that tree must outlive it; null means that no table below has the key.
const DataNode* FindMember(const DataNode& node, std::string_view key) {
    if (const DataNode* found = node.Is(DataNode::Kind::TABLE) ? node.Find(key) : nullptr) {
        return found;
    }
    // A plain value has no children, and the empty span ends the recursion there.
    const bool isContainer = node.Is(DataNode::Kind::TABLE) || node.Is(DataNode::Kind::LIST);
    for (const DataNode& child :
         isContainer ? (node.Is(DataNode::Kind::TABLE) ? node.Members() : node.Items()) : std::span<const DataNode>()) {
        if (const DataNode* found = FindMember(child, key)) {
            return found;
        }
    }
    return nullptr;
}

// Copies the texts, so the set may outlive the tree it came from. A null list gives an empty set,
// and duplicates fall together.
std::set<std::string> Texts(const DataNode* list) {
    std::set<std::string> texts;
    for (const DataNode& item : list ? list->Items() : std::span<const DataNode>()) {
        texts.insert(item.AsText());
    }
    return texts;
}

TEST(Recipes, EveryLevelFileIsInTheOrderAndPlayable) {
    const TestWorld world;
    const DataNode cache = ReadData("Configs/veskar_cache");
    std::map<std::string, std::string> documents; // by client id, the document's object id
    std::set<std::string> ordered;
    // The order lists object ids while the files are named by client id, so a level is looked up
    // in two steps: file name to document, then document to order.
    for (const DataNode& document : cache.Find("cached_objects")->Members()) {
        const DataNode* type = document.Find("object_type");
        if (type && type->AsText() == "dunmarsh_level") {
            documents[document.Find("client_id")->AsText()] = document.Key();
        } else if (type && type->AsText() == "level_order") {
            ordered = Texts(document.Find("ordered_level_ids"));
        }
    }
    ASSERT_FALSE(ordered.empty()) << "Configs/veskar_cache has no level_order";

    int levels = 0;
    for (const std::string& path : Resources::List("Levels", ".json")) {
        // A story's level and its lighting lie here too, and are played by their own rules.
        const auto level = Resources::Load<LevelData>(path);
        if (!level || std::dynamic_pointer_cast<PoliceStoryLevelData>(level)) {
            continue;
        }
        ++levels;
        const std::string id = path.substr(path.rfind('/') + 1);
        const auto document = documents.find(id);
        EXPECT_TRUE(document != documents.end())
            << path << ": give it a document in Configs/veskar_cache with \"client_id\": \"" << id << "\"";
        // A level without a document passes here, since the check above has already reported it.
        // One forgotten step then gives one failure.
        EXPECT_TRUE(document == documents.end() || ordered.contains(document->second))
            << path << ": add \"" << (document == documents.end() ? id : document->second)
            << "\" to ordered_level_ids in Configs/veskar_cache";
        EXPECT_TRUE(LevelManager::FilterFunc(id))
            << path << ": add \"" << id << "\" to the playable levels, VALID_LEVEL_STRINGS in LevelManager.cpp";
    }
    EXPECT_GE(levels, 30);
    // The way back: a document whose object id is in the order must have a level file. Documents
    // outside the order may go without.
    for (const auto& [id, object] : documents) {
        EXPECT_TRUE(!ordered.contains(object) || Resources::Read("Levels/" + id, ".json").has_value())
            << "the order names " << object << ", and there is no Levels/" << id;
    }
}

/// The templates of traffic: a car of its own in Prefabs/Cars, not the patrol car or the parts.
std::vector<std::string> CarTemplates() {
    std::vector<std::string> cars;
    for (const std::string& path : Resources::List("Prefabs/Cars", ".json")) {
        // Only files directly in the folder count. The search for a slash starts after the 13
        // characters of "Prefabs/Cars/", so "Prefabs/Cars/CloseUps/Sedan" has one at 21 and is
        // passed over without being loaded.
        const auto tree = path.find('/', std::string_view("Prefabs/Cars/").size()) == std::string::npos
                              ? Resources::Load<Template>(path)
                              : nullptr;
        if (tree && tree->Root().GetComponent<Car>() && !tree->Root().GetComponent<PlayerCar>()) {
            cars.push_back(path);
        }
    }
    return cars;
}

TEST(Recipes, EveryCarIsInTheSpawnListWithItsCloseUp) {
    const TestWorld world;
    // The parsed scene is a temporary that lives until the end of this statement, and Texts has
    // copied the paths by then. Keeping the pointer from FindMember instead would leave it
    // dangling.
    const std::set<std::string> spawned =
        Texts(FindMember(*FindMember(ReadData("Scenes/PatrolMinigame"), "CarManager"), "cars"));
    const std::vector<std::string> cars = CarTemplates();
    EXPECT_GE(cars.size(), 7);
    for (const std::string& path : cars) {
        EXPECT_TRUE(spawned.contains(path))
            << path << ": add it to the cars of CarManager in Scenes/PatrolMinigame, or it never appears";
        const std::shared_ptr<Template>& closeUp =
            Resources::Load<Template>(path)->Root().GetComponent<Car>()->CloseUp();
        EXPECT_TRUE(closeUp && closeUp->Root().GetComponent<CarCloseUp>())
            << path << ": copy Prefabs/Cars/CloseUps/Sedan for its close-up model, and name it in its Car's closeUp";
    }
    // Both sides are resource paths without the ".json", compared as they stand, so a misspelt
    // entry or one that names a close-up fails here.
    for (const std::string& path : spawned) {
        EXPECT_TRUE(std::ranges::count(cars, path) > 0) << "the spawn list names " << path << ", which is no car";
    }
}

TEST(Recipes, EveryBodyStyleHasAWalkInOfItsOwn) {
    const TestWorld world;
    const auto walkIn = Resources::Load<AnimatorController>("Animators/WalkIn");
    ASSERT_TRUE(walkIn);
    const auto scene = Resources::Load<Template>("Scenes/InterrogationMinigame");
    const auto cameras = scene->Root().GetComponentsInChildren<PoliceCameraController>(Inactive::INCLUDE);
    // Exactly one controller, so that front() below cannot pick the wrong one.
    ASSERT_EQ(cameras.size(), 1u);
    const Ref<AnimatorHelper> helper = cameras.front()->GetComponent<AnimatorHelper>();
    ASSERT_TRUE(helper);
    const auto isListed = [&](std::string_view state) {
        return std::ranges::any_of(helper->GetAnimationList(),
                                   [&](const auto& listed) { return listed.animationName == state; });
    };
    std::map<std::string_view, std::string_view> styles; // by state
    for (const std::string_view style : ENUM_NAMES<Car::CarTypes>) {
        // value() below needs a name that parses, so entries without a name are left out.
        if (style.empty()) {
            continue;
        }
        const std::string_view state = PoliceCameraController::WalkInFor(ParseEnum<Car::CarTypes>(style).value());
        // Does not overwrite: when two styles share a state, the entry of the first stays, and the
        // failure can name both.
        const auto [other, isOwn] = styles.emplace(state, style);
        EXPECT_TRUE(isOwn) << style << " walks in as " << other->second
                           << " does: give it a case of its own in PoliceCameraController::WalkInFor";
        // Only the first layer is searched, so a state added to another layer does not count.
        EXPECT_TRUE(walkIn->Layers().front().Find(state))
            << style << ": add the state \"" << state << "\" to Animators/WalkIn";
        EXPECT_TRUE(isListed(state))
            << style << ": list \"" << state
            << "\" in the animStates of WalkIn's AnimatorHelper in Scenes/InterrogationMinigame";
    }
    // The map is keyed by state, so this counts distinct walk-ins and not styles.
    EXPECT_GE(styles.size(), 7);
}

} // namespace
} // namespace pw
