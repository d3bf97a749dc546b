/*
 * Shows the game's dialogs one after another in a running game and checks their answers, timing,
 * texts and layout. Taps and key presses go through the driver as a player's would, while sizes
 * and places are read from the nodes themselves. Most tests share a fixture that starts a game in
 * the first picture and fails the test if an error was logged. Tests that need another language or
 * screen shape start a game of their own for each case. A dialog gets time to come in before it is
 * touched or measured, and it has to be gone before the next one is shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/ExtraEnterDialog.h"
#include "Classes/game/dialogs/GameGuideDialog.h"
#include "Classes/game/dialogs/GameQuitDialog.h"
#include "Classes/game/dialogs/GameStartDialog.h"
#include "Classes/game/dialogs/HintAcquireDialog.h"
#include "Classes/game/dialogs/NewAreaDialog.h"
#include "Classes/game/dialogs/StorageFullDialog.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/TextureCache.h"
#include "engine/text/RichText.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"
#include "tests/play/TextSizes.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qelvar::show;
using testing::ElementsAre;

constexpr engine::Vec2 kCorner{20, 20};

struct GameDialogsTest : testing::Test {
    // The check runs in the destructor's body, before the members are destroyed, so the game is
    // still alive then. What is logged while the game itself ends comes too late for it.
    ~GameDialogsTest() override { EXPECT_THAT(log.takeErrors(), testing::IsEmpty()); }

    // Must stay above the game: members are built in order of declaration, so the log already
    // listens while the game starts.
    LogCapture log;
    Game game = Game::inFirstPicture();
};

TEST_F(GameDialogsTest, OnlyItsButtonsAnswerTheQuitQuestion) {
    std::vector<int> results;
    // One round with no text and the yes button, one with marked-up text and the no button.
    for (const auto& [text, button] : {std::pair{"", "btn_yes"}, {"You lose <R>all</R>", "btn_no"}}) {
        show<GameQuitDialog>(text)->setCallback([&](int result) { results.push_back(result); });
        game.wait(0.5s);
        // Neither the corner nor the back key may answer. If one did, its result would be a third
        // entry in the list, or the button would no longer be there to tap.
        game.tap(kCorner);
        game.pressBack();
        game.tap(button);
        game.waitUntilGone("GameQuitDialog");
    }
    EXPECT_THAT(results, ElementsAre(GameQuitDialog::Leave, GameQuitDialog::Stay));
}

TEST_F(GameDialogsTest, TheGuideShowsItsModeAndAnyTapClosesIt) {
    for (const int type : {0, 1, 5}) {
        show<GameGuideDialog>(static_cast<GameGuideDialog::Type>(type));
        game.wait(0.5s);
        // Compares two truths, so a mode's heading has to be missing in the other modes as well as
        // present in its own.
        EXPECT_EQ(game.sees("DAILY"), type == GameGuideDialog::Daily);
        EXPECT_EQ(game.sees("COIN RUSH"), type == GameGuideDialog::CoinRush);
        game.tap("Win rewards!");
        game.waitUntilGone("GameGuideDialog");
        // Closing must also free the pictures: whichever of the three the mode used, none may be
        // left in the texture cache.
        for (const std::string picture : {"box", "daily", "event"}) {
            EXPECT_FALSE(engine::TextureCache::shared().find("res/img_guide_" + picture + ".png")) << picture;
        }
    }
}

// The waits bracket two limits. A tap after 1.6 s is ignored, while one after 1.9 s closes the
// dialog. Left alone, it is still there after 1.6 + 2 = 3.6 s and gone after 3.9 s.
TEST_F(GameDialogsTest, ARoundsIntroductionIgnoresAnEarlyTapAndClosesByItselfOrAtALaterOne) {
    show<ExtraEnterDialog>(1, "Adventure", 0.6f);
    game.wait(1.6s);
    game.tap(kCorner);
    game.wait(2s);
    EXPECT_TRUE(game.sees("ExtraEnterDialog"));
    game.wait(0.3s);
    EXPECT_FALSE(game.sees("ExtraEnterDialog"));

    show<ExtraEnterDialog>(2, "Mastermind", 0.6f);
    game.wait(1.9s);
    game.tap(kCorner);
    // No wait comes between the tap and this check, so the dialog has to go with the tap itself
    // and not after a closing animation.
    EXPECT_FALSE(game.sees("ExtraEnterDialog"));
}

TEST(ExtraEnterDialogTest, ARoundsMedalIsNamedAsItsLanguageWritesANameInASentence) {
    // Lowered whole in Latin script, and kept in German, Russian and Greek.
    const struct {
        const char* language;
        const char* round;
        // A phrase that at least one label must contain. The French one has no-break spaces inside
        // its quotation marks, so ordinary spaces would not match.
        const char* named;
    } cases[] = {{"en", "Adventure", "the adventure medal"},
                 {"sv", "Adventure", "medaljen ”äventyr”"},
                 {"sv", "Mastermind", "medaljen ”mästare”"},
                 {"fr", "Mastermind", "la médaille «\u00a0génie\u00a0»"},
                 {"de", "Adventure", "die Medaille „Abenteuer“"},
                 {"ru", "Adventure", "медаль «Приключение»"},
                 {"el", "Mastermind", "μετάλλιο «Ιδιοφυΐα»"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.language << " " << each.round);
        Game game = Game::atHome({.language = each.language});
        // The name is looked up once the game runs in the case's language, so the dialog gets the
        // translated name, as "Abenteuer" for "Adventure" in German.
        show<ExtraEnterDialog>(1, qelvar::L_STR(each.round), 0.0f);
        game.wait(0.5s);
        const json labels = game.run("find engine::Label")["nodes"];
        std::vector<std::string> texts;
        // A label without a text counts as an empty one, which matches none of the phrases.
        for (const json& label : labels) texts.push_back(label.value("text", ""));
        EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(each.named)));
    }
}

// The cases show the rule. With a first offer at 3, a count of 1 becomes 2 and brings no offer,
// and 2 becomes 3 and does. At puzzle index 1 a count of 0 is first raised to 3, so this showing
// makes it 4: enough for a limit of 4, not for 5. A limit of 0 turns the offer off and adds
// nothing for the showing.
TEST_F(GameDialogsTest, StayingIsOfferedOnceEnoughNewAreasHaveBeenShown) {
    const struct {
        int firstWithOffer, puzzleIndex, countBefore, countAfter;
        bool offered;
    } cases[] = {{0, 0, 1, 1, false}, {3, 0, 1, 2, false}, {3, 0, 2, 3, true}, {0, 1, 0, 3, false},
                 {4, 1, 0, 4, true},  {5, 1, 0, 4, false}, {5, 1, 7, 8, true}};
    for (const auto& each : cases) {
        // The distance from the start of the array, that is the number of the case, counted from
        // 0.
        SCOPED_TRACE(&each - cases);
        // The limit, the puzzle index and the count are set before the dialog is made, because it
        // has decided on the offer by the time `show` returns.
        game.run("java getIntConfig:new_area_later_first " + std::to_string(each.firstWithOffer));
        UserData::shared().setPuzzleIndex(each.puzzleIndex);
        Settings::set(Settings::kNewAreaShownCount, each.countBefore);

        show<NewAreaDialog>(1, engine::makeAuto<engine::Node>());
        EXPECT_EQ(game.sees("btn_later"), each.offered);
        EXPECT_EQ(Settings::getInt(Settings::kNewAreaShownCount, 0), each.countAfter);
        game.wait(0.7s);
        game.tap(each.offered ? "btn_later" : "btn_next");
        game.waitUntilGone("NewAreaDialog");
    }
    // These totals cover the whole loop: seven showings, of which the three with an offer were
    // left by the later button and the other four by the next button.
    EXPECT_EQ(game.events("new_area_show").size(), std::size(cases));
    EXPECT_EQ(game.events("new_area_go").size(), 4u);
    EXPECT_EQ(game.events("new_area_later"), std::vector(3, json{{"stage", 1}}));
}

TEST(NewAreaDialogTest, ItsButtonsKeepClearOfTheGamesBarAndItsPictureOfTheTopButtonsOnEveryShape) {
    // Looks up from the scene, so it reaches the dialog's nodes as well as the game's. The id must
    // exist, as the result is dereferenced at once.
    const auto box = [](Game& game, const char* id) {
        return qelvar::findChildById(&game.scene(), id)->worldBox();
    };
    // Height to width is about 1.78, 2.22 and 1.33 here, from a tall phone to a squat tablet.
    for (const engine::Size frame : {engine::Size{750, 1334}, {1080, 2400}, {1536, 2048}}) {
        SCOPED_TRACE(frame.width);
        // A limit of 1 offers the later button at the first showing already. Without it there
        // would be no such button to measure.
        Game game =
            Game::inFirstPicture({.commands = {"java getIntConfig:new_area_later_first 1"}, .frame = frame});
        show<NewAreaDialog>(1, engine::makeAuto<engine::Node>());
        game.wait(1s);
        // The y axis points up, so the bar's top is the larger `maxY` of its background and its
        // button, whichever stands out further.
        const float barTop = std::max(box(game, "bg_footer").maxY(), box(game, "btn_footer").maxY());
        EXPECT_GT(box(game, "btn_later").y, barTop);
        EXPECT_LT(box(game, "frame").maxY(), box(game, "btn_home").y);
    }
}

/// A mode's start dialog, as the modes make theirs.
struct SampleStartDialog : GameStartDialog {
    // The members are set before the base builds the dialog, so that the overrides below can
    // already answer from them. The counter belongs to the caller and must outlive the dialog.
    bool init(std::string context, int* unloads) {
        _context = std::move(context);
        _unloads = unloads;
        return DialogBase::init();
    }

    // This and the next accessor open parts that the base keeps for its subclasses, so that the
    // test can measure them.
    engine::Node* panel() const { return _content; }
    engine::ClippingNode* pictureClip() const { return _pictureClip; }

protected:
    std::string getTitle() override { return "Sample mode"; }
    std::string getContext() override { return _context; }
    void unloadResources() override { ++*_unloads; }

private:
    std::string _context;
    int* _unloads = nullptr;
};

TEST_F(GameDialogsTest, AStartDialogGrowsWithItsDescriptionStartsOnceAndUnloadsAsItLeaves) {
    for (const std::string context : {"", "Find <R>20</R> things\nin <G>90</G> seconds\nor sooner"}) {
        int unloads = 0;
        std::vector<int> results;
        auto* dialog = show<SampleStartDialog>(context, &unloads);
        dialog->setCallback([&](int result) { results.push_back(result); });
        game.wait(0.1s);
        EXPECT_TRUE(game.sees("Sample mode"));

        const engine::RichText* description = nullptr;
        for (const auto& child : dialog->panel()->children()) {
            if (auto* text = dynamic_cast<const engine::RichText*>(child.get())) description = text;
        }
        // With an empty context there is no description to ask, and the panel must be exactly 800
        // high. Otherwise it grows by the text's full height, so a text 120 high would make it
        // 920.
        const float extra = context.empty() ? 0 : description->contentSize().height;
        EXPECT_EQ(context.empty(), description == nullptr);
        EXPECT_FLOAT_EQ(dialog->panel()->contentSize().height, 800 + extra);
        if (description) {
            EXPECT_GT(extra, 100) << "three lines";
        }
        const auto* frame = qelvar::findChildById<engine::Node>(dialog->panel(), "debris");
        ASSERT_TRUE(frame && dialog->pictureClip());
        // The clip that cuts the picture has to sit exactly where its frame does, also after the
        // panel has grown.
        EXPECT_EQ(dialog->pictureClip()->position(), frame->position());

        // The box is x, y, width and height. Its centre is worked out once, so that the second tap
        // lands on the same point whatever the first has set in motion.
        const json box = game.run("find btn_start")["nodes"].back()["box"];
        const engine::Vec2 start{box[0].get<float>() + box[2].get<float>() / 2,
                                 box[1].get<float>() + box[3].get<float>() / 2};
        game.tap(start);
        game.tap(start);
        game.waitUntilGone("Sample mode");
        // Two taps, yet a single result and a single unloading.
        EXPECT_THAT(results, ElementsAre(0));
        EXPECT_EQ(unloads, 1);
    }
}

TEST_F(GameDialogsTest,
       InEveryLanguageTheHintOffersShowTheirPricesClearOfTheButtonsEndsAtNearlyTheEnglishSize) {
    // Lives outside the loop over the languages, since a size can be compared with the English one
    // only if it is remembered from one language to the next.
    SizeAgainstEnglish sizes;
    inEveryLanguage([&] {
        auto* offers = show<HintAcquireDialog>();
        game.wait(1s);
        for (const std::string& price : {qelvar::L_STR("Free"), std::string("100")}) {
            qelvar::FlatButton* button = findButtonShowing(offers, price);
            ASSERT_TRUE(button) << price;
            // The key is a fixed word and not the price shown, because "Free" reads differently in
            // each language and its sizes must still be compared with one another.
            sizes.check(price == "100" ? "for coins" : "for an advertisement", *button->label());
            EXPECT_GE(labelClearanceOfEnds(*button), kButtonEndRadius) << price;
        }
        // Dismissed and given time to leave, so that the next language does not find this dialog's
        // buttons.
        offers->dismiss();
        game.wait(0.5s);
    });
}

TEST_F(GameDialogsTest, InEveryLanguageTheStorageNoticeKeepsItsTextWellClearOfItsPictureAndItsDivider) {
    // English keeps 45 from the divider.
    constexpr float kLeastGap = 30;
    inEveryLanguage([&] {
        auto* notice = show<StorageFullDialog>();
        game.wait(1s);
        // A missing node gives an empty box instead of a crash, so the comparisons below decide
        // what becomes of the test.
        const auto box = [&](const char* id) {
            const engine::Node* node = qelvar::findChildById(notice, id);
            return node ? node->worldBox() : engine::Rect{};
        };
        const engine::Rect text = box("text");
        // From top to bottom come picture, text and divider. With y pointing up, each gap is the
        // lower edge of the upper one minus the upper edge of the lower one.
        EXPECT_GE(box("picture").y - text.maxY(), kLeastGap);
        EXPECT_GE(text.y - box("divider").maxY(), kLeastGap);
        const engine::Rect panel = box("panel");
        EXPECT_GE(text.x, panel.x);
        EXPECT_LE(text.maxX(), panel.maxX());
        notice->dismiss();
        game.wait(0.5s);
    });
}

}  // namespace
}  // namespace tests
