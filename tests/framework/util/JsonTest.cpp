/*
 * Exercises the reading and writing of JSON and MessagePack, first at the level of whole documents
 * and then of single values. The parsers report failure by returning a null value, so a caller
 * cannot tell a broken document from a literal null except through the log. The document tests use
 * the engine fixture because they need its asset folder and its log, where takeErrors hands over
 * the collected lines and empties the list. The reader tests need neither: they feed values
 * straight to valueOf, opt, member, listOf and their kin, which answer bad input with an empty
 * optional, a fallback or a shortened list.
 */
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

#include "framework/util/Json.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Zips.h"

namespace {

using namespace engine;
using namespace qelvar;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using JsonTest = tests::EngineTest;

// A valid "null" and a failed parse both give null; the log line is what sets them apart. The
// quiet variant fails without that line, which is why the log must still be empty after the first
// three calls.
TEST_F(JsonTest, ATextThatIsNotOneValueGivesNullAndOneLogLine) {
    EXPECT_EQ(parseJson("[]"), Json::array());
    EXPECT_TRUE(parseJson("null").is_null());
    EXPECT_TRUE(parseJsonQuietly("{").is_null());
    EXPECT_THAT(log.takeErrors(), IsEmpty());

    // "1 2" holds two values, "1e999" is too large for a double, and "%s%n" shows that the
    // rejected text reaches the log as data and is not interpreted as a format string.
    for (const std::string text : {"", "{", "1 2", "1e999", "%s%n"}) {
        EXPECT_TRUE(parseJson(text).is_null());
        EXPECT_THAT(log.takeErrors(), ElementsAre("Invalid json: " + text));
    }
}

TEST_F(JsonTest, HostileDocumentsGiveNull) {
    // A million levels are enough to exhaust the stack of code that calls itself once per level,
    // so both parsers have to refuse or handle the depth without such recursion.
    constexpr size_t kDeep = 1'000'000;
    EXPECT_TRUE(parseJsonQuietly(std::string(kDeep, '[') + std::string(kDeep, ']')).is_null());

    // The huge cases announce a length far beyond the bytes that follow, so memory must not be
    // reserved on the strength of the announced length. Cases written as plain literals become
    // strings through a const char*, which stops at the first zero byte; a new case that contains
    // one needs an explicit length.
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"deep arrays", std::string(kDeep, '\x91') + '\x01'},
        {"a huge array", "\xDD\xFF\xFF\xFF\xFF\x01"},
        {"a huge map", "\xDF\xFF\xFF\xFF\xFF"},
        {"a huge text", "\xDB\xFF\xFF\xFF\xFFx"},
        {"huge bytes", "\xC6\xFF\xFF\xFF\xFFx"},
        {"a key that is no text", "\x81\x01\x01"},
        {"two values", "\x01\x01"},
    };
    for (const auto& [what, bytes] : cases) EXPECT_TRUE(parseMsgPack(asBytes(bytes)).is_null()) << what;
}

TEST_F(JsonTest, WhatIsWrittenReadsBackEvenWithBytesThatAreNotUtf8) {
    // The name ends in a byte that is not valid UTF-8. The 500 rows lie side by side, not inside
    // each other, so a guard against deep nesting must count open levels and not the arrays met so
    // far.
    const Json record{{"at", Vec2(1.5f, -2)}, {"name", "a\xFF"}, {"rows", std::vector(500, std::vector{1})}};
    writeAsset("record.dat", toMsgPack(record));
    EXPECT_EQ(parseMsgPackFile("record.dat"), record);
    EXPECT_TRUE(parseMsgPackFile("missing.dat").is_null());

    EXPECT_EQ(toJsonText(record["at"]), "[1.5,-2.0]");
    // MessagePack keeps the odd byte, but JSON text must be valid Unicode, so toJsonText writes
    // U+FFFD in its place. The trip through text therefore loses that byte, unlike the trip
    // through the file above.
    EXPECT_EQ(opt(parseJson(toJsonText(record)), "name", ""), "a\uFFFD");
}

TEST_F(JsonTest, AnEntryOfAZipSaysWhyItCannotBeUsed) {
    // The "bad" entry is the "good" one without its last byte, so it announces two elements and
    // holds one.
    tests::writeZip(config.assetFolder + "pack.zip", {{"good", "\x92\x01\x02"}, {"bad", "\x92\x01"}});
    EXPECT_EQ(loadMsgpackInZip("pack.zip", "good"), Json({1, 2}));
    EXPECT_TRUE(loadMsgpackInZip("pack.zip", "bad").is_null());
    EXPECT_TRUE(loadMsgpackInZip("pack.zip", "absent").is_null());
    EXPECT_TRUE(loadMsgpackInZip("absent.zip", "good").is_null());
    // A parse failure and a load failure have different messages. Both name the entry and not the
    // archive, so a missing archive is reported under "good", the entry that was asked for.
    EXPECT_THAT(log.takeErrors(),
                ElementsAre("Fail to parse: bad", "Fail to load: absent", "Fail to load: good"));
}

TEST(JsonReaders, ANumberIsTakenOnlyIfItFits) {
    // The fraction is cut off before the range is judged: 2147483647.5 becomes INT_MAX and is
    // taken, while 2147483648.0 is one too many and gives nothing. Text, booleans and null are not
    // converted, even when they look like a number.
    const std::pair<Json, std::optional<int>> cases[] = {
        {7, 7},
        {-7.9, -7},
        {INT_MIN, INT_MIN},
        {2147483647.5, INT_MAX},
        {2147483648.0, {}},
        {int64_t{1} << 32, {}},
        {UINT64_MAX, {}},
        {NAN, {}},
        {"7", {}},
        {true, {}},
        {nullptr, {}},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(valueOf<int>(value), expected) << value;

    EXPECT_EQ(valueOf<int64_t>(int64_t{1} << 32), int64_t{1} << 32);
    // 2^63 is one more than the largest int64_t. That largest value itself rounds up to 2^63 as a
    // double, so a plain "not greater than the maximum" comparison in floating point would wrongly
    // let this through.
    EXPECT_FALSE(valueOf<int64_t>(0x1p63));
    EXPECT_EQ(valueOf<float>(3), 3.0f);
    // A float ends near 3.4e38, so 1e300 is refused here and accepted as a double below. Infinity
    // is refused even though a double could hold it.
    EXPECT_FALSE(valueOf<float>(1e300));
    EXPECT_EQ(valueOf<double>(1e300), 1e300);
    EXPECT_FALSE(valueOf<double>(INFINITY));
    EXPECT_FALSE(valueOf<bool>(1));
}

TEST(JsonReaders, TheFallbackStandsInForWhatIsMissingOrOfAnotherKind) {
    using Flags = std::map<std::string, bool>;
    const Json record = parseJson(R"({"n": 1, "data": {"md5": "x"}, "half": [4, "y"], "box": [1, 2, 3, 4, 5],
                                      "flags": {"a": true}, "mixed": {"a": true, "b": 1}})");
    EXPECT_EQ(opt(member(record, "data"), "md5", "none"), "x");
    // "n" is a number and has no members, so looking inside it falls back just as an absent member
    // does. This lets lookups be chained without checking each step.
    EXPECT_EQ(opt(member(record, "n"), "md5", "none"), "none");
    EXPECT_EQ(opt(member(record, "absent"), "n", 5), 5);
    EXPECT_EQ(opt(record, "n", "none"s), "none");
    // A vector falls back part by part: 4 comes from the record, and "y" is not a number, so 9
    // comes from the fallback.
    EXPECT_EQ(opt(record, "half", Vec2(8, 9)), Vec2(4, 9));
    EXPECT_EQ(opt(record, "n", Vec2(8, 9)), Vec2(8, 9));
    // The box has five numbers; the first four make the rectangle and the fifth is ignored.
    EXPECT_EQ(opt(record, "box", Rect{}), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(opt(record, "flags", Flags{}), (Flags{{"a", true}}));
    // A map is taken whole or not at all. The number under "b" rejects the good entry "a" too, and
    // the fallback comes back unmerged.
    EXPECT_EQ(opt(record, "mixed", Flags{{"z", false}}), (Flags{{"z", false}}));
}

TEST(JsonReaders, AListEndsAtTheFirstElementOfAnotherKind) {
    const Json lists = parseJson(R"({"numbers": [1, 2, "x", 3], "records": [{}, {}, 1, {}], "single": 1})");
    // The 3 after "x" is dropped as well: reading stops at the first misfit instead of skipping
    // it, so the result is an unbroken run from the start of the list.
    EXPECT_THAT(listOf<int>(member(lists, "numbers")), ElementsAre(1, 2));
    EXPECT_EQ(recordsOf(member(lists, "records")).size(), 2u);
    // A value of the wrong shape counts as empty: elements wants an array and gets a number, then
    // an object, and members wants an object and gets an array.
    EXPECT_TRUE(elements(member(lists, "single")).empty());
    EXPECT_TRUE(elements(lists).empty());
    EXPECT_TRUE(members(member(lists, "numbers")).empty());
}

}  // namespace
