/*
 * Plays through the home screen: its list of pictures, the mode tabs, a picture's card and the
 * chooser of rounds. Most tests start at home, put progress straight into the shared stores and
 * then read the outcome from the driver's node boxes, the reported events or the nodes themselves.
 * Stored progress reaches a screen that is already up only after AccountStore is told of the
 * change. Several tests rebuild the scene, or repeat their checks for each language or screen
 * size, because labels and layout depend on both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/game/GameScene.h"
#include "Classes/home/HomeScene.h"
#include "Classes/home/PuzzleWidget.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/AdManager.h"
#include "Classes/ui/TextBubble.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/QelvarProgressTimer.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

Puzzle* firstPuzzle() {
    return PuzzleStore::shared().getFirstPuzzle();
}

json nodes(Game& game, const std::string& what) {
    return game.run("find " + what)["nodes"];
}

// Takes the first match, as x, y, width, height. at() throws when the list is empty, which ends
// the test there.
json boxOf(Game& game, const std::string& what) {
    return nodes(game, what).at(0)["box"];
}

// The timer is used without a check, so the id must be in the running scene when this is called.
float percentageOf(const std::string& id) {
    const engine::Scene* scene = engine::Director::shared().runningScene();
    return qelvar::findChildById<qelvar::QelvarProgressTimer>(scene, id)->percentage();
}

// Rounds count from the classic one: 1 means that it is won, 2 that the adventure round is won
// too. The notification makes the home screen that is up take the new state without a restart.
void winRoundsOfFirstPicture(Game& game, int rounds) {
    UserData::shared().setPuzzleFinished(firstPuzzle());
    UserData::shared().setPuzzleExtraLevel(firstPuzzle()->id, rounds);
    AccountStore::shared().notifyChanged();
    game.wait(0.1s);
}

void tapFirstPicture(Game& game) {
    // The card is found by the name it shows, which follows the current language.
    game.tap(qelvar::getLocalizedString(firstPuzzle()->names));
    game.wait(0.6s);
}

TEST(HomeTest, ANewPlayerGoesBackFromTheFirstPictureToTheListAndInAgain) {
    // Declared before the game, so that it also catches what is logged while the game starts and
    // outlives it.
    LogCapture log;
    Game game = Game::inFirstPicture();
    game.findItems(2);
    game.tap("btn_home");
    game.waitForScreen("HomeScene");
    EXPECT_TRUE(game.sees("PuzzleListView"));

    game.tap("Play");
    game.waitForScreen("GameScene");
    // The two finds made before leaving are still there, so "Play" continued the picture.
    EXPECT_EQ(game.finds(), 2);
    // The home screen's sprites have been let go while a picture is played.
    EXPECT_FALSE(engine::SpriteFrameCache::shared().find("home/bg_tab.png"));

    // The first start went straight into the picture. Once the player has been home, a restart
    // leads there instead.
    game.restart();
    game.waitForScreen("HomeScene");
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST(HomeTest, TheModeTabsAreLockedUntilTheFirstPictureIsWon) {
    Game game = Game::atHome();
    EXPECT_EQ(nodes(game, "lock").size(), 3u);
    game.tap("btn_daily");
    EXPECT_TRUE(game.sees("Finish “" + firstPuzzle()->names.at("en") + "” to unlock"));
    EXPECT_TRUE(game.sees("PuzzleListView"));
    // A tap on a locked tab only explains itself: the list stays and no click is reported.
    EXPECT_THAT(game.events("daily_click"), IsEmpty());

    winRoundsOfFirstPicture(game, 1);
    EXPECT_FALSE(game.sees("lock"));
}

TEST(HomeTest, InEveryLanguageTheLockedTabsBubbleKeepsEachWordWholeWithItsQuoteMarks) {
    Game game = Game::atHome();
    for (const qelvar::Language language : qelvar::getSupportedLangs()) {
        qelvar::setLang(language);
        SCOPED_TRACE(qelvar::getLanguageCode());
        game.tap("btn_daily");
        // The bubble is added to the scene last, so it is found as the last child.
        const auto& shown = engine::Director::shared().runningScene()->children();
        auto* bubble = dynamic_cast<TextBubble*>(shown.back().get());
        ASSERT_TRUE(bubble);
        const engine::Label* text = findNode<engine::Label>(bubble);
        EXPECT_LE(bubble->contentSize().width, 218);
        // A word wider than the label would have to be broken, so the widest one decides.
        EXPECT_LE(text->widestWord(), text->contentSize().width) << text->text();
        // The text may shrink to fit, but to no less than 80 percent of 26, which is 20.8.
        EXPECT_GE(text->fontSize(), 26 * 0.8f);
        // A tap away from the tab, before the next language opens a bubble of its own.
        game.tap(engine::Vec2(375, 700));
        game.wait(0.6s);  // A button takes no second click sooner.
    }
}

TEST(HomeTest, AStateWhoseTabCannotBeShownOpensTheList) {
    Game game = Game::atHome();
    for (const int tab : {-1, 2, 7}) {
        qelvar::SceneState* state = qelvar::makeState<HomeScene>();
        // Overwrites the tab in a state made by hand, to stand for one stored with a value that
        // home cannot open.
        state->values()["tab"] = tab;
        engine::Director::shared().replaceScene(state->restore());
        game.wait(0.1s);
        EXPECT_TRUE(game.sees("PuzzleListView")) << tab;
        EXPECT_FALSE(game.sees("TextBubble")) << tab;
        // One home screen has replaced another here, and the old one must not take the shared
        // sprites away from the new one as it goes.
        EXPECT_TRUE(engine::SpriteFrameCache::shared().find("home/bg_tab.png"));
    }
}

TEST(HomeTest, ACardShowsOnlyWhatBelongsToThePictureThatItIsBoundToNow) {
    Game game = Game::atHome();
    auto* scene = engine::makeAuto<engine::Scene>();
    auto* card = qelvar::make<PuzzleWidget>(scene);
    card->setPosition(qelvar::getCenter(nullptr));
    int clicks = 0;
    card->callback = [&] { ++clicks; };
    engine::Director::shared().replaceScene(scene);
    // Each call also taps the card after looking at it, so clicks grows by one per call while the
    // card can be opened and stays as it is otherwise.
    const auto parts = [&] {
        game.wait(0.1s);
        std::vector<std::string> seen;
        for (const char* part : {"Play", "lock_icon", "qelvar::QelvarProgressTimer", "COMING SOON"}) {
            if (game.sees(part)) seen.push_back(part);
        }
        game.tap("PuzzleWidget");
        return seen;
    };

    card->bindData(firstPuzzle());
    EXPECT_THAT(parts(), ElementsAre("Play"));
    // With the classic round won, the same card has to swap its "Play" button for the progress
    // ring.
    UserData::shared().setPuzzleExtraLevel(firstPuzzle()->id, 1);
    card->bindData(firstPuzzle());
    EXPECT_THAT(parts(), ElementsAre("qelvar::QelvarProgressTimer"));
    EXPECT_EQ(clicks, 2);

    card->bindComingSoon();
    EXPECT_THAT(parts(), ElementsAre("COMING SOON"));
    auto* later = engine::makeAuto<Puzzle>();
    // A picture further on than the player has come, so the card is locked.
    later->id = 9999;
    later->index = 5;
    card->bindData(later);
    EXPECT_THAT(parts(), ElementsAre("lock_icon"));
    EXPECT_TRUE(game.sees(qelvar::L_STR("CLASSIC_LOCKED")));
    // Still 2: neither the "coming soon" card nor the locked one passed its tap on.
    EXPECT_EQ(clicks, 2);
}

TEST(HomeTest, ThePageAndTheTabsTakeTheBannersPlaceWhenItGoes) {
    Game game = Game::atHome({.commands = {"java getBannerHeight 100"}});
    const float banner = boxOf(game, "tab_bar")[1];
    ASSERT_GT(banner, 0);
    // The page's lower edge rises by the banner's height and its own height shrinks by as much, so
    // its top stays at 114 + 1108 = 1222.
    EXPECT_EQ(boxOf(game, "PuzzleListView"), json({0, banner + 114, 750, 1108 - banner}));

    AdManager::shared().setEnabled(false);
    // Switching advertisements off does not stand alone here: the notification follows it, and the
    // new layout is read at once, without a wait.
    AdManager::shared().notifyAdDisabled();
    EXPECT_EQ(boxOf(game, "tab_bar")[1], 0);
    EXPECT_EQ(boxOf(game, "bottom_bg")[3], 114);
    EXPECT_EQ(boxOf(game, "PuzzleListView"), json({0, 114, 750, 1108}));
}

TEST(HomeTest, TheChooserOpensEachRoundInTurnAndStartsTheOneThatIsTapped) {
    Game game = Game::atHome();
    const int id = firstPuzzle()->id;
    // Progress in the third round, stored before that round is open. The chooser must not show it
    // for the adventure round, which still reads 0/20.
    GameProgressData::shared().setGameProgress(id, {.round = 2, .found = 10, .total = 20});

    winRoundsOfFirstPicture(game, 1);
    tapFirstPicture(game);
    EXPECT_TRUE(game.sees("0/20"));
    EXPECT_EQ(percentageOf("medal_classic"), 100);
    game.tap("btn_mastermind");
    EXPECT_TRUE(game.sees("Finish “Adventure” to unlock"));
    game.tap("btn_close");
    game.waitUntilGone("GameChooser");
    // The tap on the locked round has started nothing.
    EXPECT_FALSE(game.sees("GameLoader"));

    winRoundsOfFirstPicture(game, 2);
    tapFirstPicture(game);
    EXPECT_FALSE(game.sees("btn_adventure"));
    EXPECT_TRUE(game.sees("10/20"));
    EXPECT_TRUE(game.sees("Round 2"));
    // Half of the finds fill the bar to 47.5, not 50: its full span for this share is 95.
    EXPECT_FLOAT_EQ(percentageOf("bar_mastermind"), 47.5f);
    // The cards of rounds already won are tapped before and after "Continue". That round 2 starts,
    // with a single click event, shows that they start nothing.
    game.tap("card_adventure");
    game.tap("Continue");
    game.tap("card_classic");
    game.waitForScreen("GameScene");
    EXPECT_EQ(game.data().round, 2);
    EXPECT_THAT(
        game.events("puzzle_extra_click"),
        ElementsAre(json{{"stage", 1}, {"pid", id}, {"extra", 2}, {"round", 3}, {"classic_round", 2}}));
}

TEST(HomeTest, OnATabletTooTheChooserCoversTheTabBarWithNoLabelCutBesideIt) {
    // Russian has the longest tab labels, and German long ones too.
    for (const engine::Size frame : {engine::Size{750, 1334}, engine::Size{1536, 2048}}) {
        for (const char* language : {"en", "de", "ru"}) {
            SCOPED_TRACE(testing::Message() << frame.width << " " << language);
            Game game = Game::atHome({.language = language, .frame = frame});
            winRoundsOfFirstPicture(game, 1);
            tapFirstPicture(game);
            game.wait(0.5s);
            const json sheet = boxOf(game, "sheet");
            const json bar = boxOf(game, "tab_bar");
            // The left edge of the sheet lies at or before the bar's, and the right edge below at
            // or after it, so no tab label can stick out at a side.
            EXPECT_LE(sheet[0].get<float>(), bar[0].get<float>());
            EXPECT_GE(sheet[0].get<float>() + sheet[2].get<float>(),
                      bar[0].get<float>() + bar[2].get<float>());
        }
    }
}

TEST(HomeTest, InEveryLanguageEachTabLabelIsNearlyAsLargeAsInEnglishAndKeepsToItsTab) {
    constexpr const char* kTabs[] = {"btn_daily", "btn_home", "btn_event", "btn_challenge"};
    // A tab leaves 5 on each side of its label; at the screen's sides a label keeps a little more, so that it
    // does not seem to run off the screen.
    constexpr float kFromSides = 8;
    Game game = Game::atHome();
    const auto tabLabels = [&] {
        // The scene is rebuilt on each call so that the labels are made in the current language.
        // The pointers returned last only until the next call replaces it.
        engine::Director::shared().replaceScene(qelvar::makeState<HomeScene>()->restore());
        game.wait(0.1s);
        std::vector<std::pair<engine::Label*, engine::Rect>> labels;
        for (const char* id : kTabs) {
            auto* tab =
                qelvar::findChildById<qelvar::FlatButton>(engine::Director::shared().activeScene(), id);
            labels.emplace_back(tab->label(), tab->worldBox());
        }
        return labels;
    };
    std::vector<float> english;
    // The yardstick for all languages, taken before the loop changes the language.
    for (const auto& [label, tab] : tabLabels()) english.push_back(drawnSize(*label));

    const float screen = qelvar::visibleSize().width;
    for (const qelvar::Language language : qelvar::getSupportedLangs()) {
        qelvar::setLang(language);
        SCOPED_TRACE(qelvar::getLanguageCode());
        const auto labels = tabLabels();
        for (size_t i = 0; i < labels.size(); ++i) {
            const auto& [label, tab] = labels[i];
            SCOPED_TRACE(label->text());
            EXPECT_GE(drawnSize(*label), 0.7f * english[i]);
            const engine::Rect box = label->worldBox();
            // A tab at the left side starts at 0, so the larger bound, 8, holds there; an inner
            // tab is bound by its own edge.
            EXPECT_GE(box.x, std::max(tab.x, kFromSides));
            EXPECT_LE(box.maxX(), std::min(tab.maxX(), screen - kFromSides));
        }
    }
    // The language is set globally, so it is put back before the test ends.
    qelvar::setLang(qelvar::Language::English);
}

}  // namespace
}  // namespace tests
