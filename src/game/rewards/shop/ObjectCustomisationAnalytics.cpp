/*
 * Turns the car shop's events into analytics. OnCreate subscribes one handler to each of three
 * shop events, and each handler sends the player's coin balance as it stands at that moment along
 * with details of the event.
 */
#include "game/rewards/shop/ObjectCustomisationAnalytics.h"

#include "engine/fields/Fields.h"
#include "game/common/GameFlow.h"
#include "game/common/Tuning.h"
#include "game/rewards/RewardAnalytics.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(ObjectCustomisationAnalytics);

namespace {

int ReportedBalance() {
    return static_cast<int>(SimpleBank::Instance()->Money());
}

} // namespace

void ObjectCustomisationAnalytics::OnCreate() {
    using Events = ObjectCustomisationEvents;
    Events::ObjectCustomisationScreenShown.Add(this, &ObjectCustomisationAnalytics::OnScreenShown);
    Events::CategorySelected.Add(this, &ObjectCustomisationAnalytics::OnCategorySelected);
    Events::ItemPurchased.Add(this, &ObjectCustomisationAnalytics::OnItemPurchased);
}

// Takes no flag from the event, so it runs when the screen hides as well as when it shows.
void ObjectCustomisationAnalytics::OnScreenShown() {
    SendGenericEvent("shop_opened", {.ints = {CurrentLevel(), ReportedBalance()},
                                     .strings = {GameFlow::Get()->GameStarted() ? "in_game" : "start"}});
}

void ObjectCustomisationAnalytics::OnCategorySelected(const ObjectCustomisationCategoryData& categoryData) {
    SendGenericEvent("tab_opened", {.ints = {ReportedBalance()}, .strings = {categoryData.clientID}});
}

void ObjectCustomisationAnalytics::OnItemPurchased(const ObjectCustomisationItemData& item) {
    // Default items are handed out through the same event, and they are not purchases.
    if (item.isDefault) {
        return;
    }
    const auto category = ObjectCustomisationManager::Instance()->GetCategoryData(item.category);
    // The price goes out even for an item earned by video, so the flag is what tells the two
    // apart. A category without a tab is reported with an empty name.
    SendGenericEvent("upgrade_purchased", {.ints = {item.price, ReportedBalance()},
                                           .strings = {category ? category->clientID : "", item.clientID},
                                           .bools = {item.isRewardVideo}});
}

} // namespace pw
