/*
 * Plays whole games through touches, keys and the wheel, and checks what a player sees along with
 * the game's data, saved progress and reported events. The tests run from the tutorial through
 * gestures on the picture to what follows a find: the card, the gift, the new area, the win and
 * the ad break. To get there quickly they skip to one find before the end of an area or a picture
 * and make that last find by touch. Many then act at once, while a dialog is still pending, so a
 * wait added between such steps would change what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/HintAcquireDialog.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/SceneStack.h"
#include "framework/text/Strings.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using nlohmann::json;
using qelvar::L_STR;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using tests::Game;
using tests::Wallet;

// The next find makes 30 and brings the gift. Finds skipped to do not count for the box, so one
// real tap is enough.
constexpr int kOneShortOfAGift = 29;

// Compares points with a small tolerance, as positions pass through the camera's scale and back.
// The listener prints the actual point when it fails.
MATCHER_P(IsNear, point, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(point)) < 0.05f;
}

PictureWidget& picture(Game& game) {
    return *game.scene().getPicture();
}

// The node that holds the picture's content; panning changes its position and zooming its scale.
engine::Node& camera(Game& game) {
    return *picture(game).getContentNode();
}

// Looks 0.15 s after the touch, when the marker has had time to appear, then waits 0.3 s more so
// that it does not spill over into the next check. A marker that is there but fully faded does not
// count.
bool showsMissMarker(Game& game) {
    game.wait(0.15s);
    const json sprites = game.run("find engine::Sprite")["nodes"];
    game.wait(0.3s);
    return std::ranges::any_of(sprites, [](const json& sprite) {
        return sprite["image"] == "game/img_click_error.png" && sprite["opacity"] > 0;
    });
}

// Any growth within 1.5 s counts. The call itself takes game time, so what is pending may come up
// during it.
bool clockRuns(Game& game) {
    const float before = game.data().elapsed;
    game.wait(1.5s);
    return game.data().elapsed > before;
}

// The command carries the finger's number, as in "move 1". Nothing is lifted here: a finger stays
// down until an "up" is sent.
void finger(Game& game, const std::string& command, Vec2 point) {
    game.run(command + ' ' + std::to_string(point.x) + ' ' + std::to_string(point.y));
}

// If the current area is complete at 10 finds, this leaves the game at 9, so the next find clears
// it.
void skipToLastFindOfArea(Game& game) {
    game.skipToFinds(game.data().getCurrentRequireCount() - 1);
}

// Gives the game a screen to return to, recognisable by the plain class name `engine::Scene`. It
// must be in place before the game is left.
void putEmptyScreenBelow() {
    qelvar::SceneStack::globalStack.push(
        engine::makeAuto<qelvar::SceneState>([](auto*) { return engine::makeAuto<engine::Scene>(); }));
}

// The dialog gets 3 s before the tap on its reward of 8 coins.
void claimFirstGift(Game& game) {
    game.waitFor("GameGiftRewardDialog");
    game.wait(3s);
    game.tap("+8");
    game.waitUntilGone("GameGiftRewardDialog");
}

// ---- The tutorial

TEST(Tutorial, LeadsThroughItsThreeStepsAndOnlyThenShowsTheButtons) {
    tests::LogCapture log;
    Game game = Game::freshInstall();
    const Vec2 item = game.tutorialItem();
    EXPECT_TRUE(game.scene().getContentBounds().contains(item));

    // Neither a tap beside the item nor the wheel may count during the first step.
    game.tap(item + Vec2{0, 200});
    game.turnWheel(item, 1);
    EXPECT_EQ(game.finds(), 0);
    game.tap(item);
    // The second tap falls on the item just found and must add nothing, so the count stays at 1.
    game.tap(item);
    EXPECT_EQ(game.finds(), 1);
    EXPECT_FALSE(game.sees("TreasureFoundPopup"));

    game.waitFor(L_STR("TUTORIAL_LIST"));
    game.turnWheel(item, 1);
    EXPECT_TRUE(game.sees(L_STR("TUTORIAL_LIST")));
    // A tap away from the item moves on from the list step, which the wheel just before did not.
    game.tap(Vec2{90, 100});
    EXPECT_TRUE(game.sees(L_STR("TUTORIAL_PINCH")));
    EXPECT_FALSE(game.sees("btn_hint"));

    game.tap(item);
    EXPECT_TRUE(game.sees("btn_hint"));
    EXPECT_THAT(game.events(),
                IsSupersetOf({"game_enter", "Level_enter_1", "Tutorial_1", "Tutorial_2", "Tutorial_3"}));
    // Ordinary play has to work straight after the last step.
    game.findItems();
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST(Tutorial, ComingBackAfterItsFindLeadsToNormalPlay) {
    Game game = Game::freshInstall();
    game.tap(game.tutorialItem());
    putEmptyScreenBelow();
    game.pressBack();
    game.waitForScreen("engine::Scene");
    // Opens the same picture again. The tutorial's find was saved, so the next one makes 2 and not
    // 1.
    game.play(0);

    EXPECT_TRUE(game.sees("btn_hint"));
    game.findItems();
    EXPECT_EQ(game.finds(), 2);
}

// ---- Touches

TEST(GameInput, OnlyAStillTapOnNothingShowsTheMissMarker) {
    Game game = Game::inFirstPicture();
    // The limit lies between these two drags: a finger that moves by 4 still taps, while one that
    // moves by 5 drags and shows no marker.
    game.drag(game.emptySpot(), game.emptySpot() + Vec2{4, 0});
    EXPECT_TRUE(showsMissMarker(game));
    game.drag(game.emptySpot(), game.emptySpot() + Vec2{5, 0});
    EXPECT_FALSE(showsMissMarker(game));
    game.tap("name_label");
    EXPECT_FALSE(showsMissMarker(game));
    game.findItems();
    EXPECT_FALSE(showsMissMarker(game));
}

TEST(GameInput, ASecondFingerFindsNothingAndPinchesAboutTheMiddle) {
    Game game = Game::inFirstPicture();
    const Vec2 item = game.bringIntoReach(*picture(game).getTreasures().front());
    const Vec2 rest = game.emptySpot();
    // The first finger rests on an empty spot, so a find could only come from the second, which
    // goes down right on an item.
    finger(game, "down 0", rest);
    finger(game, "down 1", item);
    EXPECT_EQ(game.finds(), 0);

    // Moves the second finger so that the distance grows by a tenth. The scale is expected to grow
    // by half of that, from 1 to 1.05.
    const Vec2 spread = rest + (item - rest) * 1.1f;
    const Vec2 middle = (rest + spread) / 2.0f;
    // Taken before the move: the point of the picture under the new middle, which has to be there
    // afterwards too.
    const Vec2 pivot = camera(game).toLocal(middle);
    const float scale = camera(game).scale().x;
    finger(game, "move 1", spread);
    game.wait(0.1s);
    EXPECT_NEAR(camera(game).scale().x, scale * 1.05f, 0.001f);
    EXPECT_THAT(camera(game).toWorld(pivot), IsNear(middle));
}

// With no distance between the fingers there is no ratio to zoom by. The picture must instead
// follow the moving finger by the full 10, 10.
TEST(GameInput, TwoFingersOnOnePointPan) {
    Game game = Game::inFirstPicture();
    const Vec2 spot = game.emptySpot();
    const Vec2 held = camera(game).toLocal(spot);
    finger(game, "down 0", spot);
    finger(game, "down 1", spot);
    finger(game, "move 0", spot - Vec2{10, 10});
    game.wait(0.1s);
    EXPECT_THAT(camera(game).toWorld(held), IsNear(spot - Vec2{10, 10}));
}

TEST(GameInput, TwoFingersThatMoveTogetherPan) {
    Game game = Game::inFirstPicture();
    const Vec2 spot = game.emptySpot();
    const Vec2 held = camera(game).toLocal(spot);
    const Vec2 gap{200, 0};
    const Vec2 way{10, 0};
    finger(game, "down 0", spot);
    finger(game, "down 1", spot + gap);
    // The fingers move in two separate commands, so the distance goes from 200 to 190 and back to
    // 200. The zooming in between has to cancel out and leave a pure pan of 10.
    finger(game, "move 0", spot + way);
    finger(game, "move 1", spot + gap + way);
    game.wait(0.1s);
    EXPECT_THAT(camera(game).toWorld(held), IsNear(spot + way));
}

TEST(GameInput, TheWheelZoomsAboutThePointerAndNeitherFindsNorMisses) {
    Game game = Game::inFirstPicture();
    // Shows a miss marker and lets it fade, so that the last check can tell an old marker from one
    // that the wheel brings up.
    game.tap(game.emptySpot());
    game.wait(1s);
    // The pointer rests on an item, so a turn mistaken for a tap would show up as a find.
    const Vec2 pointer = game.bringIntoReach(*picture(game).getTreasures().front());
    const Vec2 pivot = camera(game).toLocal(pointer);

    // A tiny turn, as a touch pad sends it, must zoom as well, and about the same point. Both are
    // checked without a wait.
    for (const float notches : {1.0f, 0.02f}) {
        const float scale = camera(game).scale().x;
        game.turnWheel(pointer, notches);
        EXPECT_GT(camera(game).scale().x, scale);
        EXPECT_THAT(camera(game).toWorld(pivot), IsNear(pointer));
    }
    EXPECT_EQ(game.finds(), 0);
    EXPECT_FALSE(showsMissMarker(game));
}

TEST(GameInput, TheFooterSlidesAwayAndItsButtonFollowsWhoeverOpensIt) {
    Game game = Game::inFirstPicture();
    const engine::Rect open = game.scene().getContentBounds();
    // The button closes the footer and the code opens it. In the second round the button must
    // close it again, which fails if it only counts its own taps.
    for (int round = 0; round < 2; ++round) {
        game.tap("btn_footer");
        game.wait(0.6s);
        EXPECT_FALSE(game.sees("bg_footer"));
        EXPECT_EQ(game.scene().getContentBounds().y, 0);

        game.scene().openFooter();
        game.wait(0.6s);
        EXPECT_NEAR(game.scene().getContentBounds().y, open.y, 0.01f);
    }
}

// ---- What follows a find

TEST(GameFlow, AFindIsReportedWithWhatDescribesTheGame) {
    Game game = Game::inFirstPicture({.hints = 1});
    game.tap("btn_hint");
    game.wait(1s);
    // The one hint is spent by now, yet this tap must not offer more, because the first hint is
    // still showing. The event below counts one hint.
    game.tap("btn_hint");
    EXPECT_FALSE(game.sees("HintAcquireDialog"));
    const TreasureWidget& item = *picture(game).getTreasures().front();
    // Built before the find, as the item may be gone afterwards. The index is reported from 1, so
    // index 0 ends in "_1".
    const std::string itemId = item.name() + '_' + std::to_string(item.getItemIndex() + 1);
    game.findItems();

    const Puzzle& puzzle = *game.data().puzzleData->puzzle;
    json reported = game.events("game_find_item").at(0);
    EXPECT_GT(reported["duration"], 1);
    const json expected = {{"itemId", itemId}, {"found", 1},       {"area", 1},
                           {"stage", 1},       {"pId", puzzle.id}, {"pVer", puzzle.buildNumber},
                           {"extra", 0},       {"round", 1},       {"hint", 1}};
    // Checks just the listed keys, so further ones may be reported. The duration varies and has
    // its own looser check above.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(reported[key], value) << key;
}

TEST(GameFlow, TheGiftComesBeforeTheNewAreaAndNoHintIsSpentOnAnEmptyPicture) {
    Game game = Game::inFirstPicture({.hints = 1, .giftBoxCount = kOneShortOfAGift});
    skipToLastFindOfArea(game);
    game.findItems();
    // The area's last item is gone and the next ones are not there yet. The wallet below still
    // holds its hint, so this tap was free.
    game.tap("btn_hint");
    EXPECT_EQ(game.events("game_area_clear").at(0)["area"], 1);
    EXPECT_THAT(game.events(), Contains("Level1_enter_area_2"));

    claimFirstGift(game);
    EXPECT_EQ(game.wallet(), (Wallet{.coins = 8, .hints = 1}));
    // Read after the gift has closed: the camera must stay put until the new area's dialog is
    // there.
    const Vec2 position = camera(game).position();
    game.waitFor("NewAreaDialog");
    EXPECT_EQ(camera(game).position(), position);
    EXPECT_TRUE(game.sees("CloudWidget"));

    game.wait(1s);
    game.tap("btn_next");
    game.wait(1s);
    game.findItems();
    game.wait(2s);
    // Finding an item of the new area must not bring its dialog up again.
    EXPECT_THAT(game.events("new_area_show"), SizeIs(1));
}

TEST(GameFlow, LeavingWhileAGiftAndAnAreaArePendingOpensNothingAndLosesNeither) {
    Game game = Game::inFirstPicture({.giftBoxCount = kOneShortOfAGift});
    skipToLastFindOfArea(game);
    game.findItems();
    const int finds = game.finds();
    const int id = game.data().getPuzzleId();
    putEmptyScreenBelow();
    // Leaves in two ways at once, right after the find, before the gift or the area can open.
    game.tap("btn_home");
    game.pressBack();
    game.waitForScreen("engine::Scene");
    EXPECT_FALSE(game.sees("GameGiftRewardDialog"));
    EXPECT_EQ(GameProgressData::shared().getNumerator(id, 0), finds);
    // The game's sprites must be gone from the cache once it has been left.
    EXPECT_EQ(engine::SpriteFrameCache::shared().find("game/bg_footer.png"), nullptr);

    game.play(0);
    // The old area was empty, so an item can be found here only if the pending area has been
    // opened. The same find then brings the gift that was due, and just once.
    game.findItems();
    claimFirstGift(game);
    EXPECT_EQ(game.wallet().coins, 8);
}

TEST(GameFlow, LeavingWhileAnAreaIsPendingOpensNothing) {
    Game game = Game::inFirstPicture();
    skipToLastFindOfArea(game);
    putEmptyScreenBelow();
    game.findItems();
    game.pressBack();
    game.waitForScreen("engine::Scene");
    EXPECT_THAT(game.events("new_area_show"), IsEmpty());
}

TEST(GameFlow, BothButtonsOfTheNewAreaDialogAtOncePlaceItsItemsOnce) {
    // Offers the later button at the first new area, as this test needs both buttons.
    Game game = Game::inFirstPicture({.commands = {"java getIntConfig:new_area_later_first 1"}});
    skipToLastFindOfArea(game);
    game.findItems();
    game.waitFor("NewAreaDialog");
    game.wait(1s);
    finger(game, "down 0", qelvar::findChildById(&game.scene(), "btn_next")->worldBox().center());
    finger(game, "down 1", qelvar::findChildById(&game.scene(), "btn_later")->worldBox().center());
    // The next button is released first and wins. The later one must then do nothing: no event,
    // and not a second set of items on the picture.
    game.run("up 0");
    game.run("up 1");
    EXPECT_THAT(picture(game).getTreasures(), SizeIs(game.data().getCurrentLeftCount()));
    EXPECT_THAT(game.events("new_area_later"), IsEmpty());
}

TEST(GameFlow, LeavingWhileAnAreaIsPendingWithNoScreenBelowLeadsHome) {
    Game game = Game::inFirstPicture();
    skipToLastFindOfArea(game);
    // Empties the back stack, so the back key has no screen to return to and must lead to the home
    // screen.
    qelvar::SceneStack::globalStack.popToRoot();
    game.findItems();
    game.pressBack();
    game.waitForScreen("HomeScene");
    EXPECT_FALSE(game.sees("NewAreaDialog"));
}

TEST(GameFlow, AWinBehindAGiftCannotBeLeftAndStopsTheClockForGood) {
    Game game = Game::inFirstPicture({.giftBoxCount = kOneShortOfAGift});
    game.skipToFinds(game.data().getTreasureTotalCount() - 1);
    EXPECT_FALSE(game.sees("next_label"));
    game.findItems();
    // Both ways out must be ignored while the win is pending. Otherwise the gift would not appear
    // in the next step.
    game.pressBack();
    game.tap("btn_home");

    claimFirstGift(game);
    EXPECT_TRUE(game.sees("WinRewardDialog"));
    game.pressBack();
    // The back key must not set the clock going again behind the win's dialog.
    EXPECT_FALSE(clockRuns(game));
    EXPECT_THAT(game.events(), IsSupersetOf({"game_finish", "Level_clear_1"}));
    // Finishing the picture counts as a finish and not as one more cleared area. Its saved game is
    // deleted, and the puzzle moves on to its first extra round.
    EXPECT_THAT(game.events(), Not(Contains("game_area_clear")));
    EXPECT_THAT(game.events("game_enter"), SizeIs(1));
    EXPECT_FALSE(std::filesystem::exists(game.data().getDataFile(0)));
    EXPECT_EQ(UserData::shared().getPuzzleExtraLevel(game.data().getPuzzleId()), 1);
    EXPECT_EQ(game.scene().getFirstExtraPuzzle()->index, 0);
}

TEST(GameFlow, AFindsCardStaysUntilADialogComesInOverIt) {
    Game game = Game::inFirstPicture(
        {.commands = {"java getIntConfig:ad_break_first 0", "java getIntConfig:ad_break_interval 4",
                      "java isAdReady:0 true"}});
    game.findItems();
    game.waitFor("AdBreak");
    game.wait(0.5s);
    EXPECT_FALSE(game.sees("TreasureFoundPopup")) << "under the break";
    game.tap("btn_continue");
    game.waitUntilGone("AdBreak");

    // The win's dialog waits a moment before it comes in, and the card waits with it.
    game.skipToFinds(game.data().getTreasureTotalCount() - 1);
    game.findItems();
    // The dialog comes in between 0.8 s and 1.8 s after the find. The card has to be there before
    // and gone after.
    game.wait(0.8s);
    EXPECT_TRUE(game.sees("TreasureFoundPopup"));
    game.wait(1s);
    EXPECT_FALSE(game.sees("TreasureFoundPopup"));
}

// ---- The tick

TEST(GameTick, WaitsForTheLastOfTwoDialogs) {
    Game game = Game::inFirstPicture();
    EXPECT_TRUE(clockRuns(game));
    auto* first = game.scene().showDialog<HintAcquireDialog>();
    auto* second = game.scene().showDialog<HintAcquireDialog>();
    // Closing one dialog is not enough: the clock must stand still while the other is open, even
    // though they are of the same class.
    first->dismiss();
    EXPECT_FALSE(clockRuns(game));
    second->dismiss();
    EXPECT_TRUE(clockRuns(game));
}

TEST(GameTick, ABreakThatIsDueWaitsUntilTheNewAreaHasBeenShown) {
    Game game = Game::inFirstPicture(
        {.commands = {"java getIntConfig:ad_break_first 0", "java getIntConfig:ad_break_interval 4",
                      "java isAdReady:0 true"}});
    skipToLastFindOfArea(game);
    game.findItems();
    // Longer than the break's interval of 4, so the break is due while the new area's dialog still
    // holds it back.
    game.wait(6s);
    EXPECT_FALSE(game.sees("AdBreak"));
    game.tap("btn_next");
    game.wait(0.5s);
    EXPECT_TRUE(game.sees("AdBreak"));
    // The timer starts again from 0 with the break, and does not keep the time by which it was
    // late.
    EXPECT_EQ(game.data().adBreakTimer, 0);
}

}  // namespace
