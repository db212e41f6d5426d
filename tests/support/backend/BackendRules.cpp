/*
 * Plays the server's side of the protocol on JSON documents alone. Authenticate checks a payload
 * and yields its arguments, which Answer hands to Resources to pick a reply by method and path.
 * CreatePlayer stores the key against which that player's later requests are checked, so creation
 * has to come first unless a key is put into the map directly. Nothing here locks, although calls
 * share the maps and the stamp counter, so callers have to take turns.
 */
#include "support/backend/BackendRules.h"

#include <random>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace pw {
namespace {

// Refuses a request by throwing; the server's handler turns the text, such as "expected a locale",
// into the message of a 401.
void Demand(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error("expected " + what);
    }
}

// Builds the usual reply around one object. Both members start as null and become an object and an
// array on first use; a hit without an object_id throws.
BackendRules::Document WithHit(const BackendRules::Document& hit) {
    const std::string id = hit.at("object_id");
    BackendRules::Document resources;
    resources["hits"][id] = hit;
    resources["order"].push_back(id);
    return resources;
}

} // namespace

std::string BackendRules::Sign(const std::string& key, const std::string& text) {
    std::array<unsigned char, 32> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest.data(), nullptr);
    // Base64 turns 32 bytes into 11 groups of 4 characters, so 44, and EVP_EncodeBlock adds a
    // terminating zero. The result leaves out that last byte.
    std::array<unsigned char, 45> encoded{};
    EVP_EncodeBlock(encoded.data(), digest.data(), digest.size());
    return {encoded.begin(), encoded.end() - 1};
}

BackendRules::Document BackendRules::Authenticate(const Document& payload, const std::string& url,
                                                  bool createsPlayer) const {
    Demand(payload.at("install_id").get<std::string>().size() == 44, "an install id");
    Demand(payload.at("game_id") == "dunmarsh" && payload.at("game_edition_id") == "android", "this game");
    for (const char* key : {"game_edition_version", "auth_resource_variant", "utc_offset"}) {
        Demand(payload.contains(key), key);
    }
    // The signature covers this string exactly as it was sent. Checking a fresh dump of the parsed
    // form instead could fail over mere spacing.
    const std::string text = payload.at("request_data");
    const Document data = Document::parse(text);
    Demand(data.at("uri") == url, "the signed URL to be " + url);
    Demand(data.at("time").is_number_integer() && data.at("args").is_object(), "a time and arguments");
    if (createsPlayer) {
        Demand(!payload.contains("auth_player_id") && !payload.contains("request_data_hash"), "no identity yet");
    } else {
        // An unknown player makes the key lookup throw, which refuses the request just as a wrong
        // hash does.
        Demand(payload.at("request_data_hash") == Sign(keys.at(payload.at("auth_player_id")), text),
               "a valid signature");
    }
    return data.at("args");
}

BackendRules::Document BackendRules::Answer(const std::string& method, const std::string& path, const Document& payload,
                                            const Document& args) {
    const std::optional<Document> resources = Resources(method, path, payload, args);
    // An unanswered path becomes a 404 inside the envelope; the HTTP status is not decided here.
    Document envelope{{"status", {{"code", resources ? 200 : 404}, {"message", resources ? "OK" : "Not found"}}},
                      {"resources", resources.value_or(Document::object())}};
    if (!extraData.is_null()) {
        envelope["resources"]["extra_data"] = extraData;
    }
    if (time) {
        envelope["time"] = *time;
    }
    return envelope;
}

std::optional<BackendRules::Document> BackendRules::Resources(const std::string& method, const std::string& path,
                                                              const Document& payload, const Document& args) {
    const std::string id = payload.value("auth_player_id", "");
    if (method == "POST" && path == "users") {
        return CreatePlayer(payload);
    }
    // Compares with the caller's own id, so a request for another player's record falls through to
    // the cases below and ends as not found unless a test has set a document for that path.
    if (path == "users/" + id) {
        if (method == "PUT") {
            // Stamped writes the id and type over the client's fields, so an update can change
            // neither.
            players.at(id).update(Stamped(id, "player", args));
        }
        return PlayerResources(id);
    }
    if (method == "PUT" && path == "gdpr/consent") {
        consents[id] = Stamped("consent-" + id, "gdpr_consent_record", {{"consents", args.at("consent_list")}});
        return PlayerResources(id);
    }
    // Documents that a test has set come before the journal and the holdings, but cannot replace
    // the player and consent replies above.
    if (const auto served = resourcesByPath.find(path); served != resourcesByPath.end()) {
        return std::optional<Document>(served->second);
    }
    if (method == "POST" && path == "partial-online-data") {
        return ApplyJournal(id, args);
    }
    if (method == "GET" && (path == "bank" || path == "inventory")) {
        return WithHit(Holdings(id, path == "bank" ? "bank" : "base_inventory"));
    }
    return std::nullopt;
}

BackendRules::Document BackendRules::ApplyJournal(const std::string& id, const Document& args) {
    EconomyLedger& ledger = ledgers[id];
    for (const Document& record : args.at("queue")) {
        // Makes a resent journal harmless. With 2 applied, a queue of 1, 2 and 3 changes the
        // balance for 3 alone, and sending it again changes nothing. Indexes have to ascend, since
        // a 4 that comes after a 5 counts as a repeat.
        if (const int index = record.at("mutation_index"); index > ledger.applied) {
            const Document& change = record.at("parameters");
            // A currency or item that is new to the ledger starts from zero.
            std::int64_t& balance = record.at("object_type") == "bank" ? ledger.bank[change.at("currency_code")]
                                                                       : ledger.inventory[change.at("item_code")];
            balance += change.at("amount").get<int>();
            ledger.applied = index;
        }
    }
    Document resources =
        WithHit(Stamped("history-" + id, "mutation_history_data", {{"current_mutation_index", ledger.applied}}));
    for (const Document& type : args.at("returned_object_types")) {
        const Document holdings = Holdings(id, type);
        resources["helper_objects"][holdings.at("object_id").get<std::string>()] = holdings;
    }
    return resources;
}

// Treats each type but "bank" as the inventory. A player without a ledger gets an empty one, and
// so empty balances.
BackendRules::Document BackendRules::Holdings(const std::string& id, const std::string& type) {
    const EconomyLedger& ledger = ledgers[id];
    return Stamped(type + '-' + id, type, {{"balances", type == "bank" ? ledger.bank : ledger.inventory}});
}

BackendRules::Document BackendRules::CreatePlayer(const Document& payload) {
    // A chosen id serves one creation and is then cleared. Otherwise the number follows the count,
    // so two known players make the next one player-3.
    const std::string id =
        nextPlayerId.empty() ? "player-" + std::to_string(players.size() + 1) : std::exchange(nextPlayerId, "");
    Demand(payload.at("locale").is_string(), "a locale");
    players[id] = Stamped(id, "player", {{"country", "GB"}, {"vendor_id", payload.at("vendor_id")}});
    keys[id] = "key-" + std::to_string(std::random_device()());
    Document resources = PlayerResources(id);
    // Added here and not in PlayerResources, so later replies about the player do not repeat the
    // key.
    resources["creation_key"] = keys[id];
    return resources;
}

BackendRules::Document BackendRules::PlayerResources(const std::string& id) const {
    Document resources = WithHit(players.at(id));
    if (consents.contains(id)) {
        resources["helper_objects"]["consent-" + id] = consents.at(id);
    }
    return resources;
}

// Works on its own copy of the fields and raises the counter before using it, so the first stamp
// ends in 001 and no two are equal.
BackendRules::Document BackendRules::Stamped(const std::string& id, const std::string& type, Document fields) {
    fields["object_id"] = id;
    fields["object_type"] = type;
    fields["updated_on"] = ++lastStamp;
    return fields;
}

} // namespace pw
