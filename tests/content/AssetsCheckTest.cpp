// Checks all that has been built from content/. New files are found by their folders.

#include <nlohmann/json.hpp>

#include <regex>

#include "Classes/app/CustomNodeMaker.h"
#include "content/builder/core/Languages.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/xml/Attributes.h"
#include "framework/xml/XmlToJson.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/SilentJava.h"

namespace tests {
namespace {

using namespace engine;
using testing::IsEmpty;

// A file that can't be read comes back as empty text. The caller's parser then meets the failure:
// in keysIn, Json::parse throws on it.
std::string readAsset(const std::string& path) {
    return Files::shared().readText(path).value_or("");
}

// Joins the keys of both tables of a language, so a layout's text counts as translated when either
// table has it.
std::set<std::string> keysIn(const std::string& language) {
    std::set<std::string> keys;
    for (const std::string folder : {"i18n/", "zumbra/i18n/"}) {
        const Json table = Json::parse(readAsset(folder + language + ".json"));
        for (const auto& [key, _] : table.items()) keys.insert(key);
    }
    return keys;
}

/// The game's maker passes over a type that it does not know; this one fails the test.
class StrictNodeMaker : public qelvar::CustomNodeMaker {
public:
    // Settings of a skeleton, "Animation" and "Random", rightly give no node. EXPECT rather than
    // ASSERT lets the null go back to the caller as the base class would return it.
    Node* makeNode(Node* parent, const Json& element) override {
        Node* node = CustomNodeMaker::makeNode(parent, element);
        const std::string type = qelvar::elementType(element);
        const bool isSettingOfSkeleton = type == "Animation" || type == "Random";
        EXPECT_TRUE(node || isSettingOfSkeleton) << "no node for " << element.dump();
        return node;
    }
};

/// From a comment such as `<!-- example: {"icon": "common/ic_lens.png"} -->`.
Json exampleParameters(const std::string& layout) {
    // In this regex syntax [^] matches line breaks too, so the example may span lines, and the
    // lazy *? ends it at the first -->. A layout without such a comment gets an empty object.
    static const std::regex kComment(R"(<!-- example:([^]*?)-->)");
    std::smatch comment;
    return std::regex_search(layout, comment, kComment) ? Json::parse(comment.str(1)) : Json::object();
}

/// Parameters, numbers and the like of "x2" need no translation.
bool isWords(const std::string& text) {
    // A ${name} is cut out anywhere, a bare $name only when it is the whole text.
    // "${found}/${all}" leaves "/", which is no word, while "Level ${n}" still has two letters in
    // a row.
    static const std::regex kParameter(R"(\$\{\w+\}|^\$\w+$)");
    static const std::regex kWord("[A-Za-z]{2}");
    return std::regex_search(std::regex_replace(text, kParameter, ""), kWord);
}

/// `written` is the element as the file has it, and `filled` the same with its parameters put in.
void expectTextsAreKeys(const XmlElement& written, const Json& filled, const std::set<std::string>& keys) {
    for (const char* attribute : {"text", "placeHolderText"}) {
        const std::string* text = written.attribute(attribute);
        // The written text decides whether there is anything to translate, but the filled one is
        // looked up. So "mode_${kind}" with the example kind "hard" needs the key "mode_hard".
        if (!text || !isWords(*text)) continue;
        EXPECT_TRUE(keys.contains(qelvar::getString(filled, attribute))) << "no string table has " << *text;
    }
    const auto children = qelvar::childElements(filled);
    // The loop below walks both trees by one index, so unequal counts must end this call first.
    ASSERT_EQ(children.size(), written.children.size()) << "stray text in a " << written.name;
    for (size_t i = 0; i < children.size(); ++i) expectTextsAreKeys(written.children[i], children[i], keys);
}

/// Layouts ask the Java part about cutouts and the banner.
class AssetsCheck : private WithSilentJava, public AssetsTest {
protected:
    // Frames must be in the cache before a layout asks for them by name. The silent Java is the
    // first base, so it is there before AssetsTest is set up and goes after it.
    AssetsCheck() {
        for (const std::string& sheet : findAssets("res", ".plist"))
            SpriteFrameCache::shared().addSheetFile(sheet);
    }

    /// Also fails when a file makes the engine log an error.
    void checkEach(const std::vector<std::string>& files,
                   const std::function<void(const std::string&)>& check) {
        // An ASSERT that fails inside `check` leaves only that call, so the files after it are
        // still checked. Errors are taken after each file and so are reported under its name.
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            check(file);
            EXPECT_THAT(log.takeErrors(), IsEmpty());
        }
    }
};

TEST_F(AssetsCheck, EveryLayoutBuildsWholeAndItsTextsAreTranslated) {
    const std::set<std::string> keys = keysIn("en");
    for (const char* layouts : {"layout", "zumbra/layout"}) {
        checkEach(findAssets(layouts, ".xml"), [&](const std::string& file) {
            const std::string text = readAsset(file);
            const std::optional<XmlElement> written = parseXmlTree(text, file);
            ASSERT_TRUE(written);
            const Json root = qelvar::xmlToJson(file, exampleParameters(text));
            expectTextsAreKeys(*written, root, keys);

            Node* node = StrictNodeMaker().makeNode(scene, root);
            // What the node logs in its first two frames still counts against this file. Taking it
            // out afterwards keeps it away from the next layout.
            runFrames(2);
            if (node) node->removeFromParent();
        });
    }
}

TEST_F(AssetsCheck, NoFrameIsInTwoSheets) {
    std::map<std::string, std::string> sheetOfFrame;
    checkEach(findAssets("res", ".plist"), [&](const std::string& file) {
        const std::optional<SpriteSheet> sheet = SpriteSheet::fromPlist(readAsset(file), file);
        ASSERT_TRUE(sheet);
        for (const SpriteSheet::Frame& frame : sheet->frames) {
            // When the name is taken, emplace changes nothing and gives the earlier entry, so the
            // message can name the first sheet. A name that stands twice in one sheet fails too.
            const auto [first, isNew] = sheetOfFrame.emplace(frame.name, file);
            EXPECT_TRUE(isNew) << frame.name << " is also in " << first->second;
        }
    });
}

TEST_F(AssetsCheck, EverySkeletonLoads) {
    checkEach(findAssets("", ".atlas"), [](const std::string& atlas) {
        EXPECT_TRUE(SkeletonData::fromFiles(atlas.substr(0, atlas.rfind('.')) + ".json", atlas));
    });
}

TEST_F(AssetsCheck, EveryParticleEffectLoads) {
    checkEach(findAssets("particle", ".plist"),
              [](const std::string& file) { EXPECT_TRUE(ParticleSystem::fromFile(file)); });
}

TEST_F(AssetsCheck, EveryLanguageHasEveryKey) {
    const std::set<std::string> english = keysIn("en");
    // If the English tables were empty, the comparisons below could pass with nothing in them. As
    // whole sets are compared, a surplus key fails like a missing one.
    EXPECT_FALSE(english.empty());
    for (const char* language : content::kLanguages) EXPECT_EQ(keysIn(language), english) << language;
}

}  // namespace
}  // namespace tests
