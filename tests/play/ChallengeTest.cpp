// A challenge from the home screen's tab to its end: won, revived after its time ran out, or given up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Classes/challenge/ChallengeGameFooter.h"
#include "Classes/challenge/ChallengeGameScene.h"
#include "Classes/game/GameScene.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Contains;
using testing::IsEmpty;

/// Every challenge of the first collection is open.
void winEveryPicture(Game& game) {
    // The wins are written straight into the player's data, with no tap on the screen to announce
    // them. The notice and the short wait that follow give the open home screen its chance to
    // catch up.
    for (Puzzle* picture : PuzzleStore::shared().getPuzzles()) UserData::shared().setPuzzleFinished(picture);
    AccountStore::shared().notifyChanged();
    game.wait(0.1s);
}

/// The first of the visible nodes, unlike `Game::tap`, which takes the last.
void tapFirst(Game& game, const std::string& what) {
    // The box is x, y, width and height, so its middle is the corner plus half the size: a box of
    // 100, 200, 80, 40 is tapped at 140, 220. With no matching node `at(0)` throws, which fails
    // the test here and not at a later wait.
    const json box = game.run("find " + what)["nodes"].at(0)["box"];
    game.tap(engine::Vec2(box[0].get<float>() + box[2].get<float>() / 2,
                          box[1].get<float>() + box[3].get<float>() / 2));
}

// Starts each test on the home screen with an empty wallet, so that coins can be compared with
// plain numbers. Subclasses choose the language, the whole start, or that not every picture is won
// yet. The check in the destructor makes an error in the log fail a test whose own expectations
// hold.
struct ChallengeTest : testing::Test {
    explicit ChallengeTest(const std::string& language = "en", bool everyPictureWon = true)
        : ChallengeTest(GameStart{.coins = 0, .hints = 0, .language = language}, everyPictureWon) {}
    explicit ChallengeTest(const GameStart& start, bool everyPictureWon = true)
        : _language(start.language), game(Game::atHome(start)) {
        if (everyPictureWon) winEveryPicture(game);
    }
    ~ChallengeTest() override { EXPECT_THAT(log.takeErrors(), IsEmpty()); }

    void openFirstCollection() {
        game.tap("btn_challenge");
        game.wait(0.5s);
        game.shotIfAsked("challenge_tab_" + language());
        const ChallengeCollection& first = *ChallengeManager::shared().collections.at(0);
        game.tap(first.getName());
        game.waitForScreen("ChallengeListScene");
        game.wait(0.5s);
        game.shotIfAsked("challenge_list_" + language());
    }

    /// The first challenge, up to the moment that its clock starts.
    void startFirstChallenge() {
        // `Game::tap` would take the last visible play button; the first one belongs to the
        // collection's first challenge.
        tapFirst(game, "btn_play");
        game.waitForScreen("ChallengeGameScene");
        game.waitFor("btn_start");
        game.wait(0.5s);
        game.shotIfAsked("challenge_start_" + language());
        game.tap("btn_start");
        game.wait(1.5s);
    }

    // Walks the scene with its own stack, last child first, and returns the first footer it meets.
    // A scene without one throws, so callers get a reference they need not check. It belongs to
    // the scene and must not be kept once the screen changes.
    ChallengeGameFooter& footer() {
        std::vector<engine::Node*> pending{&game.scene()};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            if (auto* footer = dynamic_cast<ChallengeGameFooter*>(node)) return *footer;
            for (engine::Node* child : node->children()) pending.push_back(child);
        }
        throw std::runtime_error("the game has no challenge footer");
    }

    /// Lets the clock run out, but for a second.
    void runOutOfTime() {
        // The clock is set one second short of its end, so the game itself passes the limit and
        // does what follows from it: with a countdown of 120 the elapsed time becomes 119.
        // Returning means that the offer with its cancel button is up.
        GameData& data = game.data();
        data.elapsed = data.countDown - 1;
        game.waitFor("btn_cancel");
        game.wait(0.5s);
    }

    const std::string& language() const { return _language; }

    std::string _language;
    // Declared before the game, so it is built first and destroyed last, and also hears what the
    // game logs while it starts.
    LogCapture log;
    Game game;
};

TEST_F(ChallengeTest, AWonChallengePaysItsCoinsAndItsCardGetsTheMedal) {
    openFirstCollection();
    startFirstChallenge();
    const int challengeId = game.data().challengeData->getId();
    EXPECT_EQ(ChallengeManager::shared().getStartCount(challengeId), 1);
    game.findItems(2);
    game.wait(1s);
    game.shotIfAsked("challenge_game_" + language());

    // Two are found already, so this finds the rest: with 10 required it asks for 8. The win comes
    // with the last of them.
    game.findItems(game.data().getCurrentRequireCount() - 2);
    game.waitFor("ChallengeDoneDialog");
    game.wait(2s);
    game.shotIfAsked("challenge_first_win_" + language());
    game.waitFor("btn_claim");
    game.wait(1s);
    game.shotIfAsked("challenge_done_" + language());
    EXPECT_EQ(ChallengeManager::shared().getFinishCount(challengeId), 1);

    game.tap("btn_claim");
    game.waitForScreen("ChallengeListScene");
    EXPECT_EQ(game.wallet().coins, 5);
    game.wait(1.5s);
    game.shotIfAsked("challenge_medal_" + language());
    game.wait(1.1s);
    game.shotIfAsked("challenge_medal_landed_" + language());
    game.wait(3s);
    EXPECT_THAT(game.events(), Contains("challenge_finish"));
    EXPECT_THAT(game.events(), Contains("Ad_rewarded_challenge_coin_click"));
}

TEST_F(ChallengeTest, AnAdvertisementBuysThirtySecondsWhenTimeRunsOut) {
    openFirstCollection();
    startFirstChallenge();
    game.findItems(1);
    runOutOfTime();
    game.shotIfAsked("challenge_fail_" + language());
    EXPECT_EQ(game.events("challenge_timeout").size(), 1u);

    game.tap("btn_ad");
    game.waitUntilGone("btn_cancel");
    game.wait(1.5s);
    GameData& data = game.data();
    EXPECT_EQ(data.reviveCount, 1);
    // The clock ran to its end, then thirty seconds came on top and about 1.5 of them passed in
    // the wait, so some 28 are left. The limit of 25 leaves room for the time that the offer takes
    // to close.
    EXPECT_GT(data.countDown - data.elapsed, 25);
    EXPECT_GT(footer().getTimeLeft(), 25);
    EXPECT_EQ(game.events("challenge_revive").size(), 1u);
    // The clock runs again, the game goes on, and what follows counts the revive.
    game.findItems(1);
    EXPECT_EQ(game.finds(), 2);
    EXPECT_EQ(game.events("challenge_find_item").back()["revive"], 1);
}

TEST_F(ChallengeTest, GivingUpLeadsBackToTheListAndKeepsOnlyTheStart) {
    openFirstCollection();
    startFirstChallenge();
    const int challengeId = game.data().challengeData->getId();
    runOutOfTime();
    game.tap("btn_cancel");
    game.waitForScreen("ChallengeListScene");
    EXPECT_EQ(game.events("challenge_fail").size(), 1u);
    EXPECT_EQ(ChallengeManager::shared().getFinishCount(challengeId), 0);
    // Started but not won: it is offered again.
    EXPECT_TRUE(game.sees("btn_retry"));

    game.shotIfAsked("challenge_retry_" + language());

    game.pressBack();
    game.pressBack();
    game.waitForScreen("HomeScene");
}

TEST_F(ChallengeTest, TheClockStandsWhileThePlayerIsAskedWhetherToLeave) {
    openFirstCollection();
    startFirstChallenge();
    game.pressBack();
    game.waitFor("btn_no");
    GameData& data = game.data();
    // Puts the clock past its end behind the question. A clock that ran on would report the
    // timeout within the next second; the one expected here holds it back until the question is
    // answered with no.
    data.elapsed = data.countDown + 1;
    game.wait(1s);
    EXPECT_FALSE(game.sees("btn_cancel"));
    EXPECT_THAT(game.events("challenge_timeout"), IsEmpty());

    game.tap("btn_no");
    game.waitFor("btn_cancel");
    EXPECT_EQ(game.events("challenge_timeout").size(), 1u);
}

TEST_F(ChallengeTest, AFindsCardGivesWayToTheQuestionBeforeLeavingAndToTheOfferOfMoreTime) {
    openFirstCollection();
    startFirstChallenge();
    game.findItems(1);
    EXPECT_TRUE(game.sees("TreasureFoundPopup"));
    game.pressBack();
    game.waitFor("btn_no");
    game.wait(0.5s);
    EXPECT_FALSE(game.sees("TreasureFoundPopup")) << "under the question";

    game.tap("btn_no");
    game.wait(0.5s);
    game.findItems(1);
    // The find just before is there so that a card may still be up when the offer arrives.
    runOutOfTime();
    EXPECT_FALSE(game.sees("TreasureFoundPopup")) << "under the offer";
}

/// The player's folder lies in one whose name ends as a pack's name does.
struct InAFolderNamedLikeAPack {
    /// The names in a folder.
    static std::set<std::string> namesIn(const std::string& folder) {
        // Looks one level deep and takes files and folders alike, so a set compared with it also
        // shows up anything left over. A folder that does not exist throws.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    desktop::TempFolder root;
    const std::string dataFolder = root.path() + "saves.zip/data/";
};

// The folder's struct is the first base, so it is built before `ChallengeTest`, whose game already
// starts in `dataFolder`. The other way round the path would be read before it exists.
struct ChallengeInAFolderNamedLikeAPackTest : InAFolderNamedLikeAPack, ChallengeTest {
    ChallengeInAFolderNamedLikeAPackTest()
        : ChallengeTest(GameStart{.coins = 0, .hints = 0, .dataFolder = dataFolder}) {}
};

TEST_F(ChallengeInAFolderNamedLikeAPackTest, ThePacksAndTheirSoundsStayInTheDataFolderAndAreHeard) {
    openFirstCollection();
    startFirstChallenge();
    game.findItems(2);

    const std::string cache = dataFolder + "collection_cache/";
    std::set<std::string> expected;
    for (ChallengeCollection* collection : ChallengeManager::shared().collections) {
        // A storage file `x.zip` gives the stem `x`, and the cache should hold both: the pack and
        // the folder unpacked from it.
        const std::string name = std::filesystem::path(collection->getStorageFile()).stem().string();
        expected.insert({name + ".zip", name});
    }
    EXPECT_EQ(namesIn(cache), expected) << "each pack and the folder of its sounds";
    // Code that cut the path at its first `.zip` would take `saves.zip` for the pack and leave
    // files in the wrong folder; exact sets at both levels show that.
    EXPECT_EQ(namesIn(root.path()), std::set<std::string>{"saves.zip"});
    EXPECT_EQ(namesIn(root.path() + "saves.zip"), std::set<std::string>{"data"});

    std::vector<std::string> packSounds;
    for (const json& call : game.calls()) {
        // Calls without a sound give an empty string and drop out. An absolute path is taken to
        // mark a sound unpacked from a pack, as against one that goes by a relative name.
        const std::string sound = call.value("sound", "");
        if (sound.starts_with("/")) packSounds.push_back(sound);
    }
    EXPECT_EQ(packSounds.size(), 2u) << "one for each find";
    for (const std::string& sound : packSounds) {
        EXPECT_TRUE(sound.starts_with(cache)) << sound;
        EXPECT_TRUE(std::filesystem::is_regular_file(sound)) << sound;
    }
}

/// Only the first picture is won, which opens the tab but no challenge of the first collection.
struct LockedChallengeTest : ChallengeTest {
    explicit LockedChallengeTest(const std::string& language = "en") : ChallengeTest(language, false) {
        UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
        AccountStore::shared().notifyChanged();
        game.wait(0.1s);
    }

    /// Both lists end in a card that promises more.
    void scrollToTheEnd() {
        // The finger goes from 250 up to 1050, which moves the list on by up to 800 points a drag,
        // 2400 in three. The wait lets the list come to rest.
        for (int i = 0; i < 3; ++i) slowDrag(250, 1050);
        game.wait(1s);
    }

    /// From the tab to the end of the first collection's list, by way of a locked challenge's bubble.
    void lookAtLockedChallenges() {
        game.tap("btn_challenge");
        game.wait(0.5s);
        scrollToTheEnd();
        game.shotIfAsked("challenge_tab_end_" + language());
        EXPECT_TRUE(game.sees(qelvar::L_STR("COMING SOON")));
        // The same three drags reversed bring the first collection's card back to where it can be
        // tapped.
        for (int i = 0; i < 3; ++i) slowDrag(1050, 250);
        game.wait(1s);

        const ChallengeCollection& first = *ChallengeManager::shared().collections.at(0);
        game.tap(first.getName());
        game.waitForScreen("ChallengeListScene");
        game.wait(0.5s);
        ChallengePuzzle* locked = nullptr;
        for (ChallengePuzzle* challenge : first.challenges)
            if (challenge->isLocked() && !locked) locked = challenge;
        // A failed `ASSERT` leaves just this helper, which is enough here, as the tests that call
        // it do nothing afterwards.
        ASSERT_TRUE(locked);

        tapFirst(game, "lock_icon");
        game.wait(0.3s);
        game.shotIfAsked("challenge_locked_" + language());
        EXPECT_TRUE(
            game.sees(qelvar::formatText(qelvar::L_STR("CHALLENGE_LOCKED"), locked->getClassicName())));
        game.wait(3s);
        EXPECT_EQ(GameScene::getCurrent(), nullptr);

        scrollToTheEnd();
        game.shotIfAsked("challenge_list_end_" + language());
        EXPECT_TRUE(game.sees(qelvar::L_STR("COMING SOON")));
    }

    /// Step by step, so that the list follows the finger. Upwards scrolls on.
    void slowDrag(float fromY, float toY) {
        // Ten moves, a sixtieth of a second apart, each a tenth of the way: from 250 to 1050 the
        // finger is at 330, 410 and so on, and the last step lands on the target itself.
        constexpr int kSteps = 10;
        game.run(qelvar::formatText("down 0 375 %f", fromY));
        for (int step = 1; step <= kSteps; ++step) {
            game.wait(1s / 60.0);
            game.run(qelvar::formatText("move 0 375 %f", fromY + (toY - fromY) * step / kSteps));
        }
        game.run("up 0");
    }
};

TEST_F(LockedChallengeTest, ALockedChallengeNamesThePictureToWinFirst) {
    lookAtLockedChallenges();
}

struct LockedChallengeInGermanTest : LockedChallengeTest {
    LockedChallengeInGermanTest() : LockedChallengeTest("de") {}
};

TEST_F(LockedChallengeInGermanTest, TheLockAndTheCardsThatPromiseMoreSpeakGerman) {
    lookAtLockedChallenges();
}

struct ChallengeInGermanTest : ChallengeTest {
    ChallengeInGermanTest() : ChallengeTest("de") {}
};

TEST_F(ChallengeInGermanTest, TheOfferOfMoreTimeStandsClearOfTheMessageAboveIt) {
    // The advertisement mark stands this far above the offer's top edge.
    constexpr float kMarkReach = 18;
    openFirstCollection();
    startFirstChallenge();
    runOutOfTime();
    const json message =
        game.run("find " + qelvar::L_STR("Watch an AD for extra time and keep playing"))["nodes"];
    const json offer = game.run("find btn_ad")["nodes"];
    ASSERT_EQ(message.size(), 1u);
    ASSERT_EQ(offer.size(), 1u);
    // Heights grow upwards, so a box's second number is its bottom edge, and its top is that plus
    // the height. An offer at 400 with a height of 70 ends at 470, and a message that begins at
    // 500 clears it by 30.
    const float messageBottom = message[0]["box"][1];
    const float offerTop = offer[0]["box"][1].get<float>() + offer[0]["box"][3].get<float>();
    EXPECT_GE(messageBottom - offerTop, kMarkReach);
}

TEST_F(ChallengeInGermanTest, ARevivedAndWonChallengeSpeaksGerman) {
    openFirstCollection();
    startFirstChallenge();
    game.findItems(1);
    game.wait(1s);
    game.shotIfAsked("challenge_game_de");
    runOutOfTime();
    game.shotIfAsked("challenge_fail_de");
    EXPECT_TRUE(game.sees("Aufgeben"));

    game.tap("btn_ad");
    game.waitUntilGone("btn_cancel");
    game.wait(1.5s);
    // One was found before the time ran out and still counts after the revive, so one fewer is
    // needed.
    game.findItems(game.data().getCurrentRequireCount() - 1);
    game.waitFor("ChallengeDoneDialog");
    game.wait(2s);
    game.shotIfAsked("challenge_first_win_de");
    game.waitFor("btn_claim");
    game.wait(1s);
    game.shotIfAsked("challenge_done_de");
    game.tap("btn_claim_ad");
    game.waitForScreen("ChallengeListScene");
    // Five coins, times the factor that the marker stood at.
    EXPECT_EQ(game.wallet().coins % 5, 0);
    EXPECT_GE(game.wallet().coins, 10);
    game.wait(4s);
    game.shotIfAsked("challenge_medal_landed_de");
}

}  // namespace
}  // namespace tests
