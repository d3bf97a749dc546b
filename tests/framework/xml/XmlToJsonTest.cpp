/*
 * Tests the conversion of an XML file into a JSON tree and the readers that turn attribute text
 * into typed values. Parameters are filled in during conversion, so the readers see the finished
 * tree. An attribute usually stays text there and is interpreted only when a reader asks for a
 * number, flag, size or colour.
 */
#include <nlohmann/json.hpp>

#include "framework/xml/Attributes.h"
#include "framework/xml/XmlToJson.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace qelvar;

struct XmlToJsonTest : tests::EngineTest {
    // Width and height differ so that a percentage taken of the wrong one shows up.
    XmlToJsonTest() : EngineTest({400, 800}) {}

    // Overwrites the same file on each call and converts it with one numeric and one text
    // parameter.
    Json read(std::string_view document) {
        writeAsset("file.xml", document);
        return xmlToJson("file.xml", {{"n", 5}, {"s", "hi"}});
    }
};

TEST_F(XmlToJsonTest, ElementsTextAndParametersBecomeOneTree) {
    // An attribute that is just "$n" takes the parameter with its type, so 5 stays a number; an
    // unknown name stays as written. Text between elements is not filled in, and the blank between
    // B and F makes no node. D appears as E because a type attribute overrides the element's name.
    const Json tree =
        read(R"(<A whole="$n" unknown="$x" inside="${s}!">${s}<B><C/><D type="E"/></B> <F/></A>)");
    EXPECT_EQ(tree, parseJson(R"({"type": "A", "whole": 5, "unknown": "$x", "inside": "hi!", "children": [
        {"type": "Text", "text": "${s}"},
        {"type": "B", "children": [{"type": "C"}, {"type": "E"}]},
        {"type": "F"}]})"));
}

TEST_F(XmlToJsonTest, AFileThatCannotBeUsedGivesNullAndOneLogLine) {
    // The last document is well-formed XML, but its "children" attribute collides with the key
    // that holds the child elements.
    for (const char* document : {"", "<A><B/>", R"(<A children="x"><B/></A>)"}) {
        EXPECT_TRUE(read(document).is_null()) << document;
        EXPECT_EQ(log.takeErrors().size(), 1u) << document;
    }
    EXPECT_TRUE(xmlToJson("missing.xml").is_null());
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(XmlToJsonTest, ReferencesAreReplacedUntilNoneIsLeftButNotForEver) {
    const Json params{{"a", "x${b}y"}, {"b", "1"}, {"number", 2}, {"loop", "${loop}"}};
    // The value of a contains a reference itself: "${a}" becomes "x${b}y" and then "x1y". A
    // parameter that is absent or not text gives nothing, while an empty name or a missing brace
    // is left as it stands. A value that refers to itself must not loop for ever and ends
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {{"${a}${b}", "x1y1"},
                                                         {"<${number}${absent}>", "<>"},
                                                         {"${}${b}${b", "${}1${b"},
                                                         {"${loop}", "${loop}"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(paramReplace(text, params), expected);
}

TEST_F(XmlToJsonTest, AttributesAreReadFromTheirText) {
    const Json element = read(R"(<A text="a\nb" n="2.5pt" copied="$n" on="True" off="false" shout="TRUE"
                                    pair="50%,-25%,9" one="100" box="1,2,3,4" color="#F00"/>)");
    // The file holds a backslash followed by an n, which getString turns into a real line break.
    EXPECT_EQ(getString(element, "text"), "a\nb");
    // The number at the start is read and the "pt" after it is ignored; as an int it is cut to 2.
    EXPECT_EQ(getFloat(element, "n", 9), 2.5f);
    EXPECT_EQ(getInt(element, "n", 9), 2);
    // "$n" put the number 5 in the tree and not text, and the reader gives 0 for it. The fallback
    // of 9 is used for an absent attribute, as the next line shows.
    EXPECT_EQ(getInt(element, "copied", 9), 0);
    EXPECT_EQ(getFloat(element, "absent", 9), 9);
    EXPECT_TRUE(getBool(element, "on", false));
    EXPECT_FALSE(getBool(element, "off", true));
    EXPECT_FALSE(getBool(element, "shout", false));
    // Percentages refer to the fixture's 400 by 800: half of 400 is 200, and -25 percent of 800 is
    // -200. The third part is ignored here, but a rectangle needs four, so the same text gives an
    // empty one below.
    EXPECT_EQ(getVec2(element, "pair"), Vec2(200, -200));
    EXPECT_EQ(getSize(element, "one"), (Size{100, 0}));
    EXPECT_EQ(getRect(element, "box"), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(getRect(element, "pair"), Rect{});
    EXPECT_EQ(getColor(element, "color"), (Color{255, 0, 0}));

    Size size{1, 2};
    // parseSize writes only the parts it finds, so the height keeps its earlier value of 2,
    // whereas getSize above starts from zero.
    parseSize("100", size);
    EXPECT_EQ(size, (Size{100, 2}));
}

}  // namespace
