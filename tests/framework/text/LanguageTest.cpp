/*
 * Checks how the language is chosen, announced and remembered, and how strings, images and fonts
 * follow it. startOnDevice plays a fresh start on a device with a given language tag, while what
 * was saved before the restart stays in force. Tests write their own string tables as assets, so
 * the text looked up shows which table was used.
 */
#include "engine/io/Preferences.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace {

using namespace engine;
using namespace qelvar;
using enum Language;
using testing::ElementsAre;

class LanguageTest : public tests::EngineTest {
protected:
    void startOnDevice(const std::string& tag) {
        // The tag is set before the restart so that the new start sees it. The strings are loaded
        // last, once the offered languages are known.
        host.language = tag;
        restartEngine();
        setSupportedLangs(
            {English, German, Japanese, Chinese, TraditionalChinese, Indonesian, Filipino, Hebrew});
        loadStrings();
    }

    static void addFrame(const std::string& name) {
        // The sheet has a single frame of one pixel, since only the frame's name matters to the
        // lookup.
        const std::string sheet = formatText(R"(<plist><dict><key>frames</key><dict><key>%s</key><dict>
            <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
            <key>width</key><integer>1</integer><key>height</key><integer>1</integer>
            </dict></dict></dict></plist>)",
                                             name);
        const auto texture = tests::solidTexture(1, 1, kWhite);
        SpriteFrameCache::shared().addSheetText(sheet, texture);
    }
};

struct Reader final : LanguageChangeListener {
    // Looks a string up during the call, which shows that the new table is already in place when
    // listeners are told.
    void onLanguageChanged() override { heard.push_back(L_STR("yes")); }
    std::vector<std::string> heard;
};

TEST_F(LanguageTest, TheDevicesLanguageIsTakenIfItIsOffered) {
    // Case and separator do not matter, and the old codes in, tl and iw are understood. Finnish fi
    // must not pass for Filipino fil, and a language that is not offered gives English.
    const std::pair<const char*, Language> devices[] = {
        {"de-AT", German},
        {"DE_de", German},
        {"zh-Hans-CN", Chinese},
        {"zh-Hant", TraditionalChinese},
        {"zh_TW", TraditionalChinese},
        {"in", Indonesian},
        {"tl", Filipino},
        {"fil-PH", Filipino},
        {"iw", Hebrew},
        {"fi", English},
        {"hu", English},
        {"xx", English},
        {"", English},
    };
    for (const auto& [tag, language] : devices) {
        startOnDevice(tag);
        EXPECT_EQ(getLang(), language) << tag;
        EXPECT_EQ(isRightToLeft(), language == Hebrew) << tag;
    }

    startOnDevice("zh-Hant");
    EXPECT_EQ(getLanguageCode(), "zh_TW");
    EXPECT_EQ(getTALanguageCode(), "zh-Hant");
    EXPECT_EQ(getFeedbackLang(), "zh");
}

TEST_F(LanguageTest, AChoiceIsAnnouncedOnceAndOutlastsARestart) {
    writeAsset("i18n/de.json", R"({"yes": "ja"})");
    startOnDevice("ja");
    Reader reader;
    registerLanguageChangeListener(&reader);
    // Japanese is already set and the second German changes nothing, so two changes are heard.
    // English has no table here and yields the key, "yes".
    for (const Language language : {Japanese, German, German, English}) setLang(language);
    removeLanguageChangeListener(&reader);
    setLang(German);
    EXPECT_THAT(reader.heard, ElementsAre("ja", "yes"));

    startOnDevice("ja");
    // This "ja" is the German word: the saved choice outranks the device's Japanese.
    EXPECT_EQ(L_STR("yes"), "ja");

    // A saved number that stands for no language leads to English, not to the device's language.
    Preferences::shared().setInt(kLanguageSettingKey, 999);
    startOnDevice("ja");
    EXPECT_EQ(getLang(), English);
}

TEST_F(LanguageTest, HanCharactersTakeTheFormsOfTheChosenLanguage) {
    const auto picture = [this] {
        scene->removeAllChildren();
        // Both characters have one code point but are drawn differently in Japanese and Chinese,
        // so the pixels reveal which form was used.
        makeLabel(scene, "直骨", 100)->setPosition({200, 200});
        return tests::screenshot()->pixels();
    };
    startOnDevice("ja");
    const Bytes japanese = picture();
    setLang(Chinese);
    const Bytes chinese = picture();
    EXPECT_FALSE(chinese == japanese);

    startOnDevice("ja");
    // The saved Chinese has to decide the forms even on a Japanese device.
    EXPECT_TRUE(picture() == chinese);
}

TEST_F(LanguageTest, LaterFilesWinAndEnglishFillsTheGaps) {
    writeAsset("zumbra/i18n/en.json", R"({"a": "base a", "b": "base b"})");
    writeAsset("i18n/en.json", R"({"b": "game b", "c": "game c", "d": "game d"})");
    writeAsset("zumbra/i18n/ja.json", R"({"a": "damaged", )");
    // An empty text and a number do not count as translations, so b and c fall back to English,
    // where the later file wins for b. Only d is taken from here. The key e is in no table and
    // comes back itself.
    writeAsset("i18n/jp.json", R"({"b": "", "c": 3, "d": "Japanese d"})");
    writeAsset("event/i18n/ja.json", R"({"d": "event d"})");
    startOnDevice("ja");
    EXPECT_THAT((std::vector{L_STR("a"), L_STR("b"), L_STR("c"), L_STR("d"), L_STR("e")}),
                ElementsAre("base a", "game b", "game c", "Japanese d", "e"));

    setExtraStringTableDir("event");
    EXPECT_EQ(L_STR("d"), "event d");
    // The extra folder took effect at once, and a reload must not forget it.
    reloadStrings();
    EXPECT_EQ(L_STR("d"), "event d");
}

TEST_F(LanguageTest, ContentIsFoundUnderEverySpellingOfItsCode) {
    startOnDevice("ja");
    addFrame("title_jp.png");
    addFrame("title_de.png");
    const LocalizedText names{{"en", "cat"}, {"jp", "neko"}, {"zh_tw", "mao"}};
    // A missing frame leaves the given image name as it is, and a missing text falls back to
    // English: German has its own image but gets "cat".
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Japanese, "title_jp.png", "neko"},
        {German, "title_de.png", "cat"},
        {TraditionalChinese, "title_en.png", "mao"}};
    for (const auto& [language, image, name] : cases) {
        setLang(language);
        EXPECT_EQ(getLocalizedImage("title_en.png"), image);
        EXPECT_EQ(getLocalizedImage("title.png"), "title.png");
        EXPECT_EQ(getLocalizedString(names), name);
    }
    // There is neither an entry for the current Traditional Chinese nor an English one to fall
    // back on.
    EXPECT_EQ(getLocalizedString({{"de", "Katze"}}), "");
}

}  // namespace
