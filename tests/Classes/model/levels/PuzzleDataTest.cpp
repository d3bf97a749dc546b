/*
 * Writes tiny level packages, reads them back as PuzzleData and checks the records, names and
 * textures that come out. A test changes the data or files of a TinyLevel, and read or
 * readDescription turns it into a level. Textures load in steps that need both the IoWorker and
 * running frames, so the tests push a load along with runReads and gather the callbacks' answers
 * in outcomes. The texture cache, the frame cache, the atlas loader and the spine extension are
 * shared between levels, so several tests check whose content they hold once one level gives way
 * to another.
 */
#include "Classes/model/levels/ExtraTreasureData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/packages/CustomSpineExtension.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Levels.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class PuzzleDataTest : public EngineTest {
protected:
    RefPtr<PuzzleData> read(const TinyLevel& content) {
        auto level = makeRef<PuzzleData>();
        // Each package gets a new file name, 1.zip, then 2.zip, so a second level does not
        // overwrite the package of one still in use.
        level->load(content.write(Files::shared().writablePath() + std::to_string(++_zips) + ".zip"));
        return level;
    }

    // Replaces the whole description but keeps TinyLevel's other files.
    RefPtr<PuzzleData> readDescription(const char* json) {
        TinyLevel content;
        content.data = Json::parse(json);
        return read(content);
    }

    // Returns while the load is still under way, unless it fails at once. The load's one answer
    // goes to outcomes.
    void beginTextures(PuzzleData* level) {
        level->loadTextures([this](bool ok) { outcomes.push_back(ok); });
    }

    /// One file is read in each.
    void runReads(int count = 10) {
        // Both halves are needed: the worker finishes its read, then the frames take the result
        // and ask for the next one. A tiny level is still loading after three turns, and ten leave
        // room to spare.
        for (int i = 0; i < count; ++i) {
            IoWorker::shared().waitUntilIdle();
            runFrames();
        }
    }

    void loadTextures(PuzzleData* level) {
        beginTextures(level);
        runReads();
    }

    static std::vector<std::string> textureKeys() {
        std::vector<std::string> keys;
        for (const auto& [key, texture] : GameTextureCache::shared().getTextures()) keys.push_back(key);
        return keys;
    }

    void expectLoaded(const PuzzleData& level, Color color) {
        // The list must match exactly, so a texture left over from another level fails here too.
        EXPECT_THAT(textureKeys(),
                    UnorderedElementsAre("/spine/dot.png", "/tmx/ground.webp", "atlas/things.webp"));
        EXPECT_EQ(CustomSpineExtension::shared().getResLoader(), level.getResLoader());
        SpriteFrame* frame = SpriteFrameCache::shared().find("apple");
        ASSERT_TRUE(frame);
        // Two levels use the same keys and frame names, so the colour drawn is what tells whose
        // texture is loaded.
        scene->add<Sprite>(frame)->setPosition({100, 100});
        EXPECT_THAT(colorAt({100, 100}), isColor(color));
        // The sprite must go, or it could keep the texture alive when expectNothingLoaded counts
        // the bytes.
        scene->removeAllChildren();
        runFrames();
    }

    void expectNothingLoaded() {
        // Compared with the bytes at the start and not with zero, as the engine may hold textures
        // of its own.
        EXPECT_EQ(Texture::liveBytes(), _textureBytesBefore);
        EXPECT_FALSE(CustomSpineExtension::shared().getResLoader());
    }

    std::vector<bool> outcomes;

private:
    // Set when the fixture is built, after the engine's own setup in the base class and before the
    // test's body.
    const size_t _textureBytesBefore = Texture::liveBytes();
    int _zips = 0;
};

TEST_F(PuzzleDataTest, ReadsEveryKindOfRecord) {
    const auto level = readDescription(R"({
        "w": 4000, "h": 3000, "scale": 1, "minScale": 0.25, "maxScale": 2, "stPt": [0, 70], "reqCts": [3, 5, 9],
        "bg": [{"t": "map.xml", "o": [1, 2]}],
        "items": [{"n": "bush", "p": [3, 4], "z": 5, "id": 6, "fx": true, "a": 7, "s": 2, "sx": 3},
                  {"fy": true, "sx": 3}],
        "s": [{"a": "mill.atlas", "m": [{"s": "mill.json", "z": 8, "bb": [1, 2, 3, 4]}]}],
        "a": {"bush": [{"t": 2, "v": [0, 1, 1]}, {}]}
    })");
    EXPECT_THAT((std::array{level->width, level->height, level->scale, level->minScale, level->maxScale}),
                ElementsAre(4000, 3000, 1, 0.25, 2));
    EXPECT_EQ(level->getStartPoint(), Vec2(0, 70));
    EXPECT_EQ(level->getGroupCount(), 3);
    // Area -1 answers with the last count.
    for (const auto& [area, count] : {std::pair{0, 3}, {1, 5}, {3, 9}, {-1, 9}}) {
        EXPECT_EQ(level->getRequiredCount(area), count) << area;
    }
    EXPECT_THAT(level->tileMaps, ElementsAre(FieldsAre("map.xml", Vec2(1, 2))));
    // The common scale "s" wins over "sx": the first item has 2 and 3 and becomes (2, 2). The
    // second has just "sx" and becomes (3, 1).
    EXPECT_THAT(level->imageItems,
                ElementsAre(FieldsAre("bush", Vec2(3, 4), 5, 6, true, false, Vec2(2, 2), 7),
                            FieldsAre("", Vec2(0, 0), 0, -1, false, true, Vec2(3, 1), 0)));
    EXPECT_THAT(
        level->spineGroups,
        ElementsAre(FieldsAre("mill.atlas", ElementsAre(FieldsAre("mill.json", 8, Rect{1, 2, 3, 4})))));
    EXPECT_EQ(Json(*level->animations.at("bush")),
              Json::parse(R"([{"t": 2, "v": [0, 1, 1]}, {"t": 0, "v": []}])"));

    // Levels out of range are stored as 0, not as the nearest valid one. Asking for 3 right after
    // 2 gives 0.
    for (const auto& [asked, stored] : {std::pair{2, 2}, {3, 0}, {1, 1}, {-1, 0}}) {
        level->setExtraLevel(asked);
        EXPECT_EQ(level->getExtraLevel(), stored);
    }
}

TEST_F(PuzzleDataTest, WhatCannotBeReadKeepsItsDefaultOrEndsItsList) {
    TinyLevel content;
    // A single value of the wrong type or size keeps its default: "z" of 1e12 does not fit an int
    // and stays 0. An element that cannot be read ends its list, so the items stop at "large", the
    // spine items at 5 and the groups at null, and the sound elements after them are dropped.
    content.data = Json::parse(R"({
        "w": 4000, "h": 3000, "stPt": [0, 0], "scale": "big", "minScale": 1e300, "reqCts": [1, 1e30, 3],
        "bg": {"t": "map.xml"}, "a": [1],
        "items": [{"fx": 1, "p": [7], "z": 1e12}, {"s": "large"}, {}],
        "s": [{"m": [{"bb": []}, 5, {}]}, null, {}]
    })");
    // JSON text cannot express NaN, so it is set on the parsed value.
    content.data["maxScale"] = std::numeric_limits<double>::quiet_NaN();
    const auto level = read(content);

    EXPECT_THAT((std::array{level->scale, level->minScale, level->maxScale}), ElementsAre(1.2f, 0.5f, 3.0f));
    // A start point of (0, 0) counts as not given. The first test's (0, 70) is kept, so a single
    // zero is allowed.
    EXPECT_EQ(level->getStartPoint(), Vec2(1000, 750));
    // The list of counts ends at 1e30, so the 3 after it is lost as well.
    EXPECT_EQ(level->getGroupCount(), 1);
    EXPECT_THAT(level->tileMaps, IsEmpty());
    EXPECT_THAT(level->animations, IsEmpty());
    EXPECT_THAT(level->imageItems,
                ElementsAre(FieldsAre("", Vec2(7, 0), 0, -1, false, false, Vec2(1, 1), 0)));
    ASSERT_THAT(level->spineGroups, SizeIs(1));
    EXPECT_THAT(level->spineGroups[0].items, SizeIs(1));

    EXPECT_EQ(readDescription("[1, 2]")->getRequiredCount(0), 0);
}

TEST_F(PuzzleDataTest, HiddenObjectsNeedALookAndInTheClassicRoundAPlace) {
    TinyLevel content;
    content.data["t"] = Json::parse(R"([
        {"i": "ghost", "m": [{}]},
        {"i": "bee", "e": 1.9, "m": [{"p": [1.5, 2], "z": 3, "id": 17, "g": 4}, {}]},
        {"i": "apple", "m": []},
        {"i": "apple", "e": true, "m": [{}]}
    ])");
    const auto level = read(content);
    // The ghost has no image and the first apple no place, which leaves the bee and the second
    // apple.
    ASSERT_THAT(level->treasures, SizeIs(2));
    const TreasureData& bee = *level->treasures[0];
    EXPECT_THAT(*bee.image, FieldsAre("bee", "Bee", "spine/bee.atlas", "spine/dot.json"));
    // "e" must be a number: true is ignored and gives 0, while the bee's 1.9 is cut to 1.
    EXPECT_EQ(level->treasures[1]->animated, 0u);
    EXPECT_EQ(bee.getAnimationId(0, 0), "t_17");
    EXPECT_EQ(bee.getAnimationId(0, 2), "t_extra_2_17");
    // The bee has two places, so index 2 is already past the end and gives an empty id, as does
    // -1.
    EXPECT_EQ(bee.getAnimationId(2, 0), "");
    EXPECT_EQ(bee.getAnimationId(-1, 0), "");

    const auto extra = makeRef<ExtraTreasureData>();
    from_json(content.data, *extra);
    // The images come from the level, so the ghost can be dropped only at this step. The apple
    // without places stays, unlike in the classic round.
    extra->assignTreasureImages(level);
    EXPECT_EQ(Json(*extra), Json::parse(R"({"t": [
        {"i": "bee", "e": 1, "m": [{"p": [1.5, 2], "z": 3, "id": 17, "g": 4}, {"p": [0, 0], "z": 0, "id": -1, "g": -1}]},
        {"i": "apple", "e": 0, "m": []},
        {"i": "apple", "e": 0, "m": [{"p": [0, 0], "z": 0, "id": -1, "g": -1}]}
    ]})"));
}

TEST_F(PuzzleDataTest, NamesFollowTheLanguageAndFallBackToEnglish) {
    using qelvar::Language;
    qelvar::setSupportedLangs({Language::English, Language::German, Language::French});
    TinyLevel content;
    // The bee's German name is not text, so that one name falls back to English.
    content.files["i18n/de.json"] = packed({{"apple", "Apfel"}, {"bee", 7}});
    const auto level = read(content);
    const auto names = [&] {
        return level->treasures[0]->image->name + " " + level->treasures[1]->image->name;
    };

    qelvar::setLang(Language::German);
    EXPECT_EQ(names(), "Apfel Bee");
    qelvar::setLang(Language::French);
    EXPECT_EQ(names(), "Apple Bee");

    // With no English list left, the object's id serves as its name.
    content.files.erase("i18n/en.json");
    EXPECT_EQ(read(content)->getTreasureImage("bee")->name, "bee");
}

TEST_F(PuzzleDataTest, TexturesLoadOneAtATimeAndUnloadWhole) {
    const auto level = read(TinyLevel(kGreen));
    beginTextures(level);
    runReads(1);
    EXPECT_THAT(textureKeys(), ElementsAre("/spine/dot.png"));
    runReads(2);
    EXPECT_THAT(outcomes, IsEmpty());
    runReads();
    EXPECT_THAT(outcomes, ElementsAre(true));
    expectLoaded(*level, kGreen);
    EXPECT_TRUE(kd_AtlasLoader::shared().load("spine/dot.atlas"));
    EXPECT_TRUE(kd_AtlasLoader::shared().load("spine/bee.atlas"));

    // This must also free what the atlas loader was asked for just above.
    level->unloadTextures();
    expectNothingLoaded();
}

TEST_F(PuzzleDataTest, ATextureThatCannotBeMadeFailsTheLoadButAMissingFrameListDoesNot) {
    TinyLevel content;
    // Neither this list nor its texture is in the package yet. The steps below add a broken
    // texture, then a good one, while the list stays missing.
    content.data["atlas"].push_back("atlas/more.plist");
    // The temporary level lives to the end of the statement, which covers the reads that
    // loadTextures runs.
    loadTextures(read(content).get());
    expectNothingLoaded();

    content.files["atlas/more.webp"] = "no picture";
    loadTextures(read(content).get());
    expectNothingLoaded();
    EXPECT_THAT(log.takeErrors(), testing::Not(IsEmpty()));

    content.files["atlas/more.webp"] = content.files["atlas/things.webp"];
    loadTextures(read(content).get());
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
    EXPECT_THAT(log.takeErrors(), ElementsAre(testing::HasSubstr("atlas/more.plist")));
}

TEST_F(PuzzleDataTest, ASheetsTextureLiesBesideItWhateverItsFolderIsCalled) {
    TinyLevel content;
    // The folder's name contains the extension too. Replacing the first ".plist" in the path would
    // look in "old.webp", so just the ending may be changed.
    content.data["atlas"] = {"old.plist/things.plist"};
    content.files["old.plist/things.plist"] = content.files["atlas/things.plist"];
    content.files["old.plist/things.webp"] = content.files["atlas/things.webp"];
    loadTextures(read(content).get());
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_NE(GameTextureCache::shared().getTexture("old.plist/things.webp"), nullptr);
}

TEST_F(PuzzleDataTest, APackageThatCannotBeOpenedFailsAtOnce) {
    const auto level = makeRef<PuzzleData>();
    level->load("nowhere.zip");
    beginTextures(level);
    // The answer is there before any frame has run.
    EXPECT_THAT(outcomes, ElementsAre(false));
    expectNothingLoaded();
}

TEST_F(PuzzleDataTest, UnloadingALevelLateLeavesTheNextOneAlone) {
    const auto first = read(TinyLevel(kRed));
    loadTextures(first);
    // Holding the atlas keeps its address from being reused, so the comparison at the end proves
    // that a new one was made.
    const RefPtr<Atlas> firstAtlas = kd_AtlasLoader::shared().load("spine/bee.atlas");

    const auto next = read(TinyLevel(kBlue));
    beginTextures(next);
    runReads(2);
    // Unloads the first level while the next is loading and, further down, again when it has
    // loaded. Neither may touch the shared caches that now belong to the next level.
    first->unloadTextures();
    runReads();
    first->unloadTextures();

    EXPECT_THAT(outcomes, ElementsAre(true, true));
    expectLoaded(*next, kBlue);
    EXPECT_NE(kd_AtlasLoader::shared().load("spine/bee.atlas"), firstAtlas.get());
}

TEST_F(PuzzleDataTest, ALoadThatIsDisplacedOrUnloadedAtAnyStepFails) {
    // Steps 0 to 3 all fall before the load is complete, so each pass interrupts it at another
    // point.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        outcomes.clear();
        // The test lets go of this level at once, yet its callback must still come, with false.
        beginTextures(read(TinyLevel(kRed)).get());
        runReads(step);
        const auto next = read(TinyLevel(kBlue));
        loadTextures(next);
        expectLoaded(*next, kBlue);

        beginTextures(next);
        runReads(step);
        next->unloadTextures();
        runReads();
        expectNothingLoaded();
        // The first load was displaced, the second finished and the third was unloaded on its way.
        EXPECT_THAT(outcomes, ElementsAre(false, true, false));
    }
}

}  // namespace
