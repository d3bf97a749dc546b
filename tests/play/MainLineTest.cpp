// The game from end to end, by touches alone and on the real pictures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "engine/io/Files.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"
#include "framework/util/Json.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using nlohmann::json;
using qelvar::formatText;
using qelvar::L_STR;

// Also the text on the button that buyHint taps.
constexpr int kHintPrice = 100;

// The finds that fill a box, counted from the one before, and the coins it pays without an
// advertisement.
struct Gift {
    int finds;
    int coins;
};

/// A day's gift boxes. The last comes again and again.
constexpr Gift kGifts[] = {{30, 8}, {50, 9}, {70, 10}, {100, 12}};
// With it the first two boxes pay 80 and 90 coins.
constexpr int kBestGiftFactor = 10;

Puzzle& puzzleAt(size_t index) {
    return *PuzzleStore::shared().getPuzzles().at(index);
}

std::string nameOf(const Puzzle& puzzle) {
    return qelvar::getLocalizedString(puzzle.names);
}

/// A new player, who keeps an account of their own of what the game owes them.
struct MainLineTest : Test {
    // Runs while the members are still alive, so the log holds the whole play. A destructor can
    // use EXPECT but not ASSERT, which returns.
    ~MainLineTest() override { EXPECT_THAT(log.takeErrors(), IsEmpty()); }

    PictureWidget& picture() { return *game.scene().getPicture(); }

    std::string saveFile(size_t pictureIndex, const std::string& suffix = "") {
        // The folder is joined as it stands, with no separator added. With id 7 and suffix "_e1"
        // the name ends in game_7_e1.
        return formatText("%sgame_%d%s", game.dataFolder(), puzzleAt(pictureIndex).id, suffix);
    }

    // Compares the file with the game that is running, so it has to be called while that picture
    // is open.
    void expectSaved(const std::string& file, int round, int hints) {
        const json saved = qelvar::parseMsgPackFile(file);
        EXPECT_EQ(saved.at("s"), json(game.data().foundMap));
        EXPECT_EQ(saved.at("e"), round);
        EXPECT_EQ(saved.at("h"), hints);
    }

    /// The values that one parameter had, in each event of that name.
    json reported(const std::string& event, const std::string& parameter) {
        // Starts as an empty array because a default json is null, which would not equal an empty
        // list.
        json values = json::array();
        for (const json& parameters : game.events(event)) values.push_back(parameters.at(parameter));
        return values;
    }

    std::vector<std::string> milestones() {
        std::vector<std::string> names = game.events();
        // The match is case-sensitive and drops events such as "game_enter" or
        // "Game_hint_by_coin".
        std::erase_if(names, [](const std::string& name) {
            return !name.starts_with("Level") && !name.starts_with("Tutorial");
        });
        return names;
    }

    // ---- Playing

    void followTutorial() {
        game.tap(game.tutorialItem());
        // The tutorial's find counts towards the totals and the gift box like any other.
        countFind();
        game.waitFor(L_STR("TUTORIAL_LIST"));
        game.tap("bg_footer");
        game.waitFor(L_STR("TUTORIAL_PINCH"));
        game.tap(game.emptySpot());
        game.waitFor("btn_hint");
    }

    void countFind() {
        ++lifetimeFinds;
        // Has to follow each single find: a full box opens its dialog at once, and it must be
        // claimed before play can go on.
        if (++findsInGiftBox == nextGift().finds) claimGift();
    }

    void find(int count) {
        for (int i = 0; i < count; ++i) {
            game.findItems();
            countFind();
            // An empty area with treasures still to find leads to the next one. After the very
            // last find there is none, and the win follows instead.
            if (picture().getTreasures().empty() && !game.data().isAllTreasuresFound()) enterNewArea();
        }
    }

    // The last find ends the round and is left to winAndClaim. With 40 treasures and 12 found,
    // this makes 27 finds.
    void findAllButOne() { find(game.data().getTreasureTotalCount() - game.finds() - 1); }

    void enterNewArea() {
        game.waitFor("NewAreaDialog");
        game.wait(0.7s);
        game.tap("btn_next");
        game.waitUntilGone("NewAreaDialog");
        game.wait(1s);
    }

    void useHint() {
        game.tap("btn_hint");
        game.wait(1s);
        // The hint is paid for when it is shown, not when the treasure is found.
        --owed.hints;
        EXPECT_TRUE(picture().isHintShowing());
        EXPECT_EQ(game.wallet(), owed);
        find(1);
        EXPECT_FALSE(picture().isHintShowing());
    }

    void buyHint() {
        // Only with no hints left does this button open the shop dialog, so owed.hints must be 0
        // here.
        game.tap("btn_hint");
        game.waitFor("HintAcquireDialog");
        game.wait(0.5s);
        game.tap(std::to_string(kHintPrice));
        game.wait(3s);
        // Buying adds the hint to the wallet without using it, so a useHint has to follow.
        owed = {owed.coins - kHintPrice, owed.hints + 1};
        EXPECT_EQ(game.wallet(), owed);
    }

    // ---- Rewards

    const Gift& nextGift() const { return kGifts[std::min(giftsClaimed, std::size(kGifts) - 1)]; }

    /// The first two are multiplied by an advertisement, which is enough to pay for a hint.
    void claimGift() {
        const bool withAd = giftsClaimed < 2;
        const int coins = nextGift().coins * (withAd ? kBestGiftFactor : 1);
        game.waitFor("btn_claim");
        // The amount on offer keeps changing. Waiting for the best one to go and come back catches
        // it just as it appears, with its full time left for the tap.
        if (withAd) game.waitUntilGone(formatText("+%d", coins));
        game.waitFor(formatText("+%d", coins));
        game.tap(withAd ? "btn_claim_ad" : "btn_claim");
        game.waitUntilGone("GameGiftRewardDialog");
        // Moves nextGift() on, so it comes after the coins have been worked out from the current
        // box.
        ++giftsClaimed;
        findsInGiftBox = 0;
        owed.coins += coins;
        EXPECT_EQ(game.wallet(), owed);
    }

    /// Up to the button that leads on.
    void winAndClaim(Wallet reward) {
        // Exactly one treasure must be left, or the win does not come.
        find(1);
        game.waitFor("btn_claim");
        game.tap("btn_claim");
        game.waitFor("btn_next");
        // Read after find(1), which may itself have claimed a gift box and raised owed.
        owed = {owed.coins + reward.coins, owed.hints + reward.hints};
        EXPECT_EQ(game.wallet(), owed);
    }

    // ---- Moving between screens

    void tapIntoGame(const std::string& button) {
        game.tap(button);
        game.waitUntilGone("GameLoader");
        game.waitForScreen("GameScene");
        // Loader and greeting both lie over the picture and have to be gone before the next touch.
        game.waitUntilGone("ExtraEnterDialog");
    }

    void goHome() {
        game.tap("btn_home");
        game.waitForScreen("HomeScene");
    }

    void goOnAndThenHome() {
        tapIntoGame("btn_next");
        // Whichever round of the first picture was won, the way on leads to the second picture.
        EXPECT_EQ(game.data().getPuzzleIndex(), 1);
        goHome();
    }

    void playExtraRound(int round, const std::string& button, Wallet reward) {
        SCOPED_TRACE(button);
        game.tap(nameOf(puzzleAt(0)));
        game.wait(0.6s);
        tapIntoGame(button);
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(game.data().round, round);
        findAllButOne();
        // Each extra round keeps a save file of its own, named after the round.
        const std::string file = saveFile(0, formatText("_e%d", round));
        expectSaved(file, round, 0);
        winAndClaim(reward);
        // Winning removes the round's save file.
        EXPECT_FALSE(std::filesystem::exists(file));
        goOnAndThenHome();
    }

    // Declared before the game, so that it catches the start-up too.
    LogCapture log;
    // The rating, which has tests of its own, would stop the play after so many finds.
    Game game = Game::freshInstall({.commands = {R"(java getStringConfig:rate_interval "")"}});
    Wallet owed{.coins = 0, .hints = 3};
    int lifetimeFinds = 0;
    int findsInGiftBox = 0;
    size_t giftsClaimed = 0;
};

TEST_F(MainLineTest, FromAFreshInstallToTheSecondPictureAndHome) {
    followTutorial();
    while (owed.hints > 0) useHint();
    while (owed.coins < kHintPrice) find(1);
    // The boxes at 30 and 80 finds pay 80 and then 90 coins, so the loop above ends with 170, and
    // 70 are left after this.
    buyHint();
    useHint();
    findAllButOne();
    // Four hints used: the three of a new player and the one bought.
    expectSaved(saveFile(0), 0, 4);
    winAndClaim({.coins = 10});
    EXPECT_FALSE(std::filesystem::exists(saveFile(0)));

    tapIntoGame("btn_next");
    ASSERT_EQ(game.data().getPuzzleIndex(), 1);
    find(2);
    expectSaved(saveFile(1), 0, 0);
    goHome();

    // From here on, everything is read back from what was stored.
    game.restart();
    const UserData& player = UserData::shared();
    EXPECT_EQ(game.wallet(), owed);
    EXPECT_EQ(player.getTotalFoundCount(), lifetimeFinds);
    EXPECT_EQ(player.getPuzzleIndex(), 1);
    EXPECT_EQ(GameProgressData::shared().getNumerator(puzzleAt(1).id, 0), 2);

    EXPECT_THAT(milestones(),
                ElementsAre("Level_enter_1", "Tutorial_1", "Tutorial_2", "Tutorial_3", "Level1_enter_area_2",
                            "Level1_enter_area_3", "Level1_enter_area_4", "Level_clear_1", "Level_enter_2"));
    EXPECT_EQ(reported("game_enter", "stage"), json({1, 2}));
    // The first picture has four areas, but the last one ends it and is reported as game_finish
    // instead.
    EXPECT_EQ(reported("game_area_clear", "area"), json({1, 2, 3}));
    EXPECT_EQ(reported("game_finish", "hint"), json({4}));
    EXPECT_THAT(game.events("game_find_item"), SizeIs(lifetimeFinds));
    EXPECT_THAT(game.events("Game_hint_by_coin"), SizeIs(1));
}

TEST_F(MainLineTest, FromTheFirstWinThroughBothExtraRounds) {
    followTutorial();
    // The jump bypasses countFind, so lifetimeFinds falls behind and is not compared in this test.
    game.skipToFinds(game.data().getTreasureTotalCount() - 1);
    winAndClaim({.coins = 10});
    goOnAndThenHome();
    playExtraRound(1, "btn_adventure", {.hints = 1});
    playExtraRound(2, "btn_mastermind", {.coins = 10, .hints = 1});

    game.restart();
    EXPECT_EQ(game.wallet(), owed);
    // Three rounds won: the classic one and both extras.
    EXPECT_EQ(UserData::shared().getPuzzleExtraLevel(puzzleAt(0).id), 3);
    EXPECT_EQ(UserData::shared().getPuzzleIndex(), 1);
    // "extra" counts the rounds from 0, while "round" below counts the same ones from 1.
    EXPECT_EQ(reported("game_finish", "extra"), json({0, 1, 2}));
    EXPECT_EQ(reported("game_finish", "round"), json({1, 2, 3}));
    EXPECT_THAT(game.events("Level_clear_1"), SizeIs(1));
    EXPECT_THAT(game.events("game_area_clear"), IsEmpty());
}

TEST_F(MainLineTest, LeavingOrEndingTheProgramInMidPictureKeepsEveryFind) {
    followTutorial();
    // Clears the current area and goes two finds into the next, so that the area too has to be
    // restored.
    find(game.data().getCurrentLeftCount() + 2);
    for (const bool leavesFirst : {true, false}) {
        SCOPED_TRACE(leavesFirst);
        find(1);
        // A copy, since the restart replaces the game data it is compared with.
        const auto found = game.data().foundMap;
        const size_t hidden = picture().getTreasures().size();
        // The first pass goes home before the restart; the second ends the program with the
        // picture still open.
        if (leavesFirst) goHome();
        game.restart();
        tapIntoGame(L_STR("Play"));
        EXPECT_EQ(game.data().foundMap, found);
        EXPECT_THAT(picture().getTreasures(), SizeIs(hidden));
        // The progress towards the next gift box survives as well.
        EXPECT_TRUE(game.sees(formatText("%d/%d", findsInGiftBox, nextGift().finds)));
        EXPECT_EQ(game.wallet(), owed);
    }
}

// ---- Pictures that the app does not come with

/// Unlocks the first such picture, and scrolls the list to its card.
Puzzle& comeToFirstDownload(Game& game) {
    size_t index = 0;
    while (engine::Files::shared().exists(puzzleAt(index).getBuiltinFile())) ++index;
    // Makes the picture the one the player has reached. The restart then builds the list around
    // it.
    UserData::shared().setPuzzleIndex(static_cast<int>(index));
    game.restart();
    return puzzleAt(index);
}

TEST(DownloadTest, OfflineABuiltInPicturePlaysAndAnotherAsksForAConnection) {
    Game game = Game::inFirstPicture({.offline = true});
    game.findItems(2);

    game.tap(nameOf(comeToFirstDownload(game)));
    game.waitFor("NoInternetDialog");
    game.wait(0.6s);
    game.tap("btn_ok");
    game.waitUntilGone("NoInternetDialog");
    EXPECT_TRUE(game.sees("PuzzleListView"));
}

TEST(DownloadTest, OnlineAPictureIsFetchedAndPlays) {
    LogCapture log;
    Game game = Game::atHome();
    // Holds a reference of its own, so the puzzle stays valid through the changes of screen.
    const engine::RefPtr<Puzzle> puzzle = &comeToFirstDownload(game);
    game.tap(nameOf(*puzzle));
    game.waitForScreen("GameScene");
    game.findItems(2);
    EXPECT_EQ(game.data().getPuzzleId(), puzzle->id);
    // The size on disk matches the one that the puzzle states, so the whole file has arrived.
    EXPECT_EQ(std::filesystem::file_size(puzzle->getStorageFile()), puzzle->size);
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace tests
