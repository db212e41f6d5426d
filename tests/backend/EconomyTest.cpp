/*
 * Tests the player's money and items from the first fetch to the upload of every change. A
 * transaction is written as a numbered record in the phone's preferences and counts in the balance
 * at once; records are later uploaded in batches and cleared when the server's answer covers them.
 * The tests compare three views of this: what the market reports, what the uploads contained and
 * what the server's ledger holds. The marathon at the end mixes all of it with outages, restarts
 * and kills and checks the sums against a simple model.
 */
#include "backend/BackendFixture.h"
#include "backend/economy/MarketEvents.h"
#include "backend/economy/MarketManager.h"
#include "backend/economy/products/ProductExtensions.h"
#include "base/json/JsonCodec.h"
#include "core/Ruzevore.h"
#include "core/analytics/ProgressSchemas.h"

#include <random>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* UPLOAD = "partial-online-data";

// Keeps the order of the documents, so ElementsAre on the result checks order as well.
template <class T>
std::vector<std::string> Codes(const Documents<T>& documents) {
    std::vector<std::string> codes;
    std::ranges::transform(documents, std::back_inserter(codes), &T::code);
    return codes;
}

struct EconomyTest : BackendFixture {
    EconomyTest() {
        backend.SetDocuments("currencies", R"([{"object_id": "c1", "object_type": "currency", "code": "coin",
            "purchase_rules": [{"product_code": "cones", "quantity": 2}]},
            {"object_id": "c2", "object_type": "currency", "code": "gem"}])");
        // The two cones share a client id, and the rarity "lost" of the first matches no document.
        // The tests use both to tell the lookups apart.
        backend.SetDocuments("inventory-items", R"([
            {"object_id": "i1", "object_type": "inventory_item", "code": "cone", "client_id": "Cone",
             "item_category_id": "k1", "inventory_group_id": "g1", "item_rarity_id": "lost"},
            {"object_id": "i2", "object_type": "inventory_item", "code": "gold_cone", "client_id": "Cone",
             "item_category_id": "k1", "item_rarity_id": "r1"},
            {"object_id": "i3", "object_type": "inventory_item", "code": "hat"}])",
                             R"([
            {"object_id": "k1", "object_type": "inventory_item_category", "code": "road"},
            {"object_id": "g1", "object_type": "inventory_group", "code": "starter"},
            {"object_id": "r1", "object_type": "item_rarity", "code": "rare", "weight": 0.5}])");
        // Only "cones" meets every condition of the shop. Of the others, "retired" is not marked
        // active, "hidden" is not marked for the shop and "stray" has no category.
        backend.SetDocuments("products", R"([
            {"object_id": "p1", "object_type": "product", "code": "cones", "client_id": "Cones", "active": true,
             "show_in_shop": true, "category_id": "s1", "currencyCode": "coin",
             "costs": [{"value": 30, "related_code": "coin"}], "descriptions": {"banner_text_1": "New"},
             "side_effects": [{"quantity": 2, "related_code": "cone"}, {"quantity": 0, "related_code": "hat"}]},
            {"object_id": "p2", "object_type": "product", "code": "retired", "show_in_shop": true, "category_id": "s1"},
            {"object_id": "p3", "object_type": "product", "code": "hidden", "active": true, "category_id": "s1"},
            {"object_id": "p4", "object_type": "product", "code": "stray", "active": true, "show_in_shop": true}])",
                             R"([{"object_id": "s1", "object_type": "product_category", "code": "gear"}])");
    }

    /// The run before ends as if it were killed.
    void Start() {
        // The market goes before the run whose services it was working with, and a new one is made
        // only when the next run has its server.
        market.reset();
        Launch();
        Ruzevore::InitialiseMarketRuzevore(market.emplace());
        market->Initialise(nullptr);
    }

    void StartAndSettle() {
        Start();
        Run(3);
    }

    int Coins() { return market->GetBalanceForCurrency("coin"); }
    void Earn(int coins) { market->DoCurrencyTransaction("coin", coins, "test"); }
    std::shared_ptr<InventoryItem> Cone() { return market->GetInventoryItemWithCode("cone"); }
    int Cones() { return market->GetPlayerInventoryQuantityOfInventoryItem(Cone()); }
    EconomyLedger Ledger() const { return backend.Ledger("player-1"); }
    std::string Record(int index) const {
        return phone.preferences.GetString(fmt::format("transhist_transaction_{}", index));
    }

    /// The indices in each upload so far.
    std::vector<std::vector<int>> Uploads() const {
        // One inner list for each call the server received, in order, so an upload that is sent
        // twice appears twice. A record without an index would show as 0.
        std::vector<std::vector<int>> uploads;
        for (const TestBackend::Call& call : backend.Calls(UPLOAD)) {
            const Json args = JSON::JsonDecode(call.args);
            uploads.emplace_back();
            for (const Json& record : args["queue"].List()) {
                uploads.back().push_back(record["mutation_index"].Or(0));
            }
        }
        return uploads;
    }

    // Sets the answer to all uploads from here on to a receipt up to the given index. It carries
    // no bank or inventory, so the balances known to the client are not refreshed by it. The
    // doubled braces are how fmt writes single ones.
    void Acknowledge(int index) {
        backend.SetDocuments(
            UPLOAD,
            fmt::format(
                R"([{{"object_id": "h{0}", "object_type": "mutation_history_data", "current_mutation_index": {0}}}])",
                index));
    }

    std::optional<MarketManager> market;
};

// Tells the events apart by their dynamic type and counts them; events of other types add nothing.
struct EconomyEventLog : Tracked, AnalyticsAccess {
    void AddInstantEvent(const BaseSchema& event) override {
        items += dynamic_cast<const GameItemSchema*>(&event) != nullptr;
        charges += dynamic_cast<const CurrencyTransactionSchema*>(&event) != nullptr;
    }

    int items = 0;
    int charges = 0;
};

TEST_F(EconomyTest, FetchesEverythingForANewPlayerAndKeepsItForARunWithoutNetwork) {
    Start();
    // The listeners are added after the start but before the first frame, so the answers cannot
    // arrive unheard.
    MarketEvents::BankFetched.Add(this, [this] { heard.emplace_back("bank"); });
    MarketEvents::CurrencyUpdated.Add(this, [this] { heard.emplace_back("currency"); });
    MarketEvents::InventoryFetched.Add(this, [this] { heard.emplace_back("inventory"); });
    MarketEvents::InventoryItemsFetched.Add(this, [this] { heard.emplace_back("items"); });
    EXPECT_FALSE(Cone());
    Run(3);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("bank", "currency", "currency", "inventory", "items"));

    // The pause and the save put what was fetched into the phone's storage. The next start has no
    // network, so every lookup below has to be answered from there.
    Client().DoOnApplicationPause(true);
    phone.preferences.Save();
    phone.reachability.isReachable = false;
    Start();
    EXPECT_THAT(Codes(market->GetInventoryItemsByCategory("road")), ElementsAre("cone", "gold_cone"));
    EXPECT_THAT(Codes(market->GetInventoryItemsByRarity("rare")), ElementsAre("gold_cone"));
    EXPECT_THAT(market->GetInventoryItemsByRarity("mythic"), IsEmpty());
    // The lookup goes by category code; the object id "k1" finds nothing.
    EXPECT_THAT(market->GetInventoryItemsByCategory("k1"), IsEmpty());
    // Both cones have this client id, and the first one is returned.
    EXPECT_EQ(market->GetInventoryItemWithClientID("Cone"), Cone());
    // The rarity of the first cone cannot be resolved, so the answer comes from the gold cone.
    EXPECT_EQ(market->GetInventoryItemRarietyWithClientID("Cone")->code, "rare");
    EXPECT_EQ(market->GetInventoryItemGroupWithGroupID(Cone()->groupId)->code, "starter");
    EXPECT_EQ(market->GetInventoryCategoryCode("k1"), "road");
    EXPECT_THAT(Codes(market->GetAllShopProducts("gear", false)), ElementsAre("cones"));
    // The flag lets in the inactive "retired", but neither "hidden" nor "stray".
    EXPECT_THAT(Codes(market->GetAllShopProducts("gear", true)), ElementsAre("cones", "retired"));
    EXPECT_THAT(market->GetAllShopProducts("", true), IsEmpty());

    const std::shared_ptr<Product> cones = market->GetProductWithClientID("Cones");
    EXPECT_EQ(cones->descriptions->bannerText1, "New");
    // The hat is listed although its quantity is 0.
    EXPECT_THAT(ProductExtensions::GetInventoryItemCodes(*cones), ElementsAre("cone", "hat"));
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(*cones, "cone"), 2);
}

TEST_F(EconomyTest, APurchaseNeedsTheWholePriceAndReachesTheServer) {
    StartAndSettle();
    EconomyEventLog log;
    Ruzevore::InitialiseAnalyticsRuzevore(log);
    const auto buy = [this](const std::string& code) {
        market->BuyProduct(
            market->GetProductWithCode(code),
            {this, [this](const auto& product, PurchaseResult result) {
                 heard.push_back(fmt::format("{} {}", product ? product->code : "nothing", static_cast<int>(result)));
             }});
    };
    Earn(29);
    buy("cones");
    buy("retired"); // it has no cost
    buy("unknown");
    EXPECT_THAT(TakeHeard(), ElementsAre("nothing 3", "nothing 3"));
    Run();
    // The balance goes from 29 to exactly the price of 30, so the purchase succeeds and leaves 0.
    Earn(1);
    buy("cones");
    EXPECT_THAT(TakeHeard(), ElementsAre("cones 1"));
    EXPECT_EQ(std::tuple(Coins(), Cones(), log.items, log.charges), std::tuple(0, 2, 2, 1));

    Run();
    // The gains of 29 and 1 took indices 1 and 2, so the purchase begins at 3 with the cones and
    // ends at 4 with the price. The hat's quantity of 0 makes no record.
    EXPECT_THAT(
        backend.Calls(UPLOAD).back().args,
        testing::EndsWith(
            R"({"mutation_index":3,"object_type":"base_inventory","parameters":{"type":"transaction","amount":2,)"
            R"("description":null,"item_code":"cone"}},{"mutation_index":4,"object_type":"bank","parameters":)"
            R"({"type":"transaction","amount":-30,"description":"none","currency_code":"coin"}}],)"
            R"("returned_object_types":["bank","base_inventory"]})"));
    EXPECT_EQ(std::tuple(Coins(), Cones(), Ledger().inventory["cone"]), std::tuple(0, 2, 2));

    market->DoInventoryTransaction(Cone(), -2);
    EXPECT_EQ(Cones(), 0);
    EXPECT_TRUE(market->PlayerOwnsInventoryItem(Cone())) << "until the server has heard of it";
    Run();
    EXPECT_FALSE(market->PlayerOwnsInventoryItem(Cone()));
}

TEST_F(EconomyTest, GainsMergeUntilSpendingATenthRecordOrTheTimeOutSendsThem) {
    StartAndSettle();
    Earn(100);
    for (int time = 0; time < 3; ++time) {
        Earn(5);
    }
    // The first gain of 100 is already on its way as record 1, so the three gains of 5 gather in
    // record 2 as 15.
    EXPECT_EQ(Record(2), R"({"mutationIndex":2, "amount":15, "type":"transaction", "description":"none;;", )"
                         R"("objectType":0, "objectKey":"coin"})");
    Run();
    Earn(-150);
    // The sum is 100 + 15 - 150 = -35, which is reported as 0 but kept, as the last check of this
    // test shows.
    EXPECT_EQ(Coins(), 0);
    Run();
    EXPECT_EQ(Uploads(), (std::vector<std::vector<int>>{{1}, {2, 3}}));

    // The cones take records 4 to 13. Ten rounds of 0.6 seconds stay below the time-out, so it is
    // the tenth record that sets off the third upload.
    for (int count = 1; count <= 10; ++count) {
        market->DoInventoryTransaction(Cone(), 1);
        Run(0.6f);
        EXPECT_EQ(Uploads().size(), count < 10 ? 2 : 3);
    }
    // Lets the time-out pass, so that the next gain is sent without waiting for others.
    Run(11);
    Earn(40);
    Run();
    EXPECT_THAT(Uploads().back(), ElementsAre(14));
    // The hidden debt is still there: -35 + 40 = 5.
    EXPECT_EQ(Coins(), 5);
}

TEST_F(EconomyTest, NothingMergesIntoARecordThatIsOnItsWay) {
    StartAndSettle();
    Earn(100);
    phone.reachability.isReachable = false;
    // Spending would send at once, but without a network it waits as record 2, and the gain of 5
    // after it becomes record 3.
    Earn(-10);
    Earn(5);
    phone.reachability.isReachable = true;
    Earn(5); // merges, and sends the upload that was due
    // Record 3 has left with 5 + 5 = 10, so this gain needs record 4. The server then holds 100 -
    // 10 + 10 = 100, and the client adds the waiting 7. Merged into record 3, the 7 would never
    // have reached the server.
    Earn(7);
    Run();
    EXPECT_EQ(Ledger().bank["coin"], 100);
    EXPECT_EQ(Coins(), 107);
}

TEST_F(EconomyTest, AReceiptClearsOnlyWhatItCoversAndWhatWasSent) {
    StartAndSettle();
    // The receipt covers only index 1, so record 2 stays although it was in an upload too.
    Acknowledge(1);
    Earn(100);
    Earn(-1);
    Run();
    EXPECT_EQ(Record(1), "");
    EXPECT_NE(Record(2), "");

    // The receipt claims far more than was ever sent. Spending 1 sends record 3 and the gain of 20
    // waits as record 4, so clearing has to stop at 3 or the 20 would be lost.
    Acknowledge(99);
    Earn(-1);
    Earn(20);
    Run();
    EXPECT_EQ(phone.preferences.GetInt("last_transhist_transaction_id"), 3);
    // The receipts bring no bank, so the client still builds on the 0 coins of its first fetch and
    // adds only the waiting record.
    EXPECT_EQ(Coins(), 20);

    // An answer without a receipt clears nothing, so the balance is 20 - 1 = 19.
    backend.SetDocuments(UPLOAD, "[]");
    Earn(-1);
    Run();
    EXPECT_EQ(Coins(), 19);
}

TEST_F(EconomyTest, AStartUploadsWhatWaitsAndSkipsADamagedRecord) {
    StartAndSettle();
    phone.reachability.isReachable = false;
    // The two large gains stay separate as records 1 and 2, since their sum does not fit an int.
    // The balance is held at INT_MAX for the same reason.
    for (const int amount : {INT_MAX, INT_MAX, -3, -4}) {
        Earn(amount);
    }
    EXPECT_EQ(Coins(), INT_MAX);
    // Cuts record 2 off in the middle of a key, so it can no longer be parsed.
    phone.preferences.SetString("transhist_transaction_2", R"({"mutationIndex": 2, "amo)");
    phone.preferences.Save();
    phone.reachability.isReachable = true;
    Run();
    // The return of the network alone sends nothing; the next start does.
    EXPECT_THAT(Uploads(), IsEmpty());

    StartAndSettle();
    EXPECT_THAT(run->world.TakeWarnings(), testing::Contains(testing::HasSubstr("record 2")));
    EXPECT_THAT(Uploads(), ElementsAre(ElementsAre(1, 3, 4)));
    // Without record 2 the sum is INT_MAX - 3 - 4.
    EXPECT_EQ(Coins(), INT_MAX - 7);
}

// Uses a journal of its own, without a market. Offline, a gain may reach the cap of 10 exactly,
// but the next coin is refused and not counted; online the same coin is accepted, giving 11.
TEST_F(EconomyTest, ACapLimitsGainsOnlyWithoutANetwork) {
    Launch();
    MutationHistoryManager journal;
    journal.Initialise();
    journal.SetMutationCap("coin", Mutation::ObjectType::BANK, 10);
    phone.reachability.isReachable = false;
    EXPECT_TRUE(journal.DoBankTransaction("coin", 10));
    EXPECT_FALSE(journal.DoBankTransaction("coin", 1));
    phone.reachability.isReachable = true;
    EXPECT_TRUE(journal.DoBankTransaction("coin", 1));
    EXPECT_EQ(journal.GetBankMutation("coin"), 11);
}

// Keeps a model beside the real game: `expected` is what the player should have now, and `saved`
// is what would be left after a kill.
struct EconomyMarathon : EconomyTest {
    struct Holdings {
        int coins = 0;
        int cones = 0;
    };

    // Turns a roll from 0 to 99 into one action. Three in ten earn 1 to 30 coins and a quarter try
    // to buy; the rest switch the network, upset the next upload, pass the time-out, restart or
    // let the game run. The weights lie in the bounds, so moving one changes its neighbour too.
    void Act(int roll) {
        if (roll < 30) {
            Earn(roll + 1);
            expected.coins += roll + 1;
        } else if (roll < 55) {
            market->BuyProduct(market->GetProductWithCode("cones"), {this, &EconomyMarathon::OnPurchase});
        } else if (roll < 65) {
            // Rolls 55 to 60 switch the network on and 61 to 64 off, so it tends to come back.
            phone.reachability.isReachable = roll < 61;
        } else if (roll < 68) {
            backend.AnswerWith(UPLOAD, 500);
        } else if (roll < 71) {
            backend.Misbehave(UPLOAD, TestBackend::Trouble::CUTS_SHORT);
        } else if (roll < 74) {
            phone.clock.Advance(std::chrono::seconds(11));
        } else if (roll < 80) {
            Restart(roll < 77);
        } else {
            Run(0.6f);
        }
        // When the records in memory equal those in storage, a kill would lose nothing, so the
        // model is saved too. This is checked after every action because a save can happen during
        // any of them.
        if (Journal(phone.preferences.All()) == Journal(phone.preferences.saved)) {
            saved = expected;
        }
    }

    void OnPurchase(const std::shared_ptr<Product>& product, PurchaseResult) {
        // A refused purchase comes without a product and leaves the model as it was. The 30 and 2
        // are the price and quantity in the "cones" document.
        if (product) {
            expected = {expected.coins - 30, expected.cones + 2};
        }
    }

    /// What is queued arrives, and its answer is never read. A kill loses what had not been saved, and no more.
    void Restart(bool isKill) {
        Client().FlushQueue();
        http.WaitUntilIdle(std::chrono::minutes(2));
        if (isKill) {
            // The model falls back before the start, since the new run reads only what was saved.
            expected = saved;
        } else {
            Client().DoOnApplicationPause(true);
            phone.preferences.Save();
        }
        Start();
    }

    static KeyValueStore::Values Journal(KeyValueStore::Values values) {
        // Matches by prefix, so "last_transhist_transaction_id" is not part of the journal.
        std::erase_if(values, [](const auto& entry) { return !entry.first.starts_with("transhist"); });
        return values;
    }

    Holdings expected;
    Holdings saved;
};

TEST_F(EconomyMarathon, NothingIsLostOrCountedTwiceThroughOutagesRestartsAndKills) {
    StartAndSettle();
    // A clean restart stores the fetched documents, so that a later kill while offline still
    // leaves a product to buy.
    Restart(false);
    // The standard fixes the sequence of this generator for a given seed, and the plain remainder
    // adds nothing that varies between libraries, so a failure can be repeated.
    std::mt19937 dice(12);
    for (int turn = 0; turn < 800; ++turn) {
        Act(static_cast<int>(dice() % 100));
    }
    phone.reachability.isReachable = true;
    Restart(false);
    backend.AnswerWith(UPLOAD, 500, "", 0);
    Run(3);

    // More than 100 cones means more than 50 purchases, so the sums below are not equal merely
    // because little happened.
    EXPECT_GT(expected.cones, 100);
    // A lost record would leave the ledger away from the model in one direction and a repeated one
    // in the other. The client's own balances are then held to the same numbers.
    EXPECT_EQ(Ledger().bank["coin"], expected.coins);
    EXPECT_EQ(Ledger().inventory["cone"], expected.cones);
    EXPECT_EQ(Coins(), expected.coins);
    EXPECT_EQ(Cones(), expected.cones);
    EXPECT_EQ(Journal(phone.preferences.All()).size(), 1) << "only the counter is left";
}

} // namespace

} // namespace pw
