// Every screen whose texts change with the language, built in each of them at the narrowest shape: its texts
// stay where English keeps them, at about the same size.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>

#include "Classes/app/PrivacyDialog.h"
#include "Classes/challenge/ChallengeDoneDialog.h"
#include "Classes/challenge/ChallengeFailDialog.h"
#include "Classes/challenge/ChallengeStartDialog.h"
#include "Classes/coinhunt/EventTaskDoneDialog.h"
#include "Classes/coinhunt/EventTaskStartDialog.h"
#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/daily/DailyTaskDoneDialog.h"
#include "Classes/daily/DailyTaskStartDialog.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/ExtraEnterDialog.h"
#include "Classes/game/dialogs/GameGiftRewardDialog.h"
#include "Classes/game/dialogs/GameGuideDialog.h"
#include "Classes/game/dialogs/GameQuitDialog.h"
#include "Classes/game/dialogs/HintAcquireDialog.h"
#include "Classes/game/dialogs/NewAreaDialog.h"
#include "Classes/game/dialogs/NextWorldDialog.h"
#include "Classes/game/dialogs/StorageFullDialog.h"
#include "Classes/game/dialogs/WinRewardDialog.h"
#include "Classes/home/BonusDialog.h"
#include "Classes/home/GameChooser.h"
#include "Classes/home/HomeScene.h"
#include "Classes/menus/AboutDialog.h"
#include "Classes/menus/ExitDialog.h"
#include "Classes/menus/LanguageDialog.h"
#include "Classes/menus/SettingDialog.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/AdBreak.h"
#include "Classes/online/DeleteAccountDialog.h"
#include "Classes/online/FeedbackHelper.h"
#include "Classes/online/NoInternetDialog.h"
#include "Classes/online/SignInDialog.h"
#include "Classes/online/SignOutDialog.h"
#include "Classes/online/SignResultDialog.h"
#include "Classes/online/UpdateDialog.h"
#include "Classes/ui/Rounds.h"
#include "Classes/ui/TextBubble.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/feedback/FeedbackDialog.h"
#include "framework/feedback/RateUsDialog.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "tests/play/Game.h"
#include "tests/play/TextFit.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using engine::Director;
using engine::Node;
using nlohmann::json;
using qelvar::L_STR;
using qelvar::show;

/// One screen of the table: it is built on the game, and gives the part of the screen whose texts count.
struct Screen {
    // Also the key under which the English reading is kept, so names must differ within a table: a
    // second screen of the same name would be measured against the first one's English.
    std::string name;
    // Called again for each language, after it is set, so it must put back any state it depends
    // on. A null result ends the run.
    std::function<Node*(Game&)> open;
    /// Texts, by their English, that the game draws at a size of its own in some languages, and why.
    std::map<std::string, std::string> ownSizes;
    /// Texts, by their English, that the game lets run close to the ends of what holds them, or past them,
    /// and why.
    std::map<std::string, std::string> ownPlaces;
    /// Ids of nodes of the scene below, which the texts also keep clear of.
    std::vector<std::string> clearOf;
    /// How long it takes to come in and settle.
    Seconds settling = 0.6s;
};

// The English reading is the yardstick for the rest, so English is put first whatever place it has
// among the supported languages; the others keep their order.
std::vector<qelvar::Language> englishFirst() {
    std::vector<qelvar::Language> languages{qelvar::Language::English};
    for (const qelvar::Language language : qelvar::getSupportedLangs()) {
        if (language != qelvar::Language::English) languages.push_back(language);
    }
    return languages;
}

// Asked for anew at each use rather than kept, because rebuildHome replaces the scene in the
// middle of a table.
Node* activeScene() {
    return Director::shared().activeScene();
}

/// What the screens opened on top of the scene.
void closeAll() {
    // Gathered first and removed afterwards, since removing a node while walking the children
    // would change the list under the loop. Only direct children of the scene are looked at, and
    // the scene itself stays for the next screen.
    std::vector<Node*> opened;
    for (Node* child : activeScene()->children()) {
        if (dynamic_cast<qelvar::DialogBase*>(child) || dynamic_cast<TextBubble*>(child))
            opened.push_back(child);
    }
    for (Node* node : opened) node->removeFromParent();
}

// Turns a null into an exception, which fails the test before the pointer is used. ASSERT_TRUE
// would not do in the callers, since it can only return from a function that returns void.
template <class T>
T& shown(T* node) {
    if (!node) throw std::runtime_error("the screen could not be built");
    return *node;
}

// The name tells both screen and language, so shots do not overwrite each other. Only spaces are
// replaced: "tab bar, locked" with the code "en" becomes "tab_bar,_locked_en".
void takeShot(Game& game, const std::string& screen) {
    std::string name = screen + "_" + qelvar::getLanguageCode();
    std::ranges::replace(name, ' ', '_');
    game.shotIfAsked(name);
}

// Languages are the outer loop and screens the inner one, so the first round reads the whole table
// in English before another language is measured. Within a language the screens open in table
// order over the same game, and what one leaves in the scene or the player's data is there for the
// next.
void expectEveryLanguageFits(Game& game, const std::vector<Screen>& screens) {
    std::map<std::string, ScreenTexts> english;
    ASSERT_EQ(qelvar::getSupportedLangs().size(), 25u);
    for (const qelvar::Language language : englishFirst()) {
        // Set before the screens are opened, because each is built anew in the language rather
        // than translated while it is shown.
        qelvar::setLang(language);
        const std::string code = qelvar::getLanguageCode();
        for (const Screen& screen : screens) {
            Node* part = screen.open(game);
            // Being fatal, this leaves the function: the remaining screens and languages are not
            // tried.
            ASSERT_TRUE(part) << screen.name;
            // Reading waits until the screen has settled, since a node still growing from nothing
            // would be skipped below a scale of 0.01, or measured too small. The default of 0.6 s
            // gives "wait 0.600000 0.1".
            game.run(qelvar::formatText("wait %f 0.1", screen.settling.count()));
            std::vector<const Node*> clearOf;
            // readTexts dereferences these pointers, so an id listed here must name a node of the
            // active scene. Their order matters too: it makes the places "clear0", "clear1" by
            // which a node is matched with its English counterpart.
            for (const std::string& id : screen.clearOf)
                clearOf.push_back(qelvar::findChildById(activeScene(), id));
            const ScreenTexts texts = readTexts(*part, clearOf);
            takeShot(game, screen.name);

            // With no texts there is nothing to judge and findFitFaults returns no faults, so an
            // empty screen would otherwise pass unnoticed.
            EXPECT_FALSE(texts.texts.empty()) << code << ", " << screen.name;
            // try_emplace stores the reading only when the name is new, which is in the English
            // round; later rounds get the English one back. In that first round a screen is
            // measured against itself, which still finds a text outside its holder or a quote mark
            // parted from its word.
            const ScreenTexts& inEnglish = english.try_emplace(screen.name, texts).first->second;
            OwnLooks own;
            // Only the English texts are passed on; the reasons stay in the table for whoever
            // reads it.
            for (const auto& [text, reason] : screen.ownSizes) own.sizes.insert(text);
            for (const auto& [text, reason] : screen.ownPlaces) own.places.insert(text);
            // These failures are not fatal, so one run reports the faults of the later screens and
            // languages as well.
            for (const std::string& fault : findFitFaults(inEnglish, texts, own))
                ADD_FAILURE() << code << ", " << screen.name << ": " << fault;
            // The readings hold copies of strings and boxes, not pointers to nodes, so the English
            // ones outlive the screens removed here.
            closeAll();
        }
    }
}

// ---- In a picture

/// Autoreleased, for a dialog to hold.
EventTaskPuzzleData* coinHunt() {
    auto* hunt = engine::makeAuto<EventTaskPuzzleData>();
    // The first task is used, so at least one must be loaded before a hunt is made.
    hunt->setEventTask(EventTaskManager::shared().tasks.front().get());
    return hunt;
}

/// The first collection's, autoreleased, for a dialog to hold.
ChallengePuzzleData* challenge() {
    ChallengeCollection* collection = ChallengeManager::shared().collections.at(0).get();
    auto* puzzle = engine::makeAuto<ChallengePuzzle>();
    puzzle->collection = collection;
    auto* record = engine::makeAuto<ChallengePuzzleData>();
    record->setChallenge(puzzle);
    record->setCollection(collection);
    record->requiredCount = 8;
    record->countdown = 90;
    return record;
}

/// Gives what it can reach of the pages that pop in and out inside it.
struct RateUsPages : qelvar::RateUsDialog {
    using RateUsDialog::showComment;
    using RateUsDialog::showThank;
};

/// Once its first page has come in.
RateUsPages& rateUs(Game& game) {
    // The result is used at once by the entries that turn its pages, hence the check for null here
    // rather than in expectEveryLanguageFits.
    RateUsPages& dialog =
        shown(show<RateUsPages>(FeedbackHelper::shared(), qelvar::RateUsDialogOption(), 0.0f));
    // This comes on top of the settling time of the entry: the plain rating screen waits 0.5 + 0.6
    // = 1.1 s before it is read, the thanks page 0.5 + 0.5 + 0.6 = 1.6 s.
    game.run("wait 0.5 0.1");
    return dialog;
}

// The functions run only when a screen is opened, so the table can be built before there is a
// Game. Entries that give just a name and a function take the default settling time and no
// exceptions.
const Screen kGameDialogs[] = {
    {"quit question",
     [](Game&) { return show<GameQuitDialog>(L_STR("You will lose all your current progress")); }},
    {"coin-hunt quit question",
     [](Game&) {
         // The description serves as a format string, filled in here with 12.
         return show<GameQuitDialog>(qelvar::formatText(coinHunt()->eventTask->getQuitDesc(), 12));
     }},
    {"daily guide", [](Game&) { return show<GameGuideDialog>(GameGuideDialog::Daily); }},
    {"coin-hunt guide", [](Game&) { return show<GameGuideDialog>(GameGuideDialog::CoinRush); }},
    {"storage full", [](Game&) { return show<StorageFullDialog>(); }},
    {"no connection", [](Game&) { return show<NoInternetDialog>(); }},
    {"new area",
     [](Game&) {
         // Set before the dialog is built, and again in each language, so that each build starts
         // from the same count.
         Settings::set(Settings::kNewAreaShownCount, 5);
         return show<NewAreaDialog>(1, engine::makeAuto<Node>());
     }},
    {"adventure intro", [](Game&) { return show<ExtraEnterDialog>(1, getRoundName(1), 0.0f); }},
    {"mastermind intro", [](Game&) { return show<ExtraEnterDialog>(2, getRoundName(2), 0.0f); }},
    {"hint", [](Game&) { return show<HintAcquireDialog>(); }},
    {"ad break", [](Game&) { return show<AdBreak>(7, false); }},
    {"last ad break", [](Game&) { return show<AdBreak>(3, true); }},
    {"new world",
     [](Game&) {
         // This entry and the next open the same dialog and differ only in the stored puzzle
         // index. Each sets its own, or from the second language on this one would be built with
         // the 0 that the next entry left behind.
         UserData::shared().setPuzzleIndex(1);
         return show<NextWorldDialog>();
     }},
    {"next round",
     [](Game&) {
         // Without this the index would still be the 1 of the entry above.
         UserData::shared().setPuzzleIndex(0);
         return show<NextWorldDialog>();
     }},
    {"rating", [](Game& game) { return &rateUs(game); }},
    {"rating comment",
     [](Game& game) {
         RateUsPages& dialog = rateUs(game);
         dialog.showComment();
         return &dialog;
     }},
    {"rating thanks",
     [](Game& game) {
         RateUsPages& dialog = rateUs(game);
         // The thanks are reached by way of the comment page, which gets half a second to come in
         // before it is followed by the next.
         dialog.showComment();
         game.run("wait 0.5 0.1");
         dialog.showThank();
         return &dialog;
     }},
};

TEST(TextsFitTest, InEveryLanguageTheDialogsOfAPictureKeepTheirTextsInPlace) {
    Game game = Game::inFirstPicture();
    // Set once, ahead of the table, so it is in place before the first dialog is built in English.
    UserData::shared().setPuzzleExtraLevel(PuzzleStore::shared().getFirstPuzzle()->id, 1);
    expectEveryLanguageFits(game, std::vector(std::begin(kGameDialogs), std::end(kGameDialogs)));
}

/// Their rewards take a while to come in.
const Screen kRewardDialogs[] = {
    {.name = "classic win",
     .open = [](Game&) { return show<WinRewardDialog>(0, true, 0.0f); },
     .settling = 9s},
    {.name = "adventure win",
     .open = [](Game&) { return show<WinRewardDialog>(1, true, 0.0f); },
     .settling = 9s},
    {.name = "mastermind win",
     .open = [](Game&) { return show<WinRewardDialog>(2, true, 0.0f); },
     .settling = 9s},
    {.name = "gift", .open = [](Game&) { return show<GameGiftRewardDialog>(0); }, .settling = 9s},
};

TEST(TextsFitTest, InEveryLanguageTheRewardsOfAPictureKeepTheirTextsInPlace) {
    Game game = Game::inFirstPicture();
    // Four screens that settle for 9 s, in 25 languages, ask the game to wait 900 s in all; each
    // entry added with that time adds 225 s.
    expectEveryLanguageFits(game, std::vector(std::begin(kRewardDialogs), std::end(kRewardDialogs)));
}

// ---- The modes

const Screen kModeDialogs[] = {
    {"coin-hunt start",
     [](Game&) { return show<EventTaskStartDialog>(EventTaskStartDialog::InGame, coinHunt()); }},
    {"coin-hunt time-up", [](Game&) { return show<EventTaskDoneDialog>(12, EventTaskDoneDialog::TimeOut); }},
    {.name = "coin-hunt done",
     .open = [](Game&) { return show<EventTaskDoneDialog>(12, EventTaskDoneDialog::Done); },
     .settling = 4s},
    {"challenge start", [](Game&) { return show<ChallengeStartDialog>(challenge()); }},
    {"challenge time-up", [](Game&) { return show<ChallengeFailDialog>(); }},
    {.name = "challenge done",
     .open = [](Game&) { return show<ChallengeDoneDialog>(true, 0.0f); },
     .settling = 9s},
    {"daily start", [](Game&) { return show<DailyTaskStartDialog>(); }},
    {.name = "daily reward boxes",
     .open = [](Game&) { return show<DailyTaskDoneDialog>(0.0f); },
     .settling = 2s},
    {"last round won", [](Game&) { return show<NextWorldDialog>(); }},
};

TEST(TextsFitTest, InEveryLanguageTheDialogsOfTheModesKeepTheirTextsInPlace) {
    Game game = Game::inFirstPicture();
    // Marks the whole store of pictures as finished before the table runs. The entry "last round
    // won" opens NextWorldDialog without setting a puzzle index, unlike the two in kGameDialogs,
    // so it relies on the progress made here.
    for (const Puzzle* picture : PuzzleStore::shared().getPuzzles()) {
        UserData::shared().setPuzzleFinished(picture);
        UserData::shared().setPuzzleExtraLevel(picture->id, 3);
    }
    expectEveryLanguageFits(game, std::vector(std::begin(kModeDialogs), std::end(kModeDialogs)));
}

// ---- Menus and online services, over the home screen

json updateOffer() {
    // Read again at each call. If the file cannot be opened, the parser meets empty input and
    // throws, which fails the test.
    std::ifstream file(UPDATE_OFFER);
    const json sample = json::parse(file);
    // The key is checked first because sample is const, and operator[] on a const json must not be
    // given a missing key. A language without texts of its own gets the English ones.
    const json& texts = sample["texts"].contains(qelvar::getLanguageCode())
                            ? sample["texts"][qelvar::getLanguageCode()]
                            : sample["texts"]["en"];
    // The list of name and value pairs becomes a json object. The buttons start as an explicit
    // empty array, so an offer without any still carries a list.
    json offer{
        {"id", sample["id"]}, {"title", texts["title"]}, {"msg", texts["msg"]}, {"buttons", json::array()}};
    // Titles come from the texts of the language and actions from the shared list, paired by
    // index. Both must therefore be in the same order, with a title for each action.
    for (size_t i = 0; i < sample["buttons"].size(); ++i) {
        // The three pairs form one object, which is appended as a single button.
        offer["buttons"].push_back({{"title", texts["buttons"][i]},
                                    {"action", sample["buttons"][i]["action"]},
                                    {"url", "https://example.invalid/"}});
    }
    return offer;
}

const Screen kMenusAndServices[] = {
    {"settings", [](Game&) { return show<SettingDialog>(false); }},
    {"settings in a picture", [](Game&) { return show<SettingDialog>(true); }},
    {"language", [](Game&) { return show<LanguageDialog>(); }},
    {"about", [](Game&) { return show<AboutDialog>(); }},
    {"exit", [](Game&) { return show<ExitDialog>(); }},
    {"privacy", [](Game&) { return show<PrivacyDialog>(); }},
    {"round chooser", [](Game&) { return show<GameChooser>(PuzzleStore::shared().getFirstPuzzle()); }},
    {"bonus",
     [](Game&) {
         return show<BonusDialog>(
             BonusDialog::Rewards{{BonusDialog::Type::Coin, 100}, {BonusDialog::Type::Hint, 3}});
     }},
    {"bonus claimed before", [](Game&) { return show<BonusDialog>(); }},
    {.name = "update offer",
     .open =
         [](Game&) {
             // The offer is made inside the opener, after the language is set, so updateOffer
             // picks the texts of that language. The dialog is checked for null first because
             // bindMessage is called on it directly.
             UpdateDialog& dialog = shown(show<UpdateDialog>(0.0f));
             dialog.bindMessage(updateOffer());
             return &dialog;
         },
     .ownPlaces = {{"Don’t show again",
                    "The third button of an offer is a small link, which its text overhangs."}},
     .clearOf = {"tab_bar"}},
    {"feedback form", [](Game&) { return show<qelvar::FeedbackDialog>(FeedbackHelper::shared()); }},
    {.name = "sign in",
     .open = [](Game&) { return show<SignInDialog>(); },
     .ownPlaces = {{"Sign in with Google",
                    "The name of a way to sign in may take all the room beside its icon."},
                   {"Sign in with Facebook",
                    "The name of a way to sign in may take all the room beside its icon."}}},
    {"sign out", [](Game&) { return show<SignOutDialog>(); }},
    {"signed in", [](Game&) { return show<SignResultDialog>(true); }},
    {"sign-in failed", [](Game&) { return show<SignResultDialog>(false); }},
    {"account deletion",
     [](Game&) { return show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Confirm); }},
    {"account deletion, last word",
     [](Game&) { return show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Final); }},
};

TEST(TextsFitTest, InEveryLanguageTheMenusAndTheDialogsOfTheOnlineServicesKeepTheirTextsInPlace) {
    // Starts at home because the update offer must keep clear of tab_bar, which is looked up in
    // the active scene under the dialog.
    Game game = Game::atHome();
    expectEveryLanguageFits(game, std::vector(std::begin(kMenusAndServices), std::end(kMenusAndServices)));
}

// ---- The home screen

HomeScene& home() {
    // The cast gives null when another scene is active, and shown then throws.
    return shown(dynamic_cast<HomeScene*>(activeScene()));
}

/// The home screen built again in the language, on that tab.
Node* rebuildHome(HomeScene::HomeTab tab) {
    // closeAll leaves the scene standing, so without a rebuild the home screen would keep the
    // texts of the language before. The tab is written into the saved state before restore, which
    // makes the new scene from it.
    qelvar::SceneState* state = home().getState();
    state->values()["tab"] = tab;
    auto* scene = state->restore();
    Director::shared().replaceScene(scene);
    return scene;
}

Node* tabBar(Game& game) {
    Node* scene = rebuildHome(HomeScene::HOME);
    game.wait(0.1s);
    // Searched for in the scene just built rather than in the active one, so the bar cannot come
    // from the scene that was replaced.
    return qelvar::findChildById(scene, "tab_bar");
}

// The order matters: the first entry rebuilds the home screen in the current language, and the
// second taps on that same screen without building it again.
const Screen kLockedHome[] = {
    {"tab bar, locked", tabBar},
    {"locked-tab bubble",
     [](Game& game) -> Node* {
         // Should the tap bring up no bubble and the search give null, ASSERT_TRUE in
         // expectEveryLanguageFits ends the run. Otherwise closeAll takes the bubble away, as it
         // looks for that type besides dialogs.
         game.tap("btn_challenge");
         return findNode<TextBubble>(activeScene());
     }},
};

TEST(TextsFitTest, InEveryLanguageTheHomeScreenOfANewPlayerKeepsItsTextsInPlace) {
    // No progress is set here, unlike in the test of kHome below, since the bubble depends on the
    // challenge tab being locked.
    Game game = Game::atHome();
    expectEveryLanguageFits(game, std::vector(std::begin(kLockedHome), std::end(kLockedHome)));
}

// The promotions at the end open over the home screen that the daily tab entry has rebuilt, so the
// tab_bar they keep clear of is already in the current language. Moved to the front, they would
// meet the bar of the language before.
const Screen kHome[] = {
    {"tab bar", tabBar},
    {"daily tab",
     [](Game& game) -> Node* {
         rebuildHome(HomeScene::DAILY);
         // Gives the new scene a moment to run, since the calendar is then looked for in the
         // active scene.
         game.wait(0.1s);
         return findNode<DailyTaskCalendarView>(activeScene());
     }},
    {.name = "daily promotion",
     .open = [](Game&) { return show<DailyTaskStartDialog>(); },
     .clearOf = {"tab_bar"}},
    {.name = "coin-hunt promotion",
     .open = [](Game&) { return show<EventTaskStartDialog>(EventTaskStartDialog::HomePopup, coinHunt()); },
     .clearOf = {"tab_bar"}},
};

TEST(TextsFitTest, InEveryLanguageTheHomeScreenKeepsItsTextsInPlace) {
    Game game = Game::atHome();
    // The finished picture is what sets this player apart from the one in the test above. It is
    // recorded before the table runs, so the first rebuild in English already starts from it.
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    AccountStore::shared().notifyChanged();
    expectEveryLanguageFits(game, std::vector(std::begin(kHome), std::end(kHome)));
}

}  // namespace
}  // namespace tests
