/*
 * Turns a tree of JSON values into bytes and back. PutValue writes the kind and hands the content
 * to the matching Put, which calls PutValue again for nested values; TakeValue mirrors this on the
 * way in. A failure while reading is remembered instead of thrown, so Decode needs to check it
 * only once, at the end.
 */
#include "backend/cache/BinaryJson.h"

#include "base/json/JsonCodec.h"

#include <bit>
#include <cstring>

namespace pw::BinaryJson {
namespace {

// Numbers are copied straight from and to memory, so the format is little-endian only if the
// machine is.
static_assert(std::endian::native == std::endian::little);

/// Room for the deepest document that can arrive as text, inside the cache's own tables.
constexpr int MAX_DEPTH = JSON::MAX_DEPTH + 8;

struct Writer {
    void Put(std::nullptr_t) {}

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Put(Number number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void Put(const std::string& text) {
        Put(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }

    void Put(const JsonList& list) {
        Put(static_cast<std::uint32_t>(list.size()));
        for (const Json& item : list) {
            PutValue(item);
        }
    }

    void Put(const JsonTable& table) {
        Put(static_cast<std::uint32_t>(table.size()));
        for (const auto& [key, value] : table) {
            Put(key);
            PutValue(value);
        }
    }

    void PutValue(const Json& value) {
        // The index comes from the order of the variant's alternatives and must agree with the
        // cases in TakeValue; reordering them would make saved files unreadable. The text "ab"
        // becomes 06, then 02 00 00 00, then 61 62.
        Put(static_cast<std::uint8_t>(value.Value().index()));
        std::visit([this](const auto& content) { Put(content); }, value.Value());
    }

    std::string bytes;
};

/// Once it has failed, it reads only zeros, which ends every loop.
struct Reader {
    std::string_view Take(std::size_t count) {
        // With 3 bytes left, a request for 4 fails and consumes nothing; from then on even a
        // request that would fit returns nothing.
        hasFailed |= count > rest.size();
        const std::string_view taken = hasFailed ? std::string_view() : rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    template <class Number>
    Number TakeNumber() {
        Number number{};
        if (const std::string_view bytes = Take(sizeof number); !hasFailed) {
            std::memcpy(&number, bytes.data(), sizeof number);
        }
        return number;
    }

    std::string TakeText() { return std::string(Take(TakeNumber<std::uint32_t>())); }

    JsonList TakeList(int depth) {
        JsonList list;
        // No room is reserved for the count, since a damaged one may claim billions; the loop
        // stops once the bytes run out.
        for (auto count = TakeNumber<std::uint32_t>(); count > 0 && !hasFailed; --count) {
            list.push_back(TakeValue(depth + 1));
        }
        return list;
    }

    JsonTable TakeTable(int depth) {
        JsonTable table;
        for (auto count = TakeNumber<std::uint32_t>(); count > 0 && !hasFailed; --count) {
            // The key is read in its own statement because the order in which arguments are
            // evaluated is not fixed, and the key's bytes come first.
            std::string key = TakeText();
            table.Set(std::move(key), TakeValue(depth + 1));
        }
        return table;
    }

    Json TakeValue(int depth) {
        // Past either limit the kind below reads as 0, so a null comes back and the recursion goes
        // no deeper.
        hasFailed |= depth > MAX_DEPTH || ++valueCount > MAX_VALUES;
        switch (TakeNumber<std::uint8_t>()) {
        case 0: return nullptr;
        case 1: return TakeNumber<std::uint8_t>() != 0;
        case 2: return TakeNumber<int>();
        case 3: return TakeNumber<std::int64_t>();
        case 4: return TakeNumber<float>();
        case 5: return TakeNumber<double>();
        case 6: return TakeText();
        case 7: return TakeList(depth);
        case 8: return TakeTable(depth);
        default: hasFailed = true; return nullptr;
        }
    }

    /// A null takes one byte here and far more in memory, so a file of zeros could otherwise exhaust it.
    static constexpr int MAX_VALUES = 2'000'000;

    std::string_view rest;
    int valueCount = 0;
    bool hasFailed = false;
};

} // namespace

std::string Encode(const Json& value) {
    Writer writer;
    writer.PutValue(value);
    return std::move(writer.bytes);
}

Json Decode(std::string_view bytes) {
    Reader reader{bytes};
    Json value = reader.TakeValue(0);
    return reader.hasFailed ? Json() : std::move(value);
}

} // namespace pw::BinaryJson
