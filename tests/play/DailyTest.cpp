// The daily task as the player meets it: the calendar tab, a day's four rounds, the reward boxes that end it,
// the advertisement that opens a missed day, and the gifts for days won.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/daily/DailyTaskDoneDialog.h"
#include "Classes/daily/DailyTaskGameScene.h"
#include "Classes/daily/DailyTaskStartDialog.h"
#include "Classes/game/GameScene.h"
#include "Classes/home/HomeScene.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/calendar/CalendarView.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/skeleton/ZQelvarSpine.h"
#include "framework/text/Format.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "framework/util/Dates.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"
#include "tests/play/TextSizes.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using namespace engine;
using namespace testing;
using nlohmann::json;

/// Where the skeletons below the node begin and end across the screen, by the sizes that their files give,
/// from left to right.
std::vector<std::pair<float, float>> skeletonSpans(Node& root) {
    // Sizes from the skeleton's file are taken about the node's origin and turned into world
    // points, so scaling on the way counts. Each level collects its own and its children's spans
    // and sorts them by left edge, so index 0 is the leftmost.
    std::vector<std::pair<float, float>> spans;
    if (auto* skeleton = dynamic_cast<qelvar::SpineAnimation*>(&root)) {
        const float half = skeleton->skeleton()->data()->size().width / 2;
        spans.emplace_back(skeleton->toWorld({-half, 0}).x, skeleton->toWorld({half, 0}).x);
    }
    for (Node* child : root.children()) std::ranges::copy(skeletonSpans(*child), std::back_inserter(spans));
    std::ranges::sort(spans);
    return spans;
}

/// The first label at or below `root` that shows this text; null when there is none.
Label* labelShowing(Node* root, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(root); label && label->text() == text) return label;
    for (Node* child : root->children()) {
        if (Label* found = labelShowing(child, text)) return found;
    }
    return nullptr;
}

// Starts with one picture won, so that the daily tab can be opened, and with an empty wallet, so
// that rewards can be compared as they are. The log is declared before the game and so hears its
// start. The destructor fails the test for an error left in it; a test that provokes errors has to
// take them out itself.
struct DailyTest : Test {
    DailyTest() : game(Game::atHome({.coins = 0, .hints = 0})) {
        UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
        AccountStore::shared().notifyChanged();
        game.wait(0.1s);
    }
    ~DailyTest() override { EXPECT_THAT(log.takeErrors(), IsEmpty()); }

    static DailyTaskManager& manager() { return DailyTaskManager::shared(); }

    DailyTaskCalendarView& openTab() {
        game.tap("btn_daily");
        game.wait(0.5s);
        return calendar();
    }

    /// Built again from a state, as after a change of language.
    DailyTaskCalendarView& reopenTab() {
        // Replaces the whole scene with one built from a saved state that names the daily tab. The
        // earlier calendar goes with its scene, so the returned one has to be used from here on.
        qelvar::SceneState* state = qelvar::makeState<HomeScene>();
        state->values()["tab"] = HomeScene::DAILY;
        Director::shared().replaceScene(state->restore());
        game.wait(0.1s);
        return calendar();
    }

    // Looked up in the active scene at each call, because a round played in between replaces the
    // home scene and its calendar.
    DailyTaskCalendarView& calendar() {
        auto* view = findNode<DailyTaskCalendarView>(Director::shared().activeScene());
        if (!view) throw std::runtime_error("no daily calendar");
        return *view;
    }

    bool playShowsAdIcon() { return calendar().getPlayButton()->icon()->isVisible(); }

    void tapPlay() {
        game.tap(calendar().getPlayButton()->toWorld(calendar().getPlayButton()->contentSize().center()));
    }

    // Refers to the running round, so it can be used just while a game screen is up. Tests write
    // to it to skip rounds or to spoil a picture.
    DailyTaskPuzzleData& record() { return *game.data().dailyTaskData; }

    /// Finds all that the round hides, and waits for what comes after it.
    void winRound() {
        // Counts down from what is hidden: 5 treasures with 2 found leave 3. Finds made earlier in
        // the round are therefore allowed for.
        game.findItems(game.data().getTreasureTotalCount() - game.finds());
        game.wait(1.5s);
    }

    void waitForRound(int round) {
        game.waitForScreen("DailyTaskGameScene");
        // Rounds are counted from 0 here, while the screen shows them from 1. A failed assertion
        // leaves this helper and not the test.
        ASSERT_EQ(record().round, round);
        game.wait(1s);
    }

    DailyTaskDoneDialog& doneDialog() {
        game.waitFor(qelvar::L_STR("Open"));
        auto* dialog = findNode<DailyTaskDoneDialog>(Director::shared().activeScene());
        if (!dialog) throw std::runtime_error("no reward boxes");
        return *dialog;
    }

    void tapBox(DailyTaskDoneDialog& dialog, size_t box) {
        qelvar::FlatButton* button = dialog.getOpenButton(box);
        game.tap(button->toWorld(button->contentSize().center()));
    }

    /// The four rounds won, a box opened and claimed; back on the tab once the celebration is over.
    DailyTaskDoneDialog::Reward playWholeDay() {
        tapPlay();
        for (int round = 0; round < 4; ++round) {
            waitForRound(round);
            EXPECT_TRUE(game.sees("Daily-" + std::to_string(round + 1)));
            winRound();
        }
        DailyTaskDoneDialog& dialog = doneDialog();
        const DailyTaskDoneDialog::Reward reward = dialog.getRewards()[1];
        tapBox(dialog, 1);
        game.waitFor("Claim");
        game.tap("Claim");
        game.waitForScreen("HomeScene");
        game.wait(4s);
        return reward;
    }

    LogCapture log;
    Game game;
};

TEST_F(DailyTest, ADayIsFourRoundsOnItsPicturesAndEndsWithTheBoxes) {
    openTab();
    const std::time_t now = Clock::shared().now();
    EXPECT_FALSE(playShowsAdIcon()) << "today is free";
    // Asked before play, so that the four rounds are held to the pictures that the manager named
    // for this day.
    const std::vector<int> pictures = manager().getPuzzleIds(now);

    tapPlay();
    for (int round = 0; round < 4; ++round) {
        waitForRound(round);
        EXPECT_EQ(game.data().getPuzzleId(), pictures[round]);
        EXPECT_EQ(game.data().getBorder(), record().window);
        EXPECT_TRUE(game.sees("Daily-" + std::to_string(round + 1)));
        winRound();
        EXPECT_EQ(manager().isDone(now), round == 3);
    }

    DailyTaskDoneDialog& dialog = doneDialog();
    EXPECT_FALSE(game.sees("TreasureFoundPopup")) << "the last find's card gave way to the boxes";
    const auto rewards = dialog.getRewards();
    // Tapped twice in a row: the reward must count once, and `ElementsAre(2)` names the opened box
    // by its index.
    tapBox(dialog, 2);
    tapBox(dialog, 2);
    EXPECT_THAT(dialog.getOpened(), ElementsAre(2)) << "a box opens once";
    game.waitFor("Claim");
    game.tap("Claim");
    game.waitForScreen("HomeScene");
    EXPECT_EQ(game.wallet(), Wallet(rewards[2].coins, rewards[2].hints));
    EXPECT_EQ(manager().reached, 1);

    EXPECT_FALSE(calendar().getPlayButton()->isEnabled()) << "the day is done";
    game.wait(3s);
    // Today, the 16th, is done, so the calendar moves to the latest day still open, the 15th. That
    // day is past, which is why the play button now asks for an advertisement.
    EXPECT_EQ(qelvar::localDate(calendar().getCalendar()->getSelectedDate()).day, 15)
        << "the latest day to play";
    EXPECT_TRUE(playShowsAdIcon());
    EXPECT_EQ(game.events("daily_game_enter"), std::vector<json>{json({{"way", "free"}, {"hint", 0}})});
    EXPECT_THAT(game.events("daily_game_finish"), SizeIs(1));
    EXPECT_EQ(game.events("daily_box_claim"), std::vector<json>{json({{"count", 1}})});
    EXPECT_EQ(game.events("daily_wins"), std::vector<json>{json({{"wins", 1}})});
    EXPECT_THAT(game.events("daily_box_free_click"), SizeIs(1));
}

TEST_F(DailyTest, AMonthOpensOnItsLatestDayNotDoneAndTheCalendarBeginsInSeptember2023) {
    DailyTaskCalendarView& view = openTab();
    // Today is 16 June 2025. With nothing done, that day is chosen; with the 10th to the 16th done
    // it is the 9th; with each day up to today done it is today again; and a past month such as
    // May opens on its last day.
    const struct {
        std::vector<int> done;  // days of June 2025
        int year, month, expected;
    } cases[] = {{{}, 2025, 6, 16},
                 {{10, 11, 12, 13, 14, 15, 16}, 2025, 6, 9},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 2025, 6, 16},
                 {{}, 2025, 5, 31}};
    for (const auto& [done, year, month, expected] : cases) {
        manager().dates.clear();
        for (const int day : done) manager().dates.push_back(DailyTaskManager::dayNumber(2025, 6, day));
        EXPECT_EQ(view.getDefaultDay(year, month), expected) << done.size();
    }
    const qelvar::LocalDate first = qelvar::localDate(view.getFirstDay());
    EXPECT_EQ(std::tuple(first.year, first.month, first.day), std::tuple(2023, 9, 1));
    // Four months of 2023, twelve of 2024 and six of 2025 make 22, one item for each.
    EXPECT_EQ(view.getCalendar()->itemCount(), 22) << "September 2023 to June 2025";
}

TEST_F(DailyTest, TheBoxesStandWellApartAndClearOfTheSidesOfTheNarrowestScreen) {
    openTab();
    tapPlay();
    waitForRound(0);
    // Makes this the last of the four rounds, 0 to 3, so that one win leads to the boxes.
    record().round = 3;
    winRound();

    const auto boxes = skeletonSpans(doneDialog());
    ASSERT_THAT(boxes, SizeIs(3));
    constexpr float kRoom = 40;
    EXPECT_GE(boxes[0].first, kRoom);
    EXPECT_LE(boxes[2].second, qelvar::visibleSize().width - kRoom);
    for (size_t i = 0; i + 1 < boxes.size(); ++i) EXPECT_GE(boxes[i + 1].first - boxes[i].second, kRoom) << i;
}

TEST_F(DailyTest, InEveryLanguageTheWinsLabelIsNearlyAsLargeAsInEnglishAndClearOfTheFirstGiftsDays) {
    // Some two spaces of the label's text, so that the first number reads as the bar's and not as the
    // label's.
    constexpr float kGap = 20;
    std::optional<float> english;
    inEveryLanguage([&] {
        DailyTaskCalendarView& view = reopenTab();
        auto* wins = qelvar::findChildById<Label>(&view, "label_wins");
        ASSERT_TRUE(wins);
        SCOPED_TRACE(wins->text());
        // The first language visited sets the measure, which is English as long as
        // `inEveryLanguage` begins with it. A drawn size of 30 there allows no less than 21
        // elsewhere.
        if (!english) english = drawnSize(*wins);
        EXPECT_GE(drawnSize(*wins), 0.7f * *english);
        EXPECT_LE(wins->worldBox().maxX() + kGap, view.getGiftDayLabels().front()->worldBox().x);
    });
}

TEST_F(DailyTest,
       InEveryLanguageTheBestRewardsTitleIsNearlyAsLargeAsInEnglishAndKeepsToItsBoardAndOpenToItsButtons) {
    std::optional<float> english;
    // The dialog is shown outside a round here, so the sheet with its pictures has to be loaded
    // first.
    SpriteFrameCache::shared().addSheetFile("res/daily_task.plist");
    inEveryLanguage([&] {
        auto* dialog = qelvar::show<DailyTaskDoneDialog>(0.0f);
        game.wait(2s);
        Label* title = labelShowing(dialog, qelvar::L_STR("BEST REWARDS"));
        Node* board = qelvar::findChildById(dialog, "best_board");
        ASSERT_TRUE(title && board);
        SCOPED_TRACE(title->text());
        if (!english) english = drawnSize(*title);
        EXPECT_GE(drawnSize(*title), 0.7f * *english);
        // A title shrunk to the board's width may end a rounding error past it.
        constexpr float kRounding = 0.01f;
        const Rect box = title->worldBox(), room = board->worldBox();
        EXPECT_GE(box.x, room.x - kRounding);
        EXPECT_LE(box.maxX(), room.maxX() + kRounding);
        EXPECT_LE(box.maxY(), room.maxY());
        for (size_t i = 0; i < 3; ++i)
            EXPECT_GE(labelClearanceOfEnds(*dialog->getOpenButton(i)), kButtonEndRadius);
        dialog->dismiss();
        game.wait(0.5s);
    });
}

TEST_F(DailyTest, BoxesAfterTheFirstCostAnAdvertisementEach) {
    openTab();
    tapPlay();
    waitForRound(0);
    record().round = 3;
    winRound();

    DailyTaskDoneDialog& dialog = doneDialog();
    const auto rewards = dialog.getRewards();
    tapBox(dialog, 0);
    // The first box was free; from here each costs an advertisement. The failed one must leave its
    // box closed but ready for a second try.
    game.run("ads fail");
    tapBox(dialog, 1);
    game.wait(1.5s);
    EXPECT_THAT(dialog.getOpened(), ElementsAre(0)) << "a failed advertisement opens nothing";
    game.run("ads watch");
    tapBox(dialog, 1);
    game.wait(1.5s);
    tapBox(dialog, 2);
    game.wait(1.5s);
    EXPECT_THAT(dialog.getOpened(), ElementsAre(0, 1, 2));

    game.tap("Claim");
    game.waitForScreen("HomeScene");
    int coins = 0, hints = 0;
    // With the three boxes opened, one claim pays their sum.
    for (const auto& reward : rewards) coins += reward.coins, hints += reward.hints;
    EXPECT_EQ(game.wallet(), Wallet(coins, hints));
}

TEST_F(DailyTest, AMissedDayCostsOneAdvertisementAndTheTabListensOnAfterAFailedStart) {
    openTab();
    // Every theme's copy is broken, so the first start fails once it has opened the day.
    std::vector<json> versions;
    auto probe = makeRef<DailyTaskPuzzleData>();
    Files& files = Files::shared();
    files.createFolder(DailyTaskPuzzleData::getCachedDirectory());
    for (int theme : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10001, 10002, 10003}) {
        probe->theme = theme;
        // Five bytes that are no zip archive, so the copy cannot be unpacked. The version list
        // written below makes it pass for a cached one.
        files.write(probe->getStorageFilePath(), Bytes{'n', 'o', 'z', 'i', 'p'});
        versions.push_back({{"t", theme}, {"ver", 1}});
    }
    files.write(DailyTaskPuzzleData::getCachedVersionFile(), json::to_msgpack(versions));

    game.tap("13");
    EXPECT_TRUE(playShowsAdIcon());
    tapPlay();
    game.wait(2s);
    EXPECT_FALSE(GameScene::getCurrent());
    // The advertisement has paid for the day although no round opened, so the player must not be
    // asked for a second one.
    EXPECT_FALSE(playShowsAdIcon()) << "the day was opened";
    // The broken copies are expected to log errors; without this the destructor would fail the
    // test for them.
    log.takeErrors();

    // Without the version list the next start gets a theme that works, which shows that the tab
    // still answers after the failed one.
    files.remove(DailyTaskPuzzleData::getCachedVersionFile());
    game.tap("12");
    EXPECT_TRUE(playShowsAdIcon());
    tapPlay();
    waitForRound(0);
    EXPECT_TRUE(record().adUnlocked);
    EXPECT_EQ(qelvar::localDate(record().date).day, 12);
}

TEST_F(DailyTest, LeavingARoundAsksFirstAndThenDropsTheDaysProgressAndItsTheme) {
    openTab();
    tapPlay();
    waitForRound(0);
    game.pressBack();
    game.waitFor("btn_no");
    game.tap("btn_no");
    game.wait(0.5s);
    EXPECT_TRUE(GameScene::getCurrent());

    // Holds the day's record beyond the end of its screen, so that the release of its sprites can
    // be checked at home. Without it the record could be gone.
    const RefPtr<DailyTaskPuzzleData> day(&record());
    game.pressBack();
    game.waitFor("btn_yes");
    game.tap("btn_yes");
    game.waitForScreen("HomeScene");
    EXPECT_FALSE(day->spriteCache);
    EXPECT_FALSE(SpriteFrameCache::shared().find("daily_task/daily_game_done.png"));
    EXPECT_FALSE(manager().isDone(Clock::shared().now()));
    EXPECT_THAT(game.events(),
                IsSupersetOf({"daily_quit_show", "daily_quit_no", "daily_game_failed", "daily_quit_yes"}));
    // The level is the round counted from 1, so leaving in round 0 reports 1.
    EXPECT_EQ(game.events("daily_game_failed"),
              std::vector<json>{json({{"level", 1}, {"way", "free"}, {"hint", 0}})});
}

TEST_F(DailyTest, ARoundWhoseNextPictureIsGoneLeadsHome) {
    openTab();
    tapPlay();
    waitForRound(0);
    // Must come before the win, which sets off the loading of the next round. The id stands for a
    // picture that cannot be found, so the day cannot go on.
    record().puzzleIds[1] = -7;
    winRound();
    game.waitForScreen("HomeScene");
    EXPECT_FALSE(SpriteFrameCache::shared().find("daily_task/daily_game_done.png"));
}

TEST_F(DailyTest, TheStartDialogDressesUpForAFestivalAndAnswersOnce) {
    // Each time is noon UTC, so the local date is the same for zones less than half a day away.
    // They stand in rising order, as each `skip` goes on from where the clock stands.
    const struct {
        std::time_t day;
        const char* header;
        bool tagged;
    } cases[] = {{1'764'158'400, "res/img_start_daily_thanksgiving.png", true},  // 26 November 2025
                 {1'766'577'600, "res/img_start_daily_christmas.png", true},     // 24 December 2025
                 {1'767'355'200, "res/img_start_daily.png", false}};             // 2 January 2026
    for (const auto& [day, header, tagged] : cases) {
        SCOPED_TRACE(header);
        game.run(qelvar::formatText("skip %d", static_cast<int>(day - Clock::shared().now())));
        int answers = 0, answer = -1;
        auto* dialog = qelvar::show<DailyTaskStartDialog>();
        dialog->setCallback([&](int result) { ++answers, answer = result; });
        game.wait(0.5s);
        EXPECT_TRUE(TextureCache::shared().find(header));
        const json box = game.run("find " + qelvar::L_STR(tagged ? "Later" : "Play"))["nodes"].back()["box"];
        const Vec2 button(box[0].get<float>() + box[2].get<float>() / 2,
                          box[1].get<float>() + box[3].get<float>() / 2);
        // The place is worked out before the first tap, so the second hits the same spot even if
        // the dialog is already closing. It must not give a second answer.
        game.tap(button);
        game.tap(button);
        game.wait(1s);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, tagged ? DailyTaskStartDialog::Later : DailyTaskStartDialog::Start);
        EXPECT_FALSE(TextureCache::shared().find(header)) << "the dialog drops its picture";
    }
    // Two festival days were answered with Later and the plain day with Start, which gives three
    // shown, two put off and one started.
    EXPECT_THAT(game.events("daily_popup_show"), SizeIs(3));
    EXPECT_THAT(game.events("daily_popup_later"), SizeIs(2));
    EXPECT_THAT(game.events("daily_popup_start"), SizeIs(1));
}

TEST_F(DailyTest, TheGiftThatADayReachesIsPaidOnceWhetherTheTabOrTheNextStartPaysIt) {
    for (const bool celebrated : {true, false}) {
        SCOPED_TRACE(celebrated);
        // Both passes run in one game, so the task's state and the wallet are set back. Two days
        // reached and this one won make 3, the day of the first gift, 100 coins.
        manager().clearCache();
        manager().reached = 2;
        UserData::shared().setCoin(0);
        UserData::shared().setHint(0);
        openTab();
        tapPlay();
        waitForRound(0);
        record().round = 3;
        winRound();
        DailyTaskDoneDialog& dialog = doneDialog();
        const DailyTaskDoneDialog::Reward box = dialog.getRewards()[0];
        tapBox(dialog, 0);
        game.waitFor("Claim");
        game.tap("Claim");
        game.waitForScreen("HomeScene");
        const Wallet gift{box.coins + 100, box.hints};
        // In the first pass the tab has time to pay the gift, and the restart must not pay it
        // again. In the second the restart comes before the wait for the celebration, and the gift
        // still has to arrive. Either way the wallet ends at the box's reward plus 100.
        if (celebrated) {
            game.wait(5s);
            EXPECT_EQ(game.wallet(), gift) << "the tab paid the first gift";
            EXPECT_EQ(manager().claimed, 3);
        }

        game.restart();
        EXPECT_EQ(game.wallet(), gift);
        EXPECT_EQ(manager().claimed, 3);
        game.restart();
        EXPECT_EQ(game.wallet(), gift);
    }
}

}  // namespace
}  // namespace tests
