/*
 * Checks how a game of one picture is saved, resumed and ended, using games that `start` loads on
 * a tiny level. A typical test finds some places, saves, and calls `start` again to see what comes
 * back from the file. Writes run on IoWorker, so tests wait for it before they look at the disk,
 * or hold it to keep a write pending. Wins go to UserData and the progress of a round to
 * GameProgressData, and both outlive the game file. A file size limit of zero plays the full disk.
 */
#include "Classes/model/play/GameData.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/DeleteAccountHelper.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Levels.h"
#include "tests/support/SilentJava.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

constexpr int kPictureId = 7;

// WithSilentJava is the first base, so it is constructed before the engine and destroyed after it.
class GameDataTest : protected WithSilentJava, public EngineTest {
protected:
    // Writes the level anew on each call, so a change made to `content` beforehand takes effect.
    // The game resumes from the file that exists for the picture and round, which lets a second
    // call serve as a reload.
    RefPtr<GameData> start(int round = 0) {
        auto level = makeRef<PuzzleData>();
        level->load(content.write(pathOf("level.zip")));
        level->puzzle = makeRef<Puzzle>();
        level->puzzle->id = kPictureId;
        level->setExtraLevel(round);
        return GameData::load(level);
    }

    /// The first places of the list, so many in all.
    static void findFirst(GameData& game, int count) {
        // The count runs down across the kinds: with 3, apple takes places 0 and 1, and bee takes
        // place 0. It starts at the first place again on each call, so 2 after 1 makes two finds,
        // not three.
        for (const TreasureData* kind : game.getTreasures()) {
            for (int i = 0; i < std::ssize(kind->places) && count > 0; ++i, --count) game.setFound(kind, i);
        }
    }

    static void findAndSave(GameData& game, int count) {
        findFirst(game, count);
        game.save();
        // The worker does the writing, so a look at the file without this wait could come too
        // early.
        IoWorker::shared().waitUntilIdle();
    }

    /// The save fails, and its failure reaches the game.
    void findAndSaveOnAFullDisk(GameData& game, int count) {
        // Has to outlive the wait inside findAndSave, because it is the worker's write that must
        // hit the limit.
        const FileSizeLimit full(0);
        findAndSave(game, count);
        runFrames();
    }

    static std::string pathOf(const std::string& name) { return Files::shared().writablePath() + name; }
    static bool exists(const std::string& name) { return Files::shared().exists(pathOf(name)); }
    static void store(const std::string& name, const char* json) {
        Files::shared().write(pathOf(name), qelvar::toMsgPack(Json::parse(json)));
    }

    TinyLevel content;
};

TEST_F(GameDataTest, AGameGoesOnAfterARestart) {
    {
        const auto game = start();
        game->setFound(game->getTreasures()[0], 1);
        game->update(12.5f);
        game->hintsUsed = 2;
        game->save();
    }
    restartEngine();
    EXPECT_EQ(qelvar::parseMsgPackFile(pathOf("game_7")),
              R"({"s": {"apple": [1]}, "d": 12.5, "h": 2, "e": 0})"_json);

    const auto game = start();
    EXPECT_FALSE(game->isFound(game->getTreasures()[0], 0));
    EXPECT_TRUE(game->isFound(game->getTreasures()[0], 1));
    EXPECT_EQ(game->elapsed, 12.5f);
    EXPECT_EQ(game->hintsUsed, 2);
    // A find of round 0 must not show up in round 1.
    EXPECT_EQ(start(1)->getTotalFoundCount(), 0);
}

TEST_F(GameDataTest, AnOutdatedOrDamagedFileAlwaysLeavesSomethingToFind) {
    // A save with nothing left to find is deleted and the game starts over with 0 finds. Places
    // count once, and only if the level has them: of -1, 1, 1, 32 and 2000000000 just the 1
    // remains. An entry of the wrong type is skipped alone, so bee still counts beside a broken
    // apple.
    const struct {
        const char* file;
        int found;
        bool isKept;
    } cases[] = {
        {R"({"s": {"apple": [0, 1], "bee": [0]}})", 0, false},
        // Complete only once the place that is gone no longer counts, and the other way round.
        {R"({"s": {"apple": [0, 1, 2], "bee": [0]}})", 0, false},
        {R"({"s": {"apple": [0, 1], "pear": [0]}})", 2, true},
        {R"({"s": {"apple": [-1, 1, 1, 32, 2000000000], "bee": [99999999999]}})", 1, true},
        {R"({"s": {"apple": "all", "bee": [0]}, "d": "x", "e": -4})", 1, true},
        {R"([1, 2])", 0, true},
    };
    for (const auto& [file, found, isKept] : cases) {
        SCOPED_TRACE(file);
        store("game_7", file);
        const auto game = start();
        EXPECT_EQ(game->getTotalFoundCount(), found);
        EXPECT_EQ(game->round, 0);
        EXPECT_EQ(exists("game_7"), isKept);
    }
}

// The suffix overrules the e inside the file: game_7_e1 says 2 but is resumed as round 1. The
// plain game_7 with e 2 belongs to round 2, and its 5 hints are still there when that round
// starts.
TEST_F(GameDataTest, TheFilesNameDecidesTheRound) {
    store("game_7", R"({"h": 5, "e": 2})");
    store("game_7_e1", R"({"h": 3, "e": 2})");

    const auto adventure = start(1);
    EXPECT_EQ(adventure->round, 1);
    EXPECT_EQ(adventure->hintsUsed, 3);
    EXPECT_EQ(adventure->getTreasureTotalCount(), 1);
    EXPECT_FALSE(adventure->firstPlay);

    EXPECT_FALSE(exists("game_7"));
    EXPECT_EQ(start(2)->hintsUsed, 5);
}

TEST_F(GameDataTest, AnExtraRoundWithNothingToFindResumesTheClassicOne) {
    // Without this entry both extra rounds fall back to round 0 and resume game_7, so bee is found
    // and the apple of the round 2 file is not.
    content.files.erase("extra_1");
    store("game_7_e2", R"({"s": {"apple": [0]}, "e": 2})");
    store("game_7", R"({"s": {"bee": [0]}})");
    for (const int round : {1, 2}) {
        const auto game = start(round);
        EXPECT_EQ(game->round, 0);
        EXPECT_TRUE(game->firstPlay);
        EXPECT_EQ(game->getTreasureTotalCount(), 3);
        EXPECT_EQ(game->foundMap, (decltype(game->foundMap){{"bee", {0}}}));
    }
    EXPECT_FALSE(exists("game_7_e2"));
}

TEST_F(GameDataTest, AreasOpenOneByOneOnlyInAFirstPlay) {
    const auto after = [this](int finds) {
        // Nothing is saved here, so each call begins without finds.
        const auto game = start();
        findFirst(*game, finds);
        return std::tuple(game->getCurrentGroupIndex(), game->getCurrentRequireCount(),
                          game->getCurrentLeftCount(), game->isLastGroup(), game->isCurrentGroupFound());
    };
    // The required counts add up over the areas, 2 and then 3. One find leaves 2 - 1 = 1, and two
    // finds move on to index 1 and leave 3 - 2 = 1.
    EXPECT_THAT(after(1), FieldsAre(0, 2, 1, false, false));
    EXPECT_THAT(after(2), FieldsAre(1, 3, 1, true, true));
    EXPECT_THAT(after(3), FieldsAre(2, 3, 0, false, true));

    UserData::shared().setPuzzleFinished(start()->puzzleData->puzzle);
    EXPECT_THAT(after(2), FieldsAre(2, 3, 1, false, false));
    EXPECT_THAT(after(3), FieldsAre(2, 3, 0, false, true));
}

TEST_F(GameDataTest, AWinLeavesNoFileAndNoProgress) {
    GameProgressData& progress = GameProgressData::shared();
    // Progress is not recorded for a picture that has no default values yet.
    progress.setDefaultValueIfNeeded(kPictureId);
    const auto game = start();
    findFirst(*game, 2);
    game->saveProgression();
    EXPECT_EQ(progress.getNumerator(kPictureId, 0), 2);

    // Keeps the write of `save` pending while `clean` runs, so a late write that brought the file
    // back would fail the test.
    IoWorker::shared().holdWork();
    findFirst(*game, 3);
    game->save();
    game->clean();
    game->saveProgression();
    IoWorker::shared().waitUntilIdle();
    EXPECT_FALSE(exists("game_7"));
    EXPECT_EQ(progress.getNumerator(kPictureId, 0), 0);
    EXPECT_EQ(progress.getDenominator(kPictureId, 0), 3);
}

TEST_F(GameDataTest, AWinThatAFullDiskKeepsFromBeingStoredCountsWhenThePictureIsLoadedAgain) {
    {
        const auto game = start();
        findAndSave(*game, game->getTreasureTotalCount());
        const FileSizeLimit full(0);
        EXPECT_FALSE(game->storeWin());
    }
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("[DB] exeSql failed")));
    EXPECT_TRUE(exists("game_7"));
    EXPECT_EQ(UserData::shared().getPuzzleFinishCount(kPictureId), 0);

    // Loading the complete file counts the win and deletes the file. The next load finds none, so
    // the count stays at 1.
    EXPECT_EQ(start()->getTotalFoundCount(), 0);
    EXPECT_EQ(UserData::shared().getPuzzleFinishCount(kPictureId), 1);
    EXPECT_FALSE(exists("game_7"));
    EXPECT_EQ(start()->getTotalFoundCount(), 0);
    EXPECT_EQ(UserData::shared().getPuzzleFinishCount(kPictureId), 1);
}

TEST_F(GameDataTest, AFindThatAFullDiskKeptFromBeingSavedIsSavedWhenThePlayerLeavesThePicture) {
    const auto game = start();
    findAndSave(*game, 1);
    findAndSaveOnAFullDisk(*game, 2);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(start()->getTotalFoundCount(), 1);

    // The game has learned that its last write failed, so leaving the picture repeats it.
    game->saveProgression();
    IoWorker::shared().waitUntilIdle();
    EXPECT_EQ(start()->getTotalFoundCount(), 2);
}

TEST_F(GameDataTest, AWonGameWhoseFileAFullDiskKeptFromBeingSavedIsNotWrittenAgain) {
    const auto game = start();
    findAndSave(*game, 1);
    findAndSaveOnAFullDisk(*game, game->getTreasureTotalCount());
    log.takeErrors();
    EXPECT_TRUE(game->storeWin());
    // The failed save must not be repeated here: a complete file would count the win a second time
    // at the next load.
    game->saveProgression();
    IoWorker::shared().waitUntilIdle();
    EXPECT_FALSE(exists("game_7"));
    EXPECT_EQ(UserData::shared().getPuzzleFinishCount(kPictureId), 1);
}

TEST_F(GameDataTest, ANewcomerIsSparedAdBreaks) {
    const auto game = start();
    game->update(500);
    EXPECT_FALSE(game->shouldShowAdBreak());

    // The 500 played as a newcomer does not carry over. After the 20 finds, 10 is still too short
    // and 1 more brings the break.
    UserData::shared().addTotalFoundCount(20);
    game->update(10);
    EXPECT_FALSE(game->shouldShowAdBreak());
    game->update(1);
    EXPECT_TRUE(game->shouldShowAdBreak());

    game->adBreakInterval = 0;
    EXPECT_FALSE(game->shouldShowAdBreak());
}

TEST_F(GameDataTest, BothWipesDeleteTheSavedGamesAndNothingElse) {
    // The folder's name begins like that of a saved game, yet it has to stay along with its
    // content.
    Files::shared().createFolder(pathOf("game_folder"));
    for (const auto wipe : {DeleteAccountHelper::deleteSignData, DeleteAccountHelper::deleteAccountData}) {
        for (const char* name : {"game_3_e1", "guid", "game_folder/game_4"}) store(name, "{}");
        // The write is not waited for, so the wipe has to cope with one that may still be queued.
        start()->save();
        wipe();
        EXPECT_FALSE(exists("game_7"));
        EXPECT_FALSE(exists("game_3_e1"));
        for (const char* name : {"guid", "game_folder/game_4"}) EXPECT_TRUE(exists(name)) << name;
    }
}

}  // namespace
