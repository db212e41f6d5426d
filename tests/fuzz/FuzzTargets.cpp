/*
 * Hands arbitrary bytes to one reader of outside data at a time and checks what comes out. A
 * target that returns has handled its input, and a refusal counts as handled; a broken promise
 * leaves as an exception thrown through Require. Targets that map documents catch MappingError,
 * because a document of the wrong shape is an ordinary refusal. The worlds and clients are built
 * anew in each call, so one input cannot colour the next, while the video target keeps its folder
 * and decoder library for the whole process. FuzzTargets() hands the functions out by name to the
 * fuzzer and to the replay test.
 */
#include "fuzz/FuzzTargets.h"
#include "ads/crosspromotion/CrossPromotionCache.h"
#include "ads/xpromo/XPromoManager.h"

#include "backend/BackendServices.h"
#include "backend/Server.h"
#include "backend/cache/BinaryJson.h"
#include "backend/economy/MarketManager.h"
#include "backend/economy/products/ProductExtensions.h"
#include "backend/queue/Envelope.h"
#include "backend/settings/GameSettingsInterface.h"
#include "backend/settings/GameSettingsManager.h"
#include "base/json/JsonCodec.h"
#include "core/CoreServices.h"
#include "core/Ruzevore.h"
#include "desktop/storage/StoreFile.h"
#include "desktop/video/FfmpegVideos.h"
#include "desktop/video/module/ModuleEntry.h"
#include "engine/render/Texture.h"
#include "game/common/levels/ProjectServerInterface.h"
#include "game/common/save/GameBuckets.h"
#include "game/common/save/ProjectSaveDataInterface.h"
#include "serverobjects/MappingError.h"
#include "settings/GameSettings.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

// Throws instead of using a test macro, so the same check works under the fuzzer and under
// EXPECT_NO_THROW. A std::logic_error passes through the MappingError handlers below, so a broken
// promise cannot be mistaken for a refusal.
void Require(bool promise, const std::string& broken) {
    if (!promise) {
        throw std::logic_error(broken);
    }
}

/// Errors are for faults of the program, so no outside data may cause one.
void RequireNoErrors(ErrorWatch& watch) {
    // The first error taken ends the run with its own text as the message; later ones are not
    // shown.
    for (const std::string& error : watch.TakeErrors()) {
        Require(false, error);
    }
}

/// A back-end client whose cache starts with nothing but what the data folder holds.
struct Client {
    Client() {
        // An empty object replaces the packaged cache before the server is initialised, so the
        // documents met later come from the input and not from the shipped file.
        world.WriteAsset("Configs/veskar_cache.json", "{}");
        server.Initialise(world.Add<ProjectServerInterface>());
    }

    void WriteCacheAndReadItAgain() {
        // Drops the warnings that the input itself has caused. Reading damaged input may warn, but
        // reading back the cache's own output may not, so only warnings from here on count.
        world.TakeWarnings();
        server.GetServerCache().WriteOutSerializeCache(false);
        server.GetServerCache().LoadCache();
        Require(world.TakeWarnings().empty(), "the cache cannot read what it wrote");
        // Errors are not dropped at the start as warnings are, so this also reports those recorded
        // while the input was first read.
        RequireNoErrors(world);
    }

    // Declared before the server, so it is built first and destroyed last; the server is
    // initialised with a component that lives in this world.
    TestWorld world;
    Server server;
};

void FuzzJson(std::string_view bytes) {
    // Bytes that are not JSON give null, which then has to survive the same round trips as any
    // other value.
    const Json value = JSON::JsonDecode(bytes);
    Require(BinaryJson::Decode(BinaryJson::Encode(value)) == value, "the binary form is not exact");
    // A value may have no text form, and then there is nothing further to check.
    if (const std::optional<std::string> text = JSON::JsonEncode(value)) {
        Require(std::ranges::all_of(*text, isascii), "the text is not ASCII");
        // Compares only whether both are null. The text form may therefore lose detail, while the
        // binary form above has to give back an equal value.
        Require(JSON::JsonDecode(*text).IsNull() == value.IsNull(), "the codec cannot read what it wrote");
    }
}

/// The bytes serve as the whole body, and as the text inside a sound one.
void FuzzAnswer(std::string_view bytes) {
    // The result is dropped: whatever the body holds, opening it just must not throw.
    Envelope::Open(bytes, 200, "OK");
    // Encoding escapes the bytes, so the outer body is well formed and the input reaches the
    // reader of the inner text. The input {"a":1} becomes {"response":"{\"a\":1}"}.
    const Envelope envelope = Envelope::Open(JSON::JsonEncode(JsonTable{{"response", bytes}}).value(), 200, "OK");
    if (envelope.error) {
        return;
    }
    Client client;
    if (envelope.time) {
        client.server.SetServerTime(*envelope.time);
    }
    QueueItem item;
    // Asks for the documents to be kept on disk, so that the write and second read below have
    // something to work on.
    item.request.cacheToDisk = true;
    try {
        client.server.GetServerCache().CreateObjectHandler(envelope.resources, item);
    } catch (const MappingError&) {
        return;
    }
    client.WriteCacheAndReadItAgain();
}

void FuzzSettings(std::string_view bytes) {
    ErrorWatch watch;
    GameSettings settings;
    try {
        // Only this first parse may refuse the input. The second one, outside the try, reads what
        // GenerateHashTable produced, so a MappingError there escapes and fails the target.
        settings.ParseResponse(JSON::JsonDecode(bytes).Table());
    } catch (const MappingError&) {
        return;
    }
    GameSettings cached;
    cached.ParseResponse(settings.GenerateHashTable());
    // Merges the settings with their own copy. No values are compared; the call only has to finish
    // without recording an error.
    settings.FallBackOn(cached);
    RequireNoErrors(watch);
}

/// The bytes serve as each kind of cache file, and as the content of an image when they are JSON.
void FuzzCache(std::string_view bytes) {
    Client client;
    const Json content = JSON::JsonDecode(bytes);
    const TempFolder& folder = client.world.Phone().dataFolder;
    // The files go in after the client is built, because its world owns the data folder, and
    // before LoadCache, which reads them.
    folder.Write(CacheFiles::SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP, bytes);
    // Random bytes would seldom get past the binary format. When the input is JSON it is encoded
    // properly first, so the reader reaches the documents inside; otherwise the raw bytes test the
    // format itself.
    folder.Write(CacheFiles::SAVE_CACHE_SERIALIZED, content.IsNull() ? bytes : BinaryJson::Encode(content));
    folder.Write(CacheFiles::SAVE_FILE, bytes);
    client.server.GetServerCache().LoadCache();
    client.WriteCacheAndReadItAgain();
}

void FuzzPreferences(std::string_view bytes) {
    ErrorWatch watch;
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("preferences.json", bytes);
    StoreFile store(file);
    // Whatever the file held, the store has to stay usable: it must accept a new value and save
    // it.
    store.SetString("saved", "by this run");
    Require(store.Save(), "the store cannot be saved");
    watch.TakeWarnings();
    // The order matters: the new StoreFile reads the file on the left of &&, and only then are its
    // warnings taken. Swapped, the check would look at warnings before there could be any.
    Require(StoreFile(file).HasKey("saved") && watch.TakeWarnings().empty(), "the store cannot read what it wrote");
    RequireNoErrors(watch);
}

void FuzzBucket(std::string_view bytes) {
    using Bucket = BucketGameplay;
    TestWorld world;
    // Stored before the save data is initialised, so the bytes are what the manager finds from an
    // earlier run.
    world.Phone().preferences.SetString(Bucket::BUCKET_KEY, bytes);
    const Ref<ProjectSaveDataInterface> buckets = world.Add<ProjectSaveDataInterface>();
    SaveDataManager saves;
    saves.Initialise(buckets);
    // Each key is read as five types, so a stored value meets readers it does not fit. The results
    // are dropped; a mismatch must neither throw nor record an error.
    for (const std::string_view key : {Bucket::DAY_OF_WEEK, Bucket::TOOLS_UNLOCKED, Bucket::UNLOCKED_THEMES}) {
        saves.GetInt(key, "", 0);
        saves.GetLong(key, "", 0);
        saves.GetFloat(key, "", 0);
        saves.GetList<int>(key, "");
        saves.GetDictionary<std::string, float>(key, "");
    }
    saves.SetInt(Bucket::PEDAL_FTUE, "", 7);
    saves.Save();

    // A second manager on the same interface plays the next start of the game. The default is 0,
    // so a lost value reads as 0 and not as the 7 that was saved.
    SaveDataManager nextRun;
    nextRun.Initialise(buckets);
    Require(nextRun.GetInt(Bucket::PEDAL_FTUE, "", 0) == 7, "a saved value is lost");
    RequireNoErrors(world);
}

/// The player's economy, offline, with the bytes as the documents in its cache and as a record in its journal.
void FuzzEconomy(std::string_view bytes) {
    const Envelope envelope = Envelope::Open(JSON::JsonEncode(JsonTable{{"response", bytes}}).value(), 200, "OK");
    TestWorld world;
    world.Phone().reachability.isReachable = false;
    KeyValueStore& journal = world.Phone().preferences;
    // The index says 3, but only the record numbered 1 is written here, so the journal is read
    // with gaps around the input. Both entries have to be there before the services start.
    journal.SetInt(MutationHistoryManager::MUTATION_INDEX, 3);
    journal.SetString(fmt::format("{}1", MutationHistoryManager::TRANSACTION), bytes);
    world.WriteAsset("Configs/veskar_cache.json", "{}");
    const Ref<SceneObject> boot = world.Build(R"({"ServerInterface": {},
        "GameSettingsInterface": {"gameSettingsScriptable": "Configs/GameSettings"},
        "CoreUIInterface": {"canvas": "Canvas"}, "children": [{"name": "Canvas", "Canvas": {}, "BrelvoCanvas": {"canvas": "."}}]})");
    // The objects from here on are destroyed in reverse order, so the managers go before the
    // services, and the services before the core and the world.
    CoreServices core(CoreServices::Setup{.ui = boot->GetComponent<CoreUI::IDelegate>()});
    BackendServices services(boot->GetComponent<ServerInterface>());
    GameSettingsManager settings;
    settings.Initialise(boot->GetComponent<GameSettingsInterface>());
    Ruzevore::InitialiseGameSettingsRuzevore(settings);
    // Unlike in FuzzAnswer, a refused answer does not end the run: the market then has to work
    // with whatever the cache holds.
    if (!envelope.error) {
        QueueItem item;
        item.request.cacheToDisk = true;
        try {
            services.GetServer().GetServerCache().CreateObjectHandler(envelope.resources, item);
        } catch (const MappingError&) {
        }
    }

    MarketManager market;
    Ruzevore::InitialiseMarketRuzevore(market);
    market.Initialise(nullptr);
    // Lets three frames pass so that work left for a later frame is done before the market is
    // questioned. The same wait after the transactions lets late errors show up before the last
    // check.
    world.Step(3);
    for (const std::shared_ptr<Product>& product : market.GetAllShopProducts("gear", true)) {
        for (const std::string& code : ProductExtensions::GetInventoryItemCodes(*product)) {
            // The products may come from the input, so a code can name an item that does not
            // exist. The result is passed on as it is, and the calls below have to bear it.
            const auto item = market.GetInventoryItemWithCode(code);
            market.DoInventoryTransaction(item, 1);
            market.GetPlayerInventoryQuantityOfInventoryItem(item);
        }
        market.CanAffordProduct(product);
    }
    for (const auto& item : market.GetInventoryItemsByCategory("road")) {
        market.GetInventoryItemRarietyWithID(item->itemRarityID);
        market.GetInventoryItemGroupWithGroupID(item->groupId);
    }
    market.GetInventoryItemsByRarity("rare");
    for (const std::string code : {"coin", "gem"}) {
        // Spends one coin or gem whether or not the player has any. From a balance of 0 the
        // spending must not lead to -1.
        market.DoCurrencyTransaction(code, -1, "fuzz");
        Require(market.GetBalanceForCurrency(code) >= 0, "a negative balance");
    }
    world.Step(3);
    RequireNoErrors(world);
}

/// The list of downloaded cross-promotion videos, as its file holds it.
void FuzzCrossPromotionList(std::string_view bytes) {
    if (const auto list = CrossPromotionListFile::Decode(bytes)) {
        Require(list->size() <= CrossPromotionListFile::MAX_ENTRIES, "too many entries");
        // Requires the same bytes back, so a list has a single accepted form. If Decode let stray
        // bytes after the last entry pass, Encode would not write them and this would fail.
        Require(CrossPromotionListFile::Encode(*list) == bytes, "the list does not read back as it was");
    }
}

/// The back-end's answer of house-advert campaigns, taken in and chosen from.
void FuzzCampaigns(std::string_view bytes) {
    const Envelope envelope = Envelope::Open(JSON::JsonEncode(JsonTable{{"response", bytes}}).value(), 200, "OK");
    TestWorld world;
    world.Phone().reachability.isReachable = false;
    world.WriteAsset("Configs/veskar_cache.json", "{}");
    const Ref<SceneObject> boot = world.Build(R"({"ServerInterface": {},
        "GameSettingsInterface": {"gameSettingsScriptable": "Configs/GameSettings"},
        "CoreUIInterface": {"canvas": "Canvas"}, "children": [{"name": "Canvas", "Canvas": {}, "BrelvoCanvas": {"canvas": "."}}]})");
    CoreServices core(CoreServices::Setup{.ui = boot->GetComponent<CoreUI::IDelegate>()});
    // Comes before the services are built and before any answer is mapped, so the campaign
    // documents are known by then.
    XPromoManager::RegisterDocuments();
    BackendServices services(boot->GetComponent<ServerInterface>());
    GameSettingsManager settings;
    settings.Initialise(boot->GetComponent<GameSettingsInterface>());
    Ruzevore::InitialiseGameSettingsRuzevore(settings);
    XPromoManager house(services);
    if (!envelope.error) {
        try {
            const auto answer =
                services.GetServer().GetServerCache().CreateObjectHandler(envelope.resources, QueueItem());
            // Creating the objects can succeed without giving an answer, and then the manager has
            // nothing to take in.
            if (answer) {
                house.GetXPromoFromServerSuccess(*answer);
            }
        } catch (const MappingError&) {
        }
    }
    world.Step(3);
    for (const auto type : {XPromoManager::AdType::INTERSTITIAL, XPromoManager::AdType::REWARD}) {
        house.CanDisplayAd(type, 0.01f);
        // Ready implies cached, but not the other way round: an advert may have its media and
        // still not be ready.
        Require(!house.IsAdReady(type) || house.IsAdCached(type), "an advert is ready without its media");
    }
    house.GenerateHashTable();
    RequireNoErrors(world);
}

void FuzzImage(std::string_view bytes) {
    // No texture is a valid refusal; only a picture that was accepted has to have pixels.
    if (const std::shared_ptr<Texture> texture = Texture::Decode(bytes)) {
        Require(!texture->Pixels().empty(), "the picture has no pixels");
    }
}

/// The bytes as a video file of the cache folder, decoded to its end with its sound, and from the start again.
void FuzzVideo(std::string_view bytes) {
    // Kept between calls, so each input replaces the same video.mp4 in one folder. The folder
    // comes first because the decoder library is built on its path, and it is therefore also
    // destroyed last.
    static const TempFolder s_cache;
    static FfmpegVideos s_videos(s_cache.Path());
    const VideoDecoders::Opened opened = s_videos.Open(s_cache.Write("video.mp4", bytes).string());
    Require(opened.decoder || !opened.error.empty(), "a video is refused without a reason");
    if (!opened.decoder) {
        return;
    }
    const VideoDecoder::Description& description = opened.decoder->Describe();
    // The width is widened to 64 bits before the multiplication. 65536 by 65536 gives 4294967296,
    // which does not fit in 32 bits and could otherwise slip under the limit.
    Require(description.width > 0 && description.height > 0 &&
                std::int64_t{description.width} * description.height <= video::MOST_PIXELS,
            "a video has pictures of a size that should have been refused");
    constexpr int SIDE = 16;
    // The pictures are scaled into 16 * 16 * 4 = 1024 bytes, so the cost of the buffer does not
    // depend on the size the file claims.
    std::vector<std::uint8_t> picture(SIDE * SIDE * 4);
    constexpr int MOST_PICTURES = 2000;
    // Next does the work in the condition. The limit ends the loop for a small file that keeps
    // yielding pictures.
    for (int count = 0; count < MOST_PICTURES && opened.decoder->Next(picture, SIDE, SIDE); ++count) {
    }
    const std::vector<std::int16_t> sound = opened.decoder->DecodeSound();
    Require(description.channelCount > 0 || sound.empty(), "a video without a sound track has sound");
    // Rewinding may be refused. When it works, one more picture is asked for, since decoding again
    // after the end is a state the loop above does not reach.
    if (opened.decoder->Rewind()) {
        opened.decoder->Next(picture, SIDE, SIDE);
    }
}

} // namespace

const std::map<std::string_view, FuzzTarget>& FuzzTargets() {
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // replay test walks this map and opens a folder for each name, so a new entry needs its folder
    // too.
    static const std::map<std::string_view, FuzzTarget> TARGETS{
        {"json", FuzzJson},
        {"answer", FuzzAnswer},
        {"settings", FuzzSettings},
        {"cache", FuzzCache},
        {"bucket", FuzzBucket},
        {"image", FuzzImage},
        {"preferences", FuzzPreferences},
        {"economy", FuzzEconomy},
        {"crosspromotionlist", FuzzCrossPromotionList},
        {"campaigns", FuzzCampaigns},
        {"video", FuzzVideo},
    };
    return TARGETS;
}

} // namespace pw
