/*
 * Pins the encoding helpers to exact results: known digests and signatures, Base64 and gzip by
 * round trip, escaped URL text, and the shape of a new GUID. Both decoders answer std::nullopt for
 * input they refuse, which keeps a refusal distinct from an empty result.
 */
#include "base/encoding/Base64.h"
#include "base/encoding/Guid.h"
#include "base/encoding/Gzip.h"
#include "base/encoding/Hashes.h"
#include "base/encoding/Url.h"

#include <gmock/gmock.h>

namespace pw {

TEST(Hashes, MatchKnownVectors) {
    EXPECT_EQ(Hashes::ToHex(Hashes::Md5("")), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Hashes::ToHex(Hashes::HmacSha256({}, {})),
              "B613679A0814D9EC772F95D778C35FC5FF1697C493715653C6C712144292C5AD");
    // The signature covers exact bytes, so the spaces after the commas and the order of the keys
    // count.
    const std::string_view request = R"({"args":{"limit":1000, "sort_by":"new"}, "time":1700000000000, )"
                                     R"("uri":"https://live.example.test:743/games-settings"})";
    EXPECT_EQ(Base64::Encode(Hashes::HmacSha256("test-key-1", request)),
              "u83YMO5cYZb6JMKLS4YRq4XzeWDSxJ5J12m+mqBClf4=");
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesOtherText) {
    // Lengths 0 to 3 need no padding, two signs, one sign and none again.
    for (const std::string& bytes :
         {std::string(), std::string(1, '\0'), std::string("\xff\0", 2), std::string("abc")}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64::Decode("YW\r\nJj"), "abc");
    for (const char* text : {"YWJ", "Y===", "YQ=a", "YQ==YQ==", "YW*j"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

TEST(Gzip, RefusesDamagedAndOversizedStreams) {
    const std::string text(100'000, 'x');
    const std::string stream = Gzip::Compress(text);
    EXPECT_EQ(Gzip::Decompress(stream, text.size()), text);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    // The limit is inclusive: 100,000 bytes pass under a limit of 100,000 and are refused under
    // 99,999.
    EXPECT_EQ(Gzip::Decompress(stream, text.size() - 1), std::nullopt);
    EXPECT_EQ(Gzip::Decompress(stream.substr(0, stream.size() - 1)), std::nullopt);
    EXPECT_EQ(Gzip::Decompress("plain text"), std::nullopt);
}

TEST(Url, EscapesAllThatCouldChangeALink) {
    // The é is escaped byte by byte, as its two UTF-8 bytes C3 and A9.
    EXPECT_EQ(Url::Escape("a b/../?&é"), "a%20b%2F..%2F%3F%26%C3%A9");
    EXPECT_EQ(Url::EscapeForm("a b+c"), "a+b%2Bc");
}

TEST(Guid, HasTheStandardForm) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace pw
