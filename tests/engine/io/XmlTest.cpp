/*
 * Parses small documents with the XML reader and with the property list reader, which returns
 * JSON. Good input is compared as a whole, through recorded events or the dumped JSON. Bad input
 * must fail with exactly one log line that names the document.
 */
#include <nlohmann/json.hpp>

#include "engine/io/Plist.h"
#include "engine/io/Xml.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Turns the parser's calls into lines: a start as the name and its attributes, an end as a slash
// and the name, and text in quotes.
struct Transcript : XmlHandler {
    void onStartElement(std::string_view name, const XmlAttributes& attributes) override {
        // Lets a test check that an exception from a handler makes the parse fail and does not
        // escape from it.
        if (name == "unwanted") throw std::runtime_error("not here");
        events.emplace_back(name);
        for (const auto& [key, value] : attributes) events.back() += ' ' + key + '=' + value;
    }
    void onEndElement(std::string_view name) override { events.push_back('/' + std::string(name)); }
    void onText(std::string_view text) override { events.push_back('"' + std::string(text) + '"'); }

    std::vector<std::string> events;
};

TEST(Xml, TextComesWholeAndNeverAsWhiteSpaceAlone) {
    Transcript transcript;
    EXPECT_TRUE(parseXml("<a z='1' b='&lt;'>\n  <b/> x &amp;<!-- c -->\n<![CDATA[<é>]]><c>\t</c></a>",
                         transcript, "test"));
    // The text on both sides of the comment and in the CDATA section arrives as one piece, with
    // its inner white space kept. The line break before "b" and the tab in "c" are white space
    // alone and give no event.
    EXPECT_THAT(transcript.events, ElementsAre("a z=1 b=<", "b", "/b", "\" x &\n<é>\"", "c", "/c", "/a"));
}

TEST(Xml, ABadDocumentFailsWithOneLogLine) {
    std::string deep;
    // Nests 10,000 elements, a depth that the parser has to refuse.
    for (int i = 0; i < 10'000; ++i) deep = "<a>" + deep + "</a>";
    for (const std::string& document : std::vector<std::string>{
             "", "<a><b>", "<a></b>", "<a/><b/>", "<a>\xff</a>", deep, "<a><unwanted/></a>",
             "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"}) {
        // A new capture for each document, so every failure is counted on its own.
        LogCapture log;
        Transcript transcript;
        EXPECT_FALSE(parseXml(document, transcript, "bad.xml")) << document.substr(0, 80);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.xml")));
    }
}

TEST(Plist, EveryKindOfValueIsRead) {
    const auto plist = parsePlist(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "PropertyList-1.0.dtd">
        <plist version="1.0"><dict>
          <key>frames</key><dict><key>a.png</key><string>{1,2}</string><key>none</key><string/></dict>
          <key>list</key><array><integer> -3 </integer><real>1.5e2</real><true/><false/><array/></array>
        </dict></plist>)",
                                  "test");
    // White space around the integer is ignored, a real stays a floating-point number even when it
    // is whole, and an empty string element gives an empty string.
    EXPECT_EQ(plist.dump(), R"({"frames":{"a.png":"{1,2}","none":""},"list":[-3,150.0,true,false,[]]})");
}

TEST(Plist, ABadListIsNullWithOneLogLine) {
    // Covers a wrong root, a missing end, keys without values, values without keys, and numbers
    // that are empty, not finite or too large for 64 bits.
    for (const std::string content :
         {"<array/>", "<dict>", "<dict><key>a</key></dict>", "<dict><true/><true/></dict>",
          "<dict><key>a</key><key>b</key></dict>", "<dict><key>a</key><real>nan</real></dict>",
          "<dict><key>a</key><integer/></dict>",
          "<dict><key>a</key><integer>99999999999999999999</integer></dict>"}) {
        LogCapture log;
        EXPECT_TRUE(parsePlist("<plist>" + content + "</plist>", "bad.plist").is_null()) << content;
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.plist")));
    }
}

}  // namespace
}  // namespace tests
