/*
 * Tests the content builder from its source files up to what the engine shows. Most cases write a
 * small source tree into a temporary folder, build it, and look at the made assets, at the report
 * of what was made and what failed, or at pixels that the engine draws. Others call one stage
 * directly: the job runner, the marking of texts, the sound recipes, the packer or the drawing of
 * objects. Builds within one test share their output, so the order of writing, building and
 * removing is part of what is tested.
 */
#include <nlohmann/json.hpp>

#include <complex>
#include <random>

#include "content/builder/Build.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Text.h"
#include "content/builder/graphics/Packer.h"
#include "content/builder/graphics/Svg.h"
#include "content/builder/sounds/Recipe.h"
#include "content/builder/sounds/SoundJobs.h"
#include "content/builder/strings/Phrases.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace content;
using namespace engine;
using namespace testing;

const Path kPackages = CONTENT_PACKAGES;

std::string svg(int width, int height, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "'>" + body + "</svg>";
}

/// A topic with one key, which has the English text in all languages but for `changes`. Null removes one.
std::string topic(const std::string& key, const std::string& english, const Json& changes = Json::object()) {
    Json texts;
    for (const char* language : kLanguages) texts[language] = english;
    // The patch also adds a member that was not there, which is how a case below brings in the
    // unknown language "ar".
    texts.merge_patch(changes);
    return Json{{key, texts}}.dump();
}

// The number 500 stands here only once, so that a test can replace it and spoil "hiss" alone.
constexpr char kInstruments[] = R"({
    "beep": {"attack": 0.01, "release": 0.01, "partials": [{}]},
    "hiss": {"attack": 0.01, "release": 0.01, "partials": [{"noise": 500}]}})";

/// The recipe of a sound, with ten steps to the second.
std::string beep(const std::string& notes, Json settings = Json::object()) {
    // The inner pairs become one object and the braces around them an array that holds it. With
    // one level of braces fewer, "parts" would be an object instead of a list.
    settings["parts"] = {{{"play", "beep"}, {"notes", notes}}};
    return settings.dump();
}

/// Builds a small content tree into the engine's assets.
class BuilderTest : public EngineTest {
protected:
    // The link needs its folder first. Linking the packages lets drawings use their objects
    // without a copy for each test.
    BuilderTest() {
        create_directory(tree);
        create_directory_symlink(kPackages, tree / "node_modules");
    }

    // No test makes the folders of its sources beforehand, so this relies on writeFile to do it.
    void put(const std::string& source, const std::string& text) { writeFile(tree / source, text); }
    BuildReport build() { return buildContent(tree, output); }

    // Reported paths are compared with paths made from this one, as text in places, so symbolic
    // links are taken out of it once, here. It must be declared before `tree`, which is built from
    // it.
    const Path output = std::filesystem::canonical(folder.path());
    const Path tree = output / "content";
};

TEST_F(BuilderTest, TheEngineShowsADrawingAsItWasDrawnFromASheetAnImageOrASkeleton) {
    // The picture is 40 by 60 and its centre goes to {120, 130}, so it covers x 100 to 140 and y
    // 100 to 160, with y upwards. Red, 10 to 20 from the top, lands at y 140 to 150 and x 104 to
    // 124, and white at y 130 to 140. The tests below take the outermost pixels of two opposite
    // corners and the pixels just beyond them. Half white over blue gives {128, 128, 255}.
    const std::string drawing = svg(40, 60,
                                    "<rect x='4' y='10' width='20' height='10' fill='red'/>"
                                    "<rect x='4' y='20' width='20' height='10' fill='white' opacity='0.5'/>");
    // The & in the folder's name must be escaped in the sheet's XML and still come back as "a&b"
    // in the frame's name.
    put("sheets/main/a&b/flag.svg", drawing);
    put("images/res/flag.svg", drawing);
    put("skeletons/spine/flag/cloth.svg", drawing);
    put("skeletons/spine/flag/skeleton.json", R"({"slots": [{"name": "cloth"}]})");
    ASSERT_THAT(build().errors, IsEmpty());
    // A frame is found by its name only after its sheet has been added; the image and the skeleton
    // below are loaded by their own paths.
    ASSERT_TRUE(SpriteFrameCache::shared().addSheetFile("res/main.plist"));

    scene->add<ColorLayer>(kBlue);
    for (Node* node : std::initializer_list<Node*>{
             Sprite::fromImage("a&b/flag.png"), Sprite::fromImage("res/flag.png"),
             makeAuto<SkeletonNode>(SkeletonData::fromFiles("spine/flag.json", "spine/flag.atlas"))}) {
        ASSERT_TRUE(node);
        node->setPosition({120, 130});
        scene->addChild(node);
        EXPECT_THAT(colorAt({104, 149}), isColor(kRed));
        EXPECT_THAT(colorAt({123, 130}), isColor({128, 128, 255}, 1));
        EXPECT_THAT(colorAt({103, 150}), isColor(kBlue));
        EXPECT_THAT(colorAt({124, 129}), isColor(kBlue));
        // Each node goes before the next is drawn at the same place, or the earlier one could make
        // up for a fault in the later one.
        node->removeFromParent();
    }
}

TEST_F(BuilderTest, ADrawingWithATableGivesAFrameForEachLine) {
    // The first line of the table names the columns and each further line gives a frame. "stop
    // red" draws with ${fill} as red and becomes "ui/stop.png": the name replaces that of the
    // file, and the folder stays.
    put("sheets/main/ui/lamp.svg",
        svg(8, 8, "<?frames name fill\n stop red\n go lime ?><rect width='8' height='8' fill='${fill}'/>"));
    ASSERT_THAT(build().errors, IsEmpty());
    ASSERT_TRUE(SpriteFrameCache::shared().addSheetFile("res/main.plist"));

    for (const auto& [name, color] : {std::pair{"ui/stop.png", kRed}, {"ui/go.png", kGreen}}) {
        // A sprite left at the origin shows only its upper right quarter, which is enough for the
        // pixel {1, 1}. The second sprite covers the first, so neither needs to be removed.
        scene->addChild(Sprite::fromImage(name));
        EXPECT_THAT(colorAt({1, 1}), isColor(color));
    }
}

TEST_F(BuilderTest, ABorrowedDrawingKeepsItsOwnIdsAndIsFollowedWhenItChanges) {
    // Both drawings define the id "square". If the ids were mixed up when one is put into the
    // other, both halves of the pair would have the same colour.
    const auto square = [](const std::string& fill) {
        return "<defs><rect id='square' width='4' height='8' fill='" + fill +
               "'/></defs><use href='#square'/>";
    };
    put("images/pair.svg", svg(8, 8, square("blue") + "<use href='drawing:sheets/main/lamp.svg' x='4'/>"));
    // The second round rewrites only the borrowed lamp.svg. The right half can turn green only if
    // the builder knows that pair.svg depends on it.
    for (const auto& [fill, color] : {std::pair{"red", kRed}, {"lime", kGreen}}) {
        put("sheets/main/lamp.svg", svg(4, 8, square(fill)));
        ASSERT_THAT(build().errors, IsEmpty());
        // Otherwise the second round could draw the red texture that the first one left in the
        // cache.
        TextureCache::shared().remove("pair.png");
        Sprite* pair = Sprite::fromImage("pair.png");
        // With its centre at {4, 4} the picture fills 0 to 8 both ways: x 1 lies in its own half,
        // x 6 in the borrowed one.
        pair->setPosition({4, 4});
        scene->addChild(pair);
        EXPECT_THAT(colorAt({1, 1}), isColor(kBlue));
        EXPECT_THAT(colorAt({6, 1}), isColor(color));
    }
}

TEST_F(BuilderTest, OnlyWhatHasChangedIsMadeAgainAndWhatHasNoSourceGoes) {
    put("sheets/main/a.svg", svg(8, 8, "<circle r='5'/>"));
    put("files/layout/a.xml", "one");
    ASSERT_THAT(build().errors, IsEmpty());
    const std::string sheet = readFile(output / "assets/res/main.webp");
    // With no source touched, the second build has nothing to do.
    EXPECT_THAT(build().made, IsEmpty());

    put("files/layout/a.xml", "two");
    // What lies in a folder whose name begins with a dot is no source, so only the changed file is
    // made below.
    put("files/layout/.backups/a.xml", "one");
    EXPECT_THAT(build().made, ElementsAre(tree / "files/layout/a.xml"));
    EXPECT_EQ(readFile(output / "assets/layout/a.xml"), "two");

    // No drawing's content changes here, only a name, and the sheet has to follow because its
    // frames are named after the files. A sheet is reported as its folder, a plain file as itself.
    rename(tree / "sheets/main/a.svg", tree / "sheets/main/b.svg");
    EXPECT_THAT(build().made, ElementsAre(tree / "sheets/main"));

    // A lost output is made again though its sources are the same. The image must match the first
    // one byte for byte: the rename changed the frame's name, not its pixels. The layout's folder
    // goes too once its last file has no source.
    remove(output / "assets/res/main.webp");
    remove(tree / "files/layout/a.xml");
    EXPECT_THAT(build().made, ElementsAre(tree / "sheets/main"));
    EXPECT_EQ(readFile(output / "assets/res/main.webp"), sheet);
    EXPECT_FALSE(exists(output / "assets/layout"));
}

TEST_F(BuilderTest, AJobIsDoneAgainWhenAToolHasChangedOrItHasFailed) {
    put("tool", "1");
    put("source", "text");
    Jobs jobs{copyJob(tree / "source", "copy")};
    // The lambda holds `jobs` by reference, so each run sees the changes made to the list since
    // the last one.
    const auto run = [&] { return runJobs(jobs, {tree / "tool"}, output); };
    run();
    put("tool", "2");
    // The source is still the same, so only the new content of the tool can have caused this.
    EXPECT_THAT(run().made, SizeIs(1));

    put("tool", "3");
    // The new tool makes the job due, and now it throws. Its message has a line break, which the
    // report turns into a space so that an error stays on one line.
    jobs[0].make = []() -> Outputs { throw std::runtime_error("two\nlines"); };
    // The second round changes nothing, and yet the error comes back: a failed job does not count
    // as done.
    for (int i = 0; i < 2; ++i) EXPECT_THAT(run().errors, ElementsAre((tree / "source: two lines").string()));
    // A failure leaves the output of the last good run in place. It goes only when no job in the
    // list makes it, as after the clear below.
    EXPECT_TRUE(exists(output / "assets/copy"));
    jobs.clear();
    run();
    EXPECT_FALSE(exists(output / "assets/copy"));
}

TEST_F(BuilderTest, TopicsAreMergedAndATranslationMayReorderItsArguments) {
    // The German text swaps the arguments and so has to number them: %2$d is the second of the
    // English text, %1$s the first. It also leaves out "5%% of 10%", which is allowed because
    // neither %% nor a lone % takes an argument.
    put("strings/a.json",
        topic("FOUND", "<a href='%s'>%d</a>, 5%% of 10%",
              {{"de", "%2$d <a href='%1$s'></a>"}, {"ja", "<a href='%s'>%d</a>,| 5%% of 10%"}}));
    put("strings/b.json", topic("OK", "OK"));
    // Topics in the folder zumbra get a table of their own, while a.json and b.json end up
    // together in one.
    put("strings/zumbra/c.json", topic("May", "May", {{"de", "Mai"}}));
    ASSERT_THAT(build().errors, IsEmpty());
    EXPECT_EQ(readJson(output / "assets/i18n/de.json"),
              Json({{"FOUND", "%2$d <a href='%1$s'></a>"}, {"OK", "OK"}}));
    EXPECT_EQ(readJson(output / "assets/zumbra/i18n/de.json"), Json({{"May", "Mai"}}));
}

/// The text with a word joiner for each "·", a no-break space for each "~" and a zero-width space for each
/// "¦".
std::string joined(const std::string& text) {
    return replaceAll(replaceAll(replaceAll(text, "·", "\u2060"), "~", "\u00a0"), "¦", "\u200b");
}

TEST_F(BuilderTest, LinesBreakOnlyBetweenWordsAndANumberKeepsItsUnitAndAGuillemetItsWordInEveryLanguage) {
    // In Japanese and Chinese "|" marks where a line may break. It vanishes, and the other
    // characters are tied by joiners: "を|集" becomes "を集", but "アイ" becomes "ア·イ". Tags,
    // placeholders, "%%" and "&amp;" are never split, nor is a letter from its combining mark.
    // Korean breaks at its spaces, so there "|" is an ordinary character. The other languages get
    // only no-break spaces, between a number and its unit, before a percent sign and inside
    // guillemets.
    const struct {
        const char* language;
        const char* source;
        const char* shown;
    } cases[] = {
        {"ja", "アイテムを|集めよう！", "ア·イ·テ·ム·を集·め·よ·う·！"},
        {"ja", "OK", "O·K"},
        {"ja", "<R>%d秒</R>で|できる", "<R>%d·秒</R>·でで·き·る"},
        {"ja", "<a href='%s'>利用|規約</a>を", "<a href='%s'>利·用規·約</a>·を"},
        {"ja", "%1$d日|%2$d時間", "%1$d·日%2$d·時·間"},
        {"ja", "10%%|&amp;<br/>と", "1·0·%%&amp;<br/>·と"},
        {"ja", "か\u3099き", "か\u3099·き"},
        {"ja", "受け取る x %d", "受·け·取·る x %d"},  // A space parts phrases too.
        {"zh", "继续|游戏。", "继·续游·戏·。"},
        {"zh", "完成|“%s”|后解锁", "完·成¦“·%s·”¦后·解·锁"},  // A line may break beside a quote mark only so.
        {"zh_TW", "使用 Google 登入", "使·用 G·o·o·g·l·e 登·入"},
        {"zh", "+30 秒", "+·3·0·~·秒"},
        {"ko", "계속 플레이하세요.", "계·속 플·레·이·하·세·요·."},
        {"ko", "<R>%d초</R> 안에 <G>물건 아래</G>에", "<R>%d·초</R> 안·에 <G>물·건 아·래</G>·에"},
        {"ko", "<a href='%s'>개인정보</a>과 A|B", "<a href='%s'>개·인·정·보</a>·과 A·|·B"},
        {"de", "in <R>%d Sekunden</R>!", "in <R>%d~Sekunden</R>!"},
        {"en", "<G>4 pictures</G>, %.1f <R>km</R> and 12\n3 d",
         "<G>4~pictures</G>, %.1f~<R>km</R> and 12\n3~d"},
        {"fr", "%s et %1$d %2$s ou 4 !", "%s et %1$d %2$s ou 4 !"},  // What follows is no unit.
        {"de", "%.2f %% und 5 %%.", "%.2f~%% und 5~%%."},
        {"fi", "Läpäise ensin ”%s”", "Läpäise ensin ”%s”"},
        {"fr", "la médaille « %s » ! « Village du marché »", "la médaille «~%s~» ! «~Village du marché~»"},
    };
    for (const auto& [language, source, shown] : cases)
        EXPECT_EQ(shownText(source, language), joined(shown)) << language << ": " << source;
    // Two marks in a row leave an empty phrase between them, and a mark at the start leaves one
    // before it.
    EXPECT_THROW(shownText("あ||い", "ja"), std::runtime_error);
    EXPECT_THROW(shownText("|游戏", "zh"), std::runtime_error);

    // The same rules seen through a whole build. German keeps the English text here and gets its
    // no-break space between "4" and "items".
    put("strings/a.json", topic("K", "Find all 4 items", {{"ja", "すべて|見つけよう"}, {"ko", "모두 찾기"}}));
    ASSERT_THAT(build().errors, IsEmpty());
    EXPECT_EQ(readJson(output / "assets/i18n/ja.json"), Json({{"K", joined("す·べ·て見·つ·け·よ·う")}}));
    EXPECT_EQ(readJson(output / "assets/i18n/ko.json"), Json({{"K", joined("모·두 찾·기")}}));
    EXPECT_EQ(readJson(output / "assets/i18n/de.json"), Json({{"K", joined("Find all 4~items")}}));
}

TEST_F(BuilderTest, AFaultySourceIsNamedWithItsFault) {
    // Each row is a source, its content and a part of the message it must cause. Some numbers
    // behind them: "C5 . | C5 |" has two steps in its first bar and one in the second, and "C5 -
    // -" lasts three steps, 0.3 seconds, in a sound of 0.2. The double key is written as plain
    // text because a Json object can't hold a key twice.
    const struct {
        std::string source;
        std::string text;
        std::string fault;
    } cases[] = {
        {"strings/b.json", topic("K", "a", {{"th", nullptr}}), "\"K\" has no text in th"},
        {"strings/b.json", topic("K", "a", {{"ar", "b"}}), "unknown language ar"},
        {"strings/b.json", topic("K", "%s %d", {{"fr", "%d %s"}}), "other placeholders in fr"},
        {"strings/b.json", topic("K", "%.f m", {{"fr", "m"}}), "other placeholders in fr"},
        {"strings/b.json", topic("K", "<a href='x'>a</a>", {{"ja", "<a href='x'>a"}}),
         "other placeholders in ja"},
        {"strings/b.json", topic("K", "a", {{"ja", "あ|"}}), "\"K\" has an empty phrase in ja"},
        {"strings/b.json", topic("K", "a", {{"ja", "すべてを見つけよう"}}), "\"K\" has no phrase mark in ja"},
        {"strings/b.json", topic("K", "a", {{"zh", "点击隐藏的物品来收集它！"}}),
         "\"K\" has no phrase mark in zh"},
        {"strings/b.json", topic("K", "a", {{"zh_TW", "觀看廣告獲得額外時間"}}),
         "\"K\" has no phrase mark in zh_TW"},
        {"strings/b.json", R"({"K": {}, "K": {}})", "\"K\" is defined twice"},
        {"strings/zumbra/b.json", topic("OK", "OK"), "\"OK\" is also defined in"},
        {"sheets/main/b.svg", svg(8, 8, "<use href='noto:snark'/>"), "no \"snark\""},
        {"sheets/main/b.svg", svg(8, 8, "<circle r='4' fill='url(#gone)'/>"),
         "\"#gone\" is not in this drawing"},
        {"sheets/main/b.svg", svg(8, 8, "<?frames name r\n b1 ?>"), "\"b1\" needs one word for each"},
        {"sheets/main/b.svg", svg(8, 8, "<?frames name\n b1 ?><circle r='${r}'/>"), "${r} is no column"},
        {"sheets/main/b.svg", svg(8, 8, "<?frames name\n b1\n b1 ?>"), "\"b1\" is there twice"},
        {"images/b.svg", svg(8, 8, "<use href='drawing:gone.svg'/>"), "no drawing \"gone.svg\""},
        {"images/b.svg", svg(8, 8, "<g>"), "XML"},
        {"images/b.svg", svg(4097, 8, ""), "longer than 4096"},
        {"images/b.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'/>", "needs a width"},
        {"files/a.png", "", "assets/a.png is also made from"},
        {"sounds/b.json", R"({"parts": [{"play": "kazoo", "notes": "C5"}]})", "no instrument \"kazoo\""},
        {"sounds/b.json", beep("C5 H5"), "\"H5\" is not a note"},
        {"sounds/b.json", beep("C5 . | C5 |"), "bar 2 is not as long"},
        {"sounds/b.json", beep(". ."), "silent"},
        {"sounds/b.json", beep("C5", {{"levle", -20}}), "unknown key \"levle\""},
        {"sounds/b.json", beep("C5", {{"tempo", 0}}), "\"tempo\" must be a number from 30"},
        {"sounds/b.json", beep("C5", {{"level", -2}}), "would clip"},
        {"sounds/b.json", beep("C5 - -", {{"length", 0.2}}), "still sounds"},
    };
    // These sources are sound and stay for all the cases. Some rows clash with them on purpose:
    // files/a.png with the picture made from images/a.svg, and the second "OK" with this one.
    put("strings/a.json", topic("OK", "OK"));
    put("images/a.svg", svg(8, 8, ""));
    put("sounds/instruments.json", kInstruments);
    for (const auto& [source, text, fault] : cases) {
        put(source, text);
        // Exactly one error may come, and it must name both the source and the fault.
        EXPECT_THAT(build().errors,
                    ElementsAre(AllOf(HasSubstr((tree / source).string()), HasSubstr(fault))));
        // The next case must start from the sound sources alone, or it would report this fault as
        // well.
        remove(tree / source);
    }
}

TEST_F(BuilderTest, ARecipeSoundsAtItsPitchesTimesAndLevel) {
    put("sounds/instruments.json", kInstruments);
    // A step is 0.1 seconds, so A4 sounds from 0 to 0.3, then comes a rest, and C#6 sounds from
    // 0.4 to 0.7.
    const Json recipe = Json::parse(beep("A4 - - . C#6 - -", {{"level", -20}, {"room", -60}, {"length", 1}}));
    const Samples sound = playRecipe(recipe, readInstruments(tree / "sounds/instruments.json"))[0];
    ASSERT_EQ(sound.size(), sampleCount(1));

    // Measures how strong one pitch is in the 0.05 seconds from `seconds` on, by summing the sound
    // against a turning wave of that pitch. A sine of amplitude A gives a sum of about A/2 times
    // the count, so the root of two turns the result into the effective level, A/√2. A level of
    // -20 dB is 10^(-20/20) = 0.1.
    const auto levelAt = [&](double seconds, double hertz) {
        const size_t count = sampleCount(0.05);
        std::complex<double> sum;
        for (size_t i = 0; i < count; ++i) {
            const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate;
            sum += std::polar(1.0, phase) * static_cast<double>(sound[sampleCount(seconds) + i]);
        }
        return std::abs(sum) * std::numbers::sqrt2 / static_cast<double>(count);
    };
    // The windows keep clear of the edges: 0.25 to 0.30 ends with the first note, 0.33 to 0.38
    // lies in the rest after the release of 0.01, and 0.41 begins once the attack of 0.01 is over.
    EXPECT_NEAR(levelAt(0.25, 440), 0.1, 0.003);
    EXPECT_NEAR(levelAt(0.33, 440), 0, 0.003);
    EXPECT_NEAR(levelAt(0.41, 1108.7), 0.1, 0.003);
    // A click is a jump between two neighbouring samples. The higher note peaks at about 0.141, so
    // at 44100 samples a second, for example, its own steepest step would be 0.022, just under the
    // limit.
    const auto clicks = [](float a, float b) { return std::abs(a - b) > 0.025f; };
    EXPECT_TRUE(std::ranges::adjacent_find(sound, clicks) == sound.end()) << "steeper than the higher note";
}

TEST_F(BuilderTest, ASoundIsTheSameEveryTimeAndFollowsItsInstruments) {
    put("sounds/instruments.json", kInstruments);
    // Noise and "vary" both bring chance into the sound, so equal bytes show that the chance
    // repeats from run to run.
    put("sounds/a/b.json", R"({"parts": [{"play": "hiss", "notes": "C5 C6", "vary": 3}]})");
    ASSERT_THAT(build().errors, IsEmpty());
    const std::string mp3 = readFile(output / "assets/sfx/a/b.mp3");
    // The sound is made a second time past the build and its jobs. A plain comparison in
    // EXPECT_TRUE keeps the binary data out of the message on failure.
    EXPECT_TRUE(mp3 == renderSoundFile(tree / "sounds/a/b.json", Sources(tree)));
    EXPECT_THAT(mp3.substr(0, 64), HasSubstr("Xing")) << "the frame that tells of the padding";

    // Only the instruments change, not the recipe, and the sound must still be made again. The
    // error names the file that holds the fault.
    put("sounds/instruments.json", replaceAll(kInstruments, "500", "-1"));
    EXPECT_THAT(build().errors, ElementsAre(HasSubstr("instruments.json: hiss: \"noise\" must be")));
}

TEST(Packer, EveryPictureLiesWholeOnAPageInsideItsOwnPadding) {
    constexpr int kSide = 128;
    // The fixed seed gives the same pictures in every run.
    std::mt19937 random(1);
    std::vector<NamedBitmap> pictures;
    for (Bitmap::Pixel number = 0; number < 60; ++number) {
        // Three clear columns on the left, and on the other sides no border.
        Bitmap bitmap(4 + random() % 50, 1 + random() % 50);
        for (int y = 0; y < bitmap.height(); ++y) {
            // Every pixel tells where it is from: picture 5 at x 3, y 2 is 0xFF050302. Numbers,
            // widths and heights all stay below 256, so the parts can't run into each other.
            for (int x = 3; x < bitmap.width(); ++x) bitmap.at(x, y) = 0xFF000000 | number << 16 | x << 8 | y;
        }
        pictures.push_back({std::to_string(number), bitmap});
    }

    const std::vector<Page> pages = packPages(pictures, kSide);
    // The opaque parts average 25.5 pixels each way, so 60 of them take about 39,000 pixels. A
    // page has 16,384, so two can hardly do, and more than four would be wasteful.
    EXPECT_THAT(pages.size(), AllOf(Gt(1u), Le(4u)));
    size_t frames = 0;
    for (const Page& page : pages) {
        EXPECT_LE(std::max(page.bitmap.width(), page.bitmap.height()), kSide);
        frames += page.frames.size();
        for (const Frame& frame : page.frames) {
            const Bitmap& picture = pictures[std::stoi(frame.name)].bitmap;
            const Box& box = frame.onPage;
            // The three clear columns are cut off, so column x of the box is column x + 3 of the
            // picture.
            ASSERT_EQ(box.width, picture.width() - 3);
            // Goes one pixel beyond the box on each side. On the left, x = -1 must give the
            // picture's column 2, which is clear; on the other sides the nearest edge pixel must
            // be repeated.
            for (int y = -1; y <= box.height; ++y) {
                for (int x = -1; x <= box.width; ++x) {
                    ASSERT_EQ(
                        page.bitmap.at(box.x + x, box.y + y),
                        picture.at(std::min(x + 3, picture.width() - 1), std::clamp(y, 0, box.height - 1)));
                }
            }
        }
    }
    EXPECT_EQ(frames, pictures.size());
    // Many of these pictures are larger than 20 pixels, and one that fits on no page must throw
    // rather than be left out.
    EXPECT_THROW(packPages(pictures, 20), std::runtime_error);
}

TEST(ObjectSet, ObjectsThatUseTheSameIdsLookTheSameTogetherAsAlone) {
    const ObjectSet objects(kPackages);
    const auto use = [](const std::string& object, int x) {
        return "<use href='noto:" + object + "' x='" + std::to_string(x) + "' width='32' height='32'/>";
    };
    const auto render = [&](const std::string& body) { return Svg(svg(64, 32, body), objects).render(2); };
    // The red stroke around both must not reach into the objects either, since the ones drawn
    // alone have none.
    const Bitmap together = render("<g stroke='red'>" + use("0", 0) + use("1", 32) + "</g>");
    const Bitmap left = render(use("0", 0));
    const Bitmap right = render(use("1", 32));
    // Drawn at twice its size, the picture is 128 wide. Something must be visible far into the
    // right half, or the comparison below might only compare empty pixels.
    EXPECT_GT(right.visibleBox().x + right.visibleBox().width, 100);
    for (int y = 0; y < 64; ++y) {
        // Each half must match the object drawn alone, which also shows that neither spills over
        // into the other's half.
        for (int x = 0; x < 128; ++x) ASSERT_EQ(together.at(x, y), (x < 64 ? left : right).at(x, y));
    }
}

TEST(ObjectSet, ObjectsHaveANameInEveryLanguage) {
    const ObjectSet objects(kPackages);
    // These are the plain names. The shown ones further down begin with a capital, as in "Rødt
    // eple", and carry the joiners of their language.
    EXPECT_THAT(objects.names("red-apple"), IsSupersetOf({Pair("nb", "rødt eple"), Pair("zh_TW", "紅蘋果")}));
    EXPECT_EQ(objects.names("black-cat").at("de"), "schwarze Katze");
    EXPECT_EQ(objects.names("brain").at("hi"), "मस्तिष्क");
    EXPECT_THROW(objects.names("snark"), std::runtime_error);

    // Where texts mark their phrases, a name is one; Korean keeps each of its words whole.
    EXPECT_THAT(objects.shownNames("red-apple"),
                IsSupersetOf({Pair("nb", std::string("Rødt eple")), Pair("ja", joined("赤·リ·ン·ゴ")),
                              Pair("zh", joined("红·苹·果")), Pair("zh_TW", joined("紅·蘋·果")),
                              Pair("ko", joined("빨·간 사·과"))}));
}

}  // namespace
}  // namespace tests
