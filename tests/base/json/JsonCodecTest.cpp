/*
 * Checks the JSON codec in both directions, along with the ordered table that holds decoded
 * objects. Decoding answers a null value for malformed text, while encoding answers an empty
 * optional for numbers JSON cannot express. Exact texts fix the written form, and randomly damaged
 * samples check that whatever was decoded can be written and read again.
 */
#include "base/json/JsonCodec.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace pw {
namespace {

using JSON::JsonDecode;
using JSON::JsonEncode;

TEST(JsonCodec, DecodesEachKindOfValue) {
    // The kind of a number follows its text: -2147483647 is expected as an int, but -2147483648
    // and the twelve digits of 000000000007 as 64 bit integers. Text after the first complete
    // value is ignored, and the last of two equal keys wins.
    const std::pair<const char*, Json> cases[] = {
        {"999999999", 999999999},
        {"-2147483647", -2147483647},
        {"2147483648", std::int64_t{2147483648}},
        {"-2147483648", std::int64_t{-2147483648}},
        {"000000000007", std::int64_t{7}},
        {"1.5", 1.5f},
        {"2e3", 2000.0f},
        {"1.0E3", 1000.0f},
        {"1e-60", 0.0f},
        {" \t\r\ntrue and the rest", true},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u00e9\ud83d\uDE93 é")", "é🚓 é"},
        {R"([1, [], {}, null, false])", JsonList{1, JsonList(), JsonTable(), nullptr, false}},
        {R"({"a": 1, "b": 2, "a": 3})", JsonTable{{"a", 3}, {"b", 2}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(JsonDecode(text) == expected) << text;
    }
    // Given as bytes, the two bytes of é become one question mark each, whereas the same character
    // in text is kept.
    EXPECT_EQ(JsonDecode(std::vector<std::uint8_t>{'"', 'a', 0xC3, 0xA9, '"'}).Text(), "a??");
}

TEST(JsonCodec, MalformedTextIsNull) {
    // A fault anywhere voids the whole value, as in "[1,]". An exponent needs a lower-case e or a
    // decimal point: "1E3" is refused, though "1.0E3" is read.
    for (const char* text :
         {"", "1E3", "+1", "--1", "1e99", "99999999999999999999", "[1,]", "[,1]", "[1 2]", "[1", R"({"a" 1})",
          R"({"a":})", "{a:1}", R"({"a":1,})", R"("open)", R"("\x")", R"("\u12")", R"("\)", "[tru]"}) {
        EXPECT_TRUE(JsonDecode(text).IsNull()) << text;
    }
}

TEST(JsonCodec, NestingIsBounded) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_FALSE(JsonDecode(nested(JSON::MAX_DEPTH)).IsNull());
    // A million levels must be refused by the depth limit before recursion could exhaust the
    // stack.
    EXPECT_TRUE(JsonDecode(nested(1'000'000)).IsNull());
}

TEST(JsonCodec, EncodesInTheBackEndsForm) {
    const std::pair<Json, const char*> cases[] = {
        {0.1f, "0.100000001490116"},
        {5.0f, "5"},
        {std::int64_t{1700000000123}, "1700000000123"},
        {std::int64_t{1234567890123456789}, "1.23456789012346E+18"},
        {1e15, "1.0E+15"},
        {"é🚓/\"\n\x7f\xff", R"("\u00e9\ud83d\ude93/\"\n\u007f\ufffd")"},
        {"a run, \"quoted\"\tthen é and the rest", R"("a run, \"quoted\"\tthen \u00e9 and the rest")"},
        {JsonTable{{"z", JsonList{1, true}}, {"a", nullptr}}, R"({"z":[1, true], "a":null})"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JsonEncode(value), expected);
    }
    EXPECT_FALSE(JsonEncode(JsonList{1, std::numeric_limits<float>::infinity()}));
    std::string text = "[1, ";
    // A failed write must leave the text as it was, so that a caller can go on appending to it.
    EXPECT_FALSE(JSON::JsonEncodeTo(text, JsonTable{{"x", std::numeric_limits<double>::quiet_NaN()}}));
    EXPECT_EQ(text, "[1, ");
    EXPECT_TRUE(JSON::JsonEncodeTo(text, "2"));
    EXPECT_EQ(text, R"([1, "2")");
}

TEST(JsonCodec, WhateverDecodesCanBeWrittenAndReadAgain) {
    const std::string sample = R"({"a":[1, -2.5e3, "\u00e9\ud83d\ude93\n", {"b":null}], "c":true, "d":12345678901})";
    std::mt19937 random(1);
    // The fixed seed makes each run try the same texts. The first change puts in an arbitrary
    // byte, the second a byte of the sample, which may land on the same place.
    for (int round = 0; round < 5000; ++round) {
        std::string text = sample;
        text[random() % text.size()] = static_cast<char>(random());
        text[random() % text.size()] = sample[random() % sample.size()];
        const Json value = JsonDecode(text);
        EXPECT_EQ(JsonDecode(JsonEncode(value).value()).Table().size(), value.Table().size()) << text;
    }
}

TEST(JsonTable, ALargeTableKeepsItsOrderThroughChanges) {
    JsonTable table;
    for (int number = 99; number >= 0; --number) {
        table.Set(std::to_string(number), number);
    }
    // Setting an existing key keeps its place, so 98 comes first once 99 is gone. The removal
    // moves the other entries up, and the lookups below must still find them.
    table.Set("98", -1);
    EXPECT_TRUE(table.Remove("99"));
    EXPECT_FALSE(table.Contains("99"));
    EXPECT_EQ(table.begin()->key, "98");
    EXPECT_EQ(table["98"].Or(0), -1);
    EXPECT_EQ(table["7"].Or(0), 7);
}

} // namespace
} // namespace pw
