/*
 * Checks the cache of server documents: which copy of a document wins, when a request can be
 * answered without the server, and how the cache and unsent requests survive restarts, damaged
 * files and game updates. Documents come from the packaged asset, from answers and from files in
 * the data folder. A typical test downloads a parcel, tampers with files or preferences, launches
 * again and reads the label of parcel "a" to see which copy was loaded. The last test covers the
 * binary encoding on its own.
 */
#include "backend/BackendFixture.h"
#include "backend/cache/BinaryJson.h"
#include "backend/requests/GDPRServer.h"
#include "base/Files.h"
#include "base/encoding/Gzip.h"
#include "base/json/JsonCodec.h"

namespace pw {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Cache : BackendFixture {
    Cache() {
        // The packaged parcel has updated_on 1, the lowest stamp used for it, so that any download
        // replaces it.
        assets["Configs/veskar_cache.json"] = R"({"cached_objects": {
            "a": {"object_id": "a", "object_type": "parcel", "updated_on": 1, "label": "packaged"}}})";
    }

    static Request Search() {
        Request request = Parcels();
        request.hitCacheSearch = CacheSearchCriteria::Of<Parcel>();
        return request;
    }

    /// Downloads a newer copy of the parcel, and writes the cache.
    void Download(const std::string& label) {
        backend.SetDocuments(
            "parcels",
            fmt::format(R"([{{"object_id": "a", "object_type": "parcel", "updated_on": {}, "label": "{}"}}])", ++stamp,
                        label));
        // The stamp is raised before it is used, so the first download carries 2 and each later
        // one is newer than the copy held.
        Ask(Search());
        Run();
        Client().WriteOutCache(false);
    }

    std::string LabelAfterLaunch() {
        // The label is read with no Run() in between, so it shows what was loaded from disk or
        // from the package and not something just fetched.
        Launch();
        return Client().GetObjectFromCache<Parcel>("a")->label;
    }

    // A launch compares this stored version with its own to recognise an update, so the change has
    // to be in the preferences beforehand.
    void PretendLastRunWasVersion(const std::string& version) {
        phone.preferences.SetString("authGameEditionVersion", version);
        phone.preferences.Save();
    }

    // Builds an answer without any request. Its documents still go into the live cache, so several
    // of them can be set against each other.
    ResponseObjectHandler Take(std::string_view resources) {
        return {JSON::JsonDecode(resources).Table(), Client().GetServerCache()};
    }

    // Lays out a cache file: four bytes of uncompressed length in the machine's byte order, then
    // the gzip data. The length is a separate argument so that tests can state a wrong one.
    static std::string Frame(std::int32_t length, std::string_view image) {
        return std::string(reinterpret_cast<const char*>(&length), 4) + Gzip::Compress(image);
    }

    int stamp = 1;
};

TEST_F(Cache, ThePackagedCopyAnswersBeforeThereIsAPlayer) {
    Launch();
    Ask(Search(), 5000);
    EXPECT_THAT(TakeHeard(), ElementsAre("cache packaged"));
    // A player is created during this run, so requests could now be sent, but the packaged answer
    // has already settled this one.
    Run();
    EXPECT_THAT(backend.Calls("parcels"), IsEmpty());
}

TEST_F(Cache, EveryAnswerGivesTheNewestCopyOfADocument) {
    Launch();
    // Only "b" is usable: "c" has an unknown type and "d" is merely listed. That is why the counts
    // below are 3 ordered entries and 1 document.
    const auto first = Take(R"({"hits": {"b": {"object_type": "parcel", "updated_on": 5, "label": "old"},
                                         "c": {"object_type": "unheard_of"}}, "order": ["b", "c", "d"]})");
    // An equal updated_on does not replace the stored copy; 6 against 5 does. The earlier answer
    // then shows "new" too, because it looks in the cache first.
    Take(R"({"hits": {"b": {"object_type": "parcel", "updated_on": 5, "label": "same"}}, "order": ["b"]})");
    EXPECT_EQ(first.GetHit<Parcel>("b")->label, "old");
    Take(R"({"object_id": "b", "b": {"object_type": "parcel", "updated_on": 6, "label": "new"}})");
    EXPECT_EQ(first.GetHitFromIndex<Parcel>(0)->label, "new");
    EXPECT_EQ(std::pair(first.GetNumHits(), first.GetNumHitIDs()), std::pair(3, 1));
    for (const int index : {-1, 1, 2, 3}) {
        EXPECT_EQ(first.GetHitFromIndex(index), nullptr) << index;
    }

    // With the cache emptied, the answer falls back on the copy it arrived with, which still says
    // "old".
    Client().ClearCache();
    EXPECT_EQ(Client().GetObjectFromCache("b"), nullptr);
    EXPECT_EQ(first.GetHit<Parcel>("b")->label, "old");
}

TEST_F(Cache, AnswersByIdOnlyWithEveryDependencyAndBySearchInOrder) {
    Launch();
    auto answer =
        Take(R"({"hits": {"z": {"object_type": "parcel", "label": "last", "needs": ["a", "gone"], "deleted_on": 9}},
                           "order": ["z"]})");
    // Parcel "z" needs "a", which is packaged, and "gone", which is nowhere. The strict request
    // therefore hears nothing, while the lax one gets "last". The searches do not check
    // dependencies, and find "z" although it is marked deleted.
    Ask({.endpoint = "strict", .cacheObjectIDs = {"z"}});
    Ask({.endpoint = "lax", .cacheObjectIDs = {"z"}, .requireCacheDependencies = false});
    Ask(Search());
    Request filtered{.endpoint = "filtered", .hitCacheSearch = CacheSearchCriteria::Of<Parcel>()};
    filtered.hitCacheSearch->fieldData["label"] = "packaged";
    Ask(filtered);
    EXPECT_THAT(TakeHeard(), ElementsAre("cache last", "cache packaged last", "cache packaged"));

    const auto temporary = Client().CreateServerObject<Parcel>();
    answer.SearchCache(CacheSearchCriteria::Of<Parcel>(), {});
    EXPECT_THAT(answer.GetOrder(), ElementsAre(temporary->objectID, "a", "z"));
    // Searching keeps deleted documents; this separate step is what drops "z" because of its
    // deleted_on.
    answer.RemoveDeletedHits();
    EXPECT_THAT(answer.GetOrder(), ElementsAre(temporary->objectID, "a"));
}

TEST_F(Cache, ThePairOfFilesHoldsTheLastTwoWrites) {
    LaunchAndSignIn();
    Download("first");
    Download("second");
    EXPECT_EQ(LabelAfterLaunch(), "second");

    for (const char* expected : {"first", "second"}) {
        // The value 2 asks for the older file, for one launch only, and is then reset to -1. The
        // first round loads "first"; afterwards that file is broken, so the second round has to
        // fall back to the newer one.
        phone.preferences.SetInt("FILE_TO_LOAD", 2);
        phone.preferences.Save();
        EXPECT_EQ(LabelAfterLaunch(), expected);
        EXPECT_EQ(phone.preferences.GetInt("FILE_TO_LOAD"), -1);
        phone.dataFolder.Write("veskar_cache.dat.gz2", "broken");
    }
}

TEST_F(Cache, BadFilesFallBackAndCostNothingElse) {
    LaunchAndSignIn();
    Download("first");
    Download("second");
    const auto folder = phone.dataFolder.Path();
    const std::string latest = Files::Read(folder / "veskar_cache.dat.gz1").value();
    const std::string previous = Files::Read(folder / "veskar_cache.dat.gz2").value();
    // Without the length in front and uncompressed, this is the bare image from which the damaged
    // files below are built.
    const std::string image = Gzip::Decompress(latest.substr(4)).value();
    const auto size = static_cast<std::int32_t>(image.size());
    const auto stores = std::pair(phone.preferences.saved, phone.protectedStore.saved);

    // There are two degrees of damage. If the length or the gzip data is wrong, the previous file
    // is used. If the file unpacks but the image inside makes no sense, the packaged copy is used
    // and the second file is removed too. Zero bytes after a complete image do no harm.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"padded", Frame(size + 9, image + std::string(9, '\0')), "second"},
        {"empty", "", "first"},
        {"cut short", latest.substr(0, latest.size() / 2), "first"},
        {"absurd length", Frame(INT32_MAX, image), "first"},
        {"negative length", Frame(-1, image), "first"},
        {"not gzip", latest.substr(0, 4) + image, "first"},
        {"foreign image", Frame(5, "hello"), "packaged"},
        {"image cut short", Frame(size - 1, image.substr(0, size - 1)), "packaged"},
    };
    for (const auto& [name, bytes, expected] : cases) {
        // Both files are written anew for each case, since the one before may have removed the
        // second.
        phone.dataFolder.Write("veskar_cache.dat.gz1", bytes);
        phone.dataFolder.Write("veskar_cache.dat.gz2", previous);
        EXPECT_EQ(LabelAfterLaunch(), expected) << name;
        EXPECT_EQ(Files::Exists(folder / "veskar_cache.dat.gz2"), expected != std::string("packaged")) << name;
        EXPECT_EQ(std::pair(phone.preferences.saved, phone.protectedStore.saved), stores) << name;
    }

    // The last case has removed the second file, so with the first one unreadable only the package
    // is left.
    phone.dataFolder.Write("veskar_cache.dat.gz1", "unreadable");
    EXPECT_EQ(LabelAfterLaunch(), "packaged");
    // This name holds the bare image, with neither length nor compression; the .bz name below
    // holds the same framed form as the numbered files.
    phone.dataFolder.Write("veskar_cache.dat", image);
    EXPECT_EQ(LabelAfterLaunch(), "second");
    phone.dataFolder.Write("veskar_cache.dat.bz", previous);
    EXPECT_EQ(LabelAfterLaunch(), "first");
}

TEST_F(Cache, AFailedWriteIsReportedAndAThreadedOneArrives) {
    LaunchAndSignIn();
    const auto obstacle = phone.dataFolder.Path() / "veskar_cache.dat.gz1.new";
    // The cache is first written under a name ending in .new. A directory of that name makes the
    // write fail while the download itself stays in memory.
    std::filesystem::create_directory(obstacle);
    Download("late");
    EXPECT_THAT(phone.crashReporter.reports, ElementsAre("WriteOutSerializeCache"));
    EXPECT_THAT(phone.crashReporter.lines, ElementsAre(testing::EndsWith(", playerID: player-1")));

    std::filesystem::remove(obstacle);
    // Written on another thread this time. The launch that follows at once must still find the
    // complete file.
    Client().WriteOutCache(true);
    EXPECT_EQ(LabelAfterLaunch(), "late");
}

TEST_F(Cache, AnUpdateKeepsOnlyWhatThePlayerOwns) {
    LaunchAndSignIn();
    backend.SetDocuments("bank", R"([{"object_id": "mine", "object_type": "bank"}])");
    Ask({.endpoint = "bank", .cacheToDisk = true});
    Download("served");
    // With no installed version on record, the update has to fill it in from the version last run,
    // here 1.2.0.
    phone.preferences.DeleteKey("installed_on_version_key");
    PretendLastRunWasVersion("1.2.0");
    // The update drops the downloaded parcel in favour of the packaged one. The bank document
    // belongs to the player and must still be there one launch later.
    EXPECT_EQ(LabelAfterLaunch(), "packaged");
    EXPECT_TRUE(Client().IsNewVersion());
    EXPECT_EQ(phone.preferences.GetString("installed_on_version_key"), "1.2.0");

    Launch();
    EXPECT_FALSE(Client().IsNewVersion());
    EXPECT_NE(Client().GetObjectFromCache("mine"), nullptr);
}

TEST_F(Cache, AFrozenPlayersUpdateAppliesTheLaterDifferences) {
    LaunchAndSignIn();
    Download("served");
    // Versions are compared by number: 1.2.10 comes after 1.2.9, though as text it would sort
    // before it. The mixed line endings must not become part of a version.
    assets["Configs/Diffs/DiffVersions.txt"] = "1.2.9\n1.2.10\r\n1.3.0\n";
    assets["Configs/Diffs/1.2.9.json"] = R"({"cached_objects": {"old": {"object_type": "parcel"}}})";
    assets["Configs/Diffs/1.2.10.json"] = R"({"cached_objects": {"new": {"object_type": "parcel"}}})";
    assets["Configs/Diffs/1.3.0.json"] = R"({"cached_objects": {"a": {"needs": ["new"]}}})";
    // A frozen player cannot download again, so the old cache is kept and the differences later
    // than 1.2.9 are merged into it. Parcel "a" gains a need but keeps its label "served", and the
    // document from 1.2.9 itself is not added.
    phone.preferences.SetInt("freezeRequests", 1);
    PretendLastRunWasVersion("1.2.9");
    Launch();
    EXPECT_EQ(LabelAfterLaunch(), "served");
    EXPECT_THAT(Client().GetObjectFromCache<Parcel>("a")->needs, ElementsAre("new"));
    EXPECT_NE(Client().GetObjectFromCache("new"), nullptr);
    EXPECT_EQ(Client().GetObjectFromCache("old"), nullptr);
}

TEST_F(Cache, AConsentGivenOfflineIsDeliveredOnceAtTheNextStart) {
    LaunchAndSignIn();
    phone.reachability.isReachable = false;
    GDPRServer().UpdateGDPRAgreed("v2", true, 1234);
    // The pause is what writes the unsent consent to disk, and the next launch reads it from
    // there.
    Client().DoOnApplicationPause(true);

    phone.reachability.isReachable = true;
    Launch();
    // Stops at the moment when the answer is in but the entry has not left the queue. Pausing
    // right then must not save the finished request as still to be sent.
    RunUntil([&] {
        return Client().GetRequestQueue().Items().empty()
                   ? false
                   : Client().GetRequestQueue().Items()[0]->status == QueueStatus::FINISHED;
    });
    Client().DoOnApplicationPause(true);
    LaunchAndSignIn();
    ASSERT_THAT(backend.Calls("gdpr/consent"), SizeIs(1));
    EXPECT_EQ(
        backend.Calls("gdpr/consent")[0].args,
        R"({"limit":1000,"sort_by":"new","consent_list":[{"consent_id":"v2","status":"consented","device_time":1234}]})");
}

/// The pause saves the consent for the next start, and sends it; the quit comes with no pause after its answer.
TEST_F(Cache, WhatArrivesAfterThePauseIsNotSentAgainAfterAQuit) {
    const auto isFinished = [this] {
        const auto& items = Client().GetRequestQueue().Items();
        return !items.empty() && items[0]->status == QueueStatus::FINISHED;
    };
    // The answer may arrive after frames have stopped, while the entry is still queued, or after
    // the queue has been emptied. The first case lets the client finish without stepping the game,
    // so the quit itself has to take the answer into account.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"on the way out",
         [&] {
             http.WaitUntilIdle(std::chrono::minutes(1));
             http.Poll();
         }},
        {"in play, with the request still queued", [&] { RunUntil(isFinished); }},
        {"in play, with the queue emptied since", [&] { Run(); }},
    };
    for (const auto& [moment, deliver] : moments) {
        LaunchAndSignIn();
        const std::size_t before = backend.Calls("gdpr/consent").size();
        GDPRServer().UpdateGDPRAgreed("v2", false, 1234);
        Client().DoOnApplicationPause(true);
        deliver();
        // No further pause comes, so the quit has to remove the consent that the pause saved.
        // Otherwise the launch below would send it a second time.
        Client().DoOnApplicationQuit();
        LaunchAndSignIn();
        EXPECT_THAT(backend.Calls("gdpr/consent"), SizeIs(before + 1)) << moment;
    }
}

TEST(BinaryJson, KeepsKindsAndOrderAndRefusesEveryTruncation) {
    // Whole numbers, floats and 64-bit values that look equal have to come back as the kind they
    // were. The string needs its length given, one zero byte plus two for the accented letter, as
    // it would otherwise end at the zero.
    const Json value = JsonTable{{"z", JsonList{3, 3.0f, 0.1, std::int64_t{3}, INT64_MAX, nullptr, true}},
                                 {"a", std::string("\0é", 3)}};
    const std::string bytes = BinaryJson::Encode(value);
    EXPECT_EQ(BinaryJson::Decode(bytes), value);
    // "z" was put in before "a" and must come out first, so keys are not sorted.
    EXPECT_EQ(BinaryJson::Decode(bytes).Table().begin()->key, "z");
    // Cutting the bytes at any point gives null, never a partly filled value.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_TRUE(BinaryJson::Decode(bytes.substr(0, size)).IsNull()) << size;
    }
    EXPECT_TRUE(BinaryJson::Decode(std::string(1'000'000, '\x07')).IsNull());
}

} // namespace pw
