/*
 * Checks the text helpers without an engine: printf-like formatting, splitting, number parsing and
 * replacing. Most cases are tables or single calls on odd input, which must give a defined result
 * and not an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>

#include "framework/text/Format.h"
#include "framework/text/Split.h"

namespace {

using namespace qelvar;
using testing::ElementsAre;

TEST(FormatText, FillsPlaceholdersAsPrintfDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"%d %s %f", "-7 cat 2.718000"},
        {"%3$.2f %2$s %1$d%1$d", "2.72 cat -7-7"},
        {"%04d|%5s|%06.1f", "-007|  cat|0002.7"},
        {"%-4d|%-4s|%.f", "-7  |cat |3"},
        {"%d%% %%d", "-7% %d"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(formatText(format, -7, "cat", 2.718), text);

    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(formatText("%s %d", std::string("%d"), int64_t{1} << 40), "%d 1099511627776");
    // A sign, 309 digits, the point and 99 decimals make 410.
    EXPECT_EQ(formatText("%.99f", -DBL_MAX).size(), 410u);
}

TEST(FormatText, LeavesAnythingElseAsItIsWritten) {
    for (const char* format : {"%n %x %p %ld %*d", "100% done", "50%", "%s", "%f", "%2$d", "%0$d", "%1$",
                               "%.2d", "%999999999d", "%99999999999999999999$d"}) {
        // The only argument is 7, so a wrong type, a missing argument or an unsupported form
        // leaves the placeholder standing.
        EXPECT_EQ(formatText(format, 7), format);
    }
    EXPECT_EQ(formatText("%s %d %d", 1, 2), "%s 2 %d") << "a wrong argument is used up";
}

TEST(FormatText, TheShortFormIsCutBetweenCharacters) {
    // The short form holds 127 bytes: 126 and the "1" fit, the "2" does not. The two bytes of é
    // would need 128, so it is dropped whole.
    const std::string start(126, 'x');
    EXPECT_EQ(qelvar::to_string("%s%d", start, 12), start + "1");
    EXPECT_EQ(qelvar::to_string("%sé", start), start);
}

TEST(Split, KeepsEmptyFieldsExceptAtTheEnd) {
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split(",", ','), ElementsAre(""));
    EXPECT_THAT(split("", ','), ElementsAre());
}

TEST(Split, AFieldCountsAsTheNumberThatItStartsWith) {
    std::vector<int> integers{9};
    // Results are appended after the 9. A field without a leading number, or with one too large,
    // gives 0.
    parseInts(" 1;+2;-3.9;x;;99999999999", ';', integers);
    EXPECT_THAT(integers, ElementsAre(9, 1, 2, -3, 0, 0, 0));

    std::vector<float> floats;
    parseFloats(".5, -2e1px,nan,1e99", floats);
    EXPECT_THAT(floats, ElementsAre(0.5f, -20, 0, 0));
}

TEST(ReplaceAll, NeverSearchesWhatItPutIn) {
    std::string text = "aa";
    replaceAll(text, "a", "aa");
    // An empty search text changes nothing.
    replaceAll(text, "", "b");
    EXPECT_EQ(text, "aaaa");
}

}  // namespace
