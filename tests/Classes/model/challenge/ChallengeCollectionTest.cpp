/*
 * Checks what a challenge collection reads from its pack, how a challenge record is parsed, and
 * how such a record shapes a game and its widgets. PackedCollection stores a pack and unpacks its
 * sounds before a test starts; its addChallenge and record then build challenges and their records
 * by hand, without a catalogue. Pictures are read in the background, so a test has to call
 * waitForWorker before it looks at what the callbacks received. The widget test needs the real
 * assets and therefore has a fixture of its own.
 */
#include <nlohmann/json.hpp>

#include "Classes/game/footer/TreasureProgressWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "framework/nodes/Factories.h"
#include "tests/Classes/model/challenge/ChallengeFixtures.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/Levels.h"
#include "tests/support/SilentJava.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Expected for a look that has no sound in the pack's table, or whose sound name is refused.
constexpr char kDefaultTap[] = "sfx/challenge/default_tap.mp3";

/// A collection whose pack is in place, with its sounds unpacked.
struct PackedCollection {
    // The order matters: the record has to be read before the collection is asked where its pack
    // belongs, and the pack must be there before its sounds can be unpacked. Waiting for the
    // worker lets the unpacking end before a test lists or plays the sounds.
    PackedCollection() {
        const std::string pack = packZip();
        from_json(collectionRecord(4, "https://example.invalid/forest.zip", pack), *collection);
        Files::shared().write(collection->getStorageFile(), asBytes(pack));
        collection->extractSoundsIfAny();
        IoWorker::shared().waitUntilIdle();
    }

    /// Challenges of the collection, on picture 12 unless said otherwise.
    ChallengePuzzle* addChallenge(int id, int puzzleId = 12) {
        // The list owns the challenge. The returned pointer stays good when the list grows,
        // because growing moves the references and not the objects.
        auto& challenge = *collection->challenges.emplace_back(makeRef<ChallengePuzzle>());
        challenge.id = id;
        challenge.puzzleId = puzzleId;
        // Taken after the append, so the first challenge gets 1 - 1 = 0.
        challenge.index = static_cast<int>(collection->challenges.size()) - 1;
        challenge.collection = collection.get();
        return &challenge;
    }

    /// A record of this collection's challenge whose objects are "bee" and "ghost", a look that the pack
    /// does not have.
    RefPtr<ChallengePuzzleData> record(ChallengePuzzle* challenge, Json json = Json::object()) {
        // Replaces a "t" that the caller may have passed, and keeps the other keys. The first
        // place of "bee" has the id 17, which the animation ids below end in; the second place has
        // none.
        json["t"] =
            Json::parse(R"([{"e": 1, "i": "bee", "m": [{"p": [300, 400], "id": 17}, {"p": [500, 450]}]},
                                    {"i": "ghost", "m": [{"p": [10, 10]}]}])");
        auto data = makeRef<ChallengePuzzleData>();
        from_json(json, *data);
        // The links are set after reading, as from_json knows nothing of a collection. Only with
        // the pack's looks at hand can "ghost" be dropped, so two objects are read and one is
        // left.
        data->setChallenge(challenge);
        data->setCollection(collection);
        return data;
    }

    // Made by its initialiser before the constructor's body runs, so the body can already fill it.
    // The const fixes which collection is held, not what is in it.
    const RefPtr<ChallengeCollection> collection = makeRef<ChallengeCollection>();
};

class ChallengeCollectionTest : protected WithSilentJava, public EngineTest {
protected:
    ChallengeCollectionTest() {
        // Picture 12 is the only one listed, which makes an id such as 99 a picture that the store
        // does not know.
        writeAsset("data/puzzles",
                   qelvar::toMsgPack({{"puzzles", {{{"id", 12}, {"name", {{"en", "Lake"}}}}}}}));
        // Collects the reported paths in the order of playing, so tests can compare the whole
        // sequence.
        Audio::shared().setObserver([this](const std::string& path) { played.push_back(path); });
    }

    void waitForWorker() {
        // The reads have to end first and the frames come after, so that finished results can be
        // handed to the callbacks. The other way round, the frames could pass before a read was
        // done.
        IoWorker::shared().waitUntilIdle();
        runFrames();
    }

    PackedCollection pack;
    // Declared after pack, since it is initialised from it.
    ChallengeCollection* const collection = pack.collection.get();
    std::vector<std::string> played;
};

TEST_F(ChallengeCollectionTest, ThePackGivesItsCoverLooksAndSounds) {
    std::vector<Size> sizes;
    collection->loadCoverImage([&](Texture* texture) { sizes.push_back(texture->size()); });
    collection->loadTexture("progress_bg.png", [&](Texture* texture) { sizes.push_back(texture->size()); });
    // A missing file still calls back, with a null texture. It is noted as an empty size, while a
    // texture found by mistake would show up as 1 by 1.
    collection->loadTexture("missing.png",
                            [&](Texture* texture) { sizes.push_back(texture ? Size(1, 1) : Size()); });
    EXPECT_THAT(sizes, IsEmpty()) << "read in the background";
    waitForWorker();
    EXPECT_THAT(sizes, ElementsAre(Size(8, 8), Size(8, 8), Size()));

    EXPECT_EQ(collection->getTreasureImage("bee"), nullptr) << "not read yet";
    // Returns true when it has read the looks and false when they were there already, so the
    // second call reads nothing.
    EXPECT_TRUE(collection->loadTreasureImages());
    EXPECT_FALSE(collection->loadTreasureImages());
    ASSERT_NE(collection->getTreasureImage("bee"), nullptr);
    EXPECT_EQ(collection->getTreasureImage("bee")->name, "Bee");
    EXPECT_EQ(collection->getTreasureImage("wasp"), nullptr);

    writeAsset(kDefaultTap, "ID3");
    collection->loadSounds();
    // Four cases in turn: "bee" has a sound; "lost" names gone.mp3, which is tried and logged as
    // an error; "escape" names a path outside the folder and gets the default; "wasp" is not in
    // the table and gets the default too.
    for (const char* imageId : {"bee", "lost", "escape", "wasp"}) collection->playClickSound(imageId);
    const std::string sounds = collection->getSoundsCacheDir();
    EXPECT_THAT(played, ElementsAre(sounds + "buzz.mp3", sounds + "gone.mp3", kDefaultTap, kDefaultTap))
        << "a name that leads out of the sounds folder is not played";
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("gone.mp3"))) << "a sound that the pack lacks";
    // The refused and the missing sound left nothing behind, and the pack's pictures are not
    // unpacked into this folder.
    EXPECT_THAT(Files::shared().list(sounds), ElementsAre(sounds + "buzz.mp3"));
}

TEST_F(ChallengeCollectionTest, TheSkeletonTextureIsRegisteredOnceUntilUnloaded) {
    collection->loadTreasureImages();
    const TreasureImageData& bee = *collection->getTreasureImage("bee");
    GameTextureCache& textures = GameTextureCache::shared();

    // The first skeleton puts the texture it needs into the shared cache, under the name
    // "/dot.png".
    RefPtr<kd_Spine> first = collection->makeSpine(bee);
    ASSERT_TRUE(first);
    EXPECT_NE(textures.getTexture("/dot.png"), nullptr);

    // Empties the cache without telling the collection. It still takes the texture for registered,
    // so the next skeleton does not put it back.
    textures.clearTextures();
    EXPECT_TRUE(RefPtr<kd_Spine>(collection->makeSpine(bee)));
    EXPECT_EQ(textures.getTexture("/dot.png"), nullptr) << "registered once";

    // Makes the collection forget that it registered the texture, and so the next skeleton
    // registers it again.
    collection->unloadSpineTexture();
    EXPECT_TRUE(RefPtr<kd_Spine>(collection->makeSpine(bee)));
    EXPECT_NE(textures.getTexture("/dot.png"), nullptr);
}

TEST_F(ChallengeCollectionTest, ARecordIsReadOverItsDefaults) {
    struct Case {
        Json json;
        int puzzleId, countdown, required;
        float scale, minScale, maxScale;
        Rect border;
    };
    // A missing key or a value of the wrong type leaves the default, as "big" leaves 3.0 for
    // maxScale. A border is read number by number up to the first that fails: three numbers leave
    // the height at 0, and "wide" in second place also discards the 800 and 600 after it.
    const Case cases[] = {
        {{{"reqCount", 15}}, 0, 90, 15, 1.8f, 0.5f, 3.0f, {}},
        {{{"puzzle", 7}, {"countdown", 60}, {"scale", 2}, {"minScale", 0.6}, {"maxScale", "big"}},
         7,
         60,
         20,
         2.0f,
         0.6f,
         3.0f,
         {}},
        {{{"border", {100, 200, 800}}}, 0, 90, 20, 1.8f, 0.5f, 3.0f, {100, 200, 800, 0}},
        {{{"border", {100, "wide", 800, 600}}}, 0, 90, 20, 1.8f, 0.5f, 3.0f, {100, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.dump());
        ChallengePuzzleData data;
        from_json(c.json, data);
        EXPECT_EQ(data.puzzleId, c.puzzleId);
        EXPECT_EQ(data.countdown, c.countdown);
        EXPECT_EQ(data.requiredCount, c.required);
        EXPECT_FLOAT_EQ(data.scale, c.scale);
        EXPECT_FLOAT_EQ(data.minScale, c.minScale);
        EXPECT_FLOAT_EQ(data.maxScale, c.maxScale);
        EXPECT_EQ(data.border, c.border);
    }

    // Written and read again, it is the same.
    const auto data = pack.record(pack.addChallenge(5), {{"puzzle", 7}, {"border", {100, 200, 800, 600}}});
    Json written;
    to_json(written, *data);
    ChallengePuzzleData again;
    from_json(written, again);
    EXPECT_EQ(again.puzzleId, 12);
    EXPECT_EQ(again.border, Rect(100, 200, 800, 600));
    // "ghost" was dropped before writing, so it does not come back; "bee" keeps both its places.
    ASSERT_EQ(again.treasures.size(), 1u);
    EXPECT_EQ(again.treasures[0]->places.size(), 2u);
}

TEST_F(ChallengeCollectionTest, ARecordKnowsItsChallengeAndDropsObjectsThatThePackCannotDraw) {
    // Linked to no challenge or collection, a record answers with 0, -1 or an empty name instead
    // of failing.
    ChallengePuzzleData loose;
    EXPECT_EQ(loose.getId(), 0);
    EXPECT_EQ(loose.getChallengeId(), -1);
    EXPECT_EQ(loose.getCollectionId(), -1);
    EXPECT_EQ(loose.getName(), "");

    ChallengePuzzle* first = pack.addChallenge(5);
    // Brings the list to ten, with ids 5 to 14. The last one has index 9 and is named "Forest -
    // 10": the number is the index plus one, padded to two digits, and not the id.
    for (int id = 6; id < 15; ++id) pack.addChallenge(id);
    const auto data = pack.record(first, {{"puzzle", 7}, {"border", {100, 200, 800, 600}}});
    EXPECT_EQ(data->getPuzzleId(), 12);
    EXPECT_EQ(data->getChallengeId(), 5);
    EXPECT_EQ(data->getCollectionId(), 4);
    EXPECT_EQ(data->getName(), "Forest - 01");
    EXPECT_EQ(pack.record(collection->getPuzzle(9))->getName(), "Forest - 10");
    // The middle of the border: 100 + 800 / 2 = 500 and 200 + 600 / 2 = 500.
    EXPECT_EQ(data->getStartPoint(), Vec2(500, 500));

    ASSERT_EQ(data->treasures.size(), 1u);
    const TreasureData& bee = *data->treasures[0];
    // Compares pointers, so an equal copy of the look would not do.
    EXPECT_EQ(bee.image, collection->getTreasureImage("bee"));
    // With the record, the id is made of the challenge's id 5 and the place's id 17. Without it,
    // the second argument takes the challenge's part and the prefix changes to "t_extra".
    EXPECT_EQ(bee.getAnimationId(0, 2, data.get()), "t_challenge_5_17");
    EXPECT_EQ(bee.getAnimationId(0, 2), "t_extra_2_17");
}

TEST_F(ChallengeCollectionTest, AChallengeOpensWithItsPictureAndIsFinishedByItsFirstWin) {
    ChallengePuzzle* open = pack.addChallenge(5);
    // Its picture is not in the store, so it has no name and stays locked whatever else is
    // finished.
    ChallengePuzzle* unknown = pack.addChallenge(6, 99);
    EXPECT_TRUE(open->isLocked());
    EXPECT_EQ(open->getClassicName(), "Lake");
    EXPECT_EQ(unknown->getClassicName(), "");
    EXPECT_FALSE(collection->hasNewPuzzle());

    // Finishing the picture unlocks the challenge on it, and that alone makes the collection have
    // something new, until it is visited.
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().findPuzzleById(12));
    EXPECT_FALSE(open->isLocked());
    EXPECT_TRUE(unknown->isLocked());
    EXPECT_EQ(collection->getUnlockedPuzzleCount(), 1);
    EXPECT_TRUE(collection->hasNewPuzzle());
    EXPECT_TRUE(collection->hasUnfinishedPuzzle());
    collection->visit();
    EXPECT_FALSE(collection->hasNewPuzzle());

    EXPECT_FALSE(open->isFinished());
    ChallengeManager::shared().addFinishCount(5);
    EXPECT_TRUE(open->isFinished());
    // The second challenge is not finished either, but a locked one does not count as unfinished.
    EXPECT_FALSE(collection->hasUnfinishedPuzzle());
}

TEST_F(ChallengeCollectionTest, AChallengeIsATimedGameOnItsBorderWonByItsRequiredFinds) {
    TinyLevel content;
    auto level = makeRef<PuzzleData>();
    level->load(content.write(Files::shared().writablePath() + "level.zip"));
    // Linked by hand, as the level's file is loaded here without the store. The id is also the
    // number in the "game_12" path checked below.
    level->puzzle = makeRef<Puzzle>();
    level->puzzle->id = 12;
    // The "bee" in this record has two places and two finds are required, so finding both wins the
    // game.
    const auto data = pack.record(pack.addChallenge(5), {{"reqCount", 2},
                                                         {"countdown", 60},
                                                         {"scale", 2},
                                                         {"minScale", 0.75},
                                                         {"maxScale", 4},
                                                         {"border", {100, 200, 400, 300}}});

    const RefPtr<GameData> game = GameData::load(level, data);
    EXPECT_EQ(game->mode, GameMode::Challenge);
    EXPECT_EQ(game->countDown, 60);
    EXPECT_FALSE(game->firstPlay);
    ASSERT_EQ(game->getTreasures().size(), 1u);
    EXPECT_EQ(game->getTreasures()[0]->imageId, "bee");
    EXPECT_EQ(game->getTreasureTotalCount(), 2);
    EXPECT_EQ(game->getCurrentRequireCount(), 2);
    EXPECT_FLOAT_EQ(game->getInitScale(), 2);
    EXPECT_FLOAT_EQ(game->getMinScale(), 0.75f);
    EXPECT_FLOAT_EQ(game->getMaxScale(), 4);
    EXPECT_EQ(game->getBorder(), Rect(100, 200, 400, 300));
    // The middle of the border again: 100 + 400 / 2 = 300 and 200 + 300 / 2 = 350.
    EXPECT_EQ(game->getStartPoint(), Vec2(300, 350));
    EXPECT_EQ(game->getDataFile(0), "");

    // One of two places is found, which leaves 2 - 1 = 1 and the group still open.
    game->setFound(game->getTreasures()[0], 0);
    EXPECT_FALSE(game->isCurrentGroupFound());
    EXPECT_EQ(game->getCurrentLeftCount(), 1);
    game->setFound(game->getTreasures()[0], 1);
    EXPECT_TRUE(game->isAllTreasuresFound());
    EXPECT_TRUE(game->isCurrentGroupFound());
    // A challenge has no data file, so saving must write nothing. The frames give a delayed write
    // the time to show up before the folder is checked.
    game->save();
    runFrames();
    EXPECT_THAT(Files::shared().list(Files::shared().writablePath() + "game_12"), IsEmpty());
    EXPECT_FALSE(Files::shared().exists(Files::shared().writablePath() + "game_12"));

    // Uses up the countdown of 60 seconds in a single step.
    game->update(60);
    EXPECT_TRUE(game->isTimeout());
    game->revive();
    EXPECT_FALSE(game->isTimeout());
}

// As a member, the pack is built after the bases, so its constructor finds the engine's files and
// worker running.
struct ChallengeWidgetsTest : WithSilentJava, AssetsTest {
    PackedCollection pack;
};

TEST_F(ChallengeWidgetsTest, AnAnimatedObjectAndItsTileAreDrawnFromThePack) {
    const auto data = pack.record(pack.addChallenge(5));
    // A plain pointer into the record, so data has to outlive both widgets.
    const TreasureData* bee = data->treasures[0];

    // Without the pack, the skeleton would be missing and a stand-in logged.
    auto* widget = qelvar::make<TreasureWidget>(scene, &SpriteFrameCache::shared(), bee, 0, data.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_NE(dynamic_cast<kd_Spine*>(widget->children().at(0).get()), nullptr);

    auto* tile = qelvar::make<TreasureProgressWidget>(scene, &SpriteFrameCache::shared(), bee, 0, data.get());
    ASSERT_NE(tile, nullptr);
    // In the tile the skeleton sits one level deeper, as the only child of the background.
    const Node* background = tile->children().at(0);
    ASSERT_EQ(background->children().size(), 1u);
    EXPECT_NE(dynamic_cast<const kd_Spine*>(background->children()[0].get()), nullptr);
    // The scene outlives this test's body, but the record that the widgets were given does not, so
    // they are taken off first.
    widget->removeFromParent();
    tile->removeFromParent();
}

}  // namespace
