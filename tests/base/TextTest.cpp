/*
 * Checks number patterns, placeholder filling and string helpers through exact output, mostly at
 * the edges: rounding, lost signs, missing arguments, empty pieces and characters beyond ASCII.
 */
#include "base/text/Format.h"
#include "base/text/Strings.h"

#include <gmock/gmock.h>

namespace pw {

TEST(Format, PaintsNumbersByPattern) {
    // Halves round away from zero (2.5 to 3), rounding can add a group (999.5 to 1,000), and a
    // value that rounds to zero drops its minus sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0, "#,##0", "0"},
        {-1234567, "#,##0", "-1,234,567"},
        {999.5f, "#,##0", "1,000"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
        {7, "00", "07"},
        {7, "D3", "007"},
        {2.5, "0", "3"},
        {-0.2, "0", "0"},
        {0.125f, "F2", "0.13"},
        {1.5f, "$0.0#s", "$1.5s"},
        {0.05, "0.00", "0.05"},
        {0.1f, "", "0.1"},
        {3.0f, "", "3"},
        {12, "-KEY-", "12"},
    };
    for (const auto& [number, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), expected) << pattern;
    }
}

TEST(Format, FillsPlaceholdersAndLeavesBrokenOnesAlone) {
    EXPECT_EQ(FormatText("{1} owes ${0:#,##0}, {1}", 2500, "Sam"), "Sam owes $2,500, Sam");
    // Filled-in text is not scanned again, so an argument of "{0}" stays as it is.
    EXPECT_EQ(FormatText("{{{0}}}", "{0}"), "{{0}}");
    EXPECT_EQ(FormatText("{1} {x} {} {0", 5), "{1} {x} {} {0");
}

TEST(Strings, HandleEmptyPiecesAndWideCharacters) {
    EXPECT_THAT(Strings::Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    EXPECT_EQ(Strings::Trim(" \t "), "");
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::ToUpper("café_z"), "CAFé_Z");
    EXPECT_EQ(Strings::ToAscii("é€🚓!"), "????"
                                         "!");
}

} // namespace pw
