#pragma once

#include "engine/fields/DataNode.h"
#include "engine/resources/Template.h"
#include "engine/resources/TreeReader.h"
#include "engine/ui/Canvas.h"
#include "game/rewards/RewardsFixture.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "settings/GameSettingsEvents.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw {

/// The whole game, with two cosmetics to win, for the reward features that it does not open by itself.
struct FeatureFixture : RewardsFixture, Tracked {
    FeatureFixture() { OfferCosmetics({"Cruiser", "Bubble", "Ranger"}); }

    static auto& Gameplay() { return *Brelvo::GetGameSettings()->gameplaySettings; }
    static std::string Equipped() { return CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic(); }

    static void OfferCosmetics(std::vector<std::string> order) {
        Gameplay().cosmeticSettings->cosmeticUnlockOrder = std::move(order);
        GameSettingsEvents::SendGameSettingsUpdatedEvent();
    }

    /// Puts a template that is written in place in front of the game.
    Ref<SceneObject> Place(std::string_view json) {
        const auto object =
            Instantiate(*ReadTree(DataNode::Parse(json, "test"), "Placed"), Ruzevore::Core()->GetCanvas()->Object());
        game->Step(2);
        return object;
    }

    void WaitFor(std::string_view name) {
        ASSERT_TRUE(game->StepUntil([&] { return Shows(name); }, 600)) << name;
        game->Step(30);
    }
};

} // namespace pw
