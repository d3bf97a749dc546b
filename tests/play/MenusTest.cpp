/*
 * Drives the settings, language, exit, about and credits dialogs by taps, back-key presses and
 * waits, then judges them by what is on screen and by the calls and events that the game records.
 * Where earlier activity could blur a result, a count is taken before the action and compared
 * afterwards. Each test starts its own Game, and the waits between steps let a dialog slide in or
 * leave before the next step looks at it. Tests that hold a LogCapture also demand that no error
 * was logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/app/BuildSettings.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/menus/AboutDialog.h"
#include "Classes/model/player/Settings.h"
#include "Classes/online/SignInDialog.h"
#include "framework/AppHooks.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Language.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"
#include "tests/play/TextSizes.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Both paths are compared with the "sound" field of recorded calls. They must match what the game
// plays, or the check that no music was started would pass without proving anything.
constexpr char kMusic[] = "sfx/common/game_bg.mp3";
constexpr char kClick[] = "sfx/common/click.mp3";

/// Past the slide-in, and past the moment the credits counter is armed.
void openSettings(Game& game) {
    game.tap("btn_setting");
    game.wait(1s);
}

/// The images of the three switches, top to bottom: music, sound, vibration.
std::vector<std::string> switches(Game& game) {
    std::vector<std::string> images;
    const json found = game.run("find ic_switch");
    for (const json& node : found["nodes"]) images.push_back(node["image"]);
    return images;
}

// Compares the whole JSON object, so a call with a further field is not counted. countOfJava looks
// at the method name alone.
long countOf(Game& game, const json& call) {
    return std::ranges::count(game.calls(), call);
}

// The empty default lets calls without a "java" field, such as sounds, go uncounted instead of
// throwing.
long countOfJava(Game& game, const std::string& method) {
    return std::ranges::count_if(game.calls(),
                                 [&](const json& call) { return call.value("java", "") == method; });
}

// Reads the first match's box as x, y, width and height: [10, 20, 100, 40] gives {60, 40}. With no
// match, at(0) throws and the test fails there.
engine::Vec2 middleOf(Game& game, const std::string& what) {
    const json box = game.run("find " + what)["nodes"].at(0)["box"];
    return {box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2};
}

// The taps follow each other with no added wait. The half second comes once, after the last, for a
// dialog to appear.
void tapTimes(Game& game, engine::Vec2 point, int times) {
    for (int i = 0; i < times; ++i) game.tap(point);
    game.wait(0.5s);
}

const std::string kOn = "setting/switch_on.png";
const std::string kOff = "setting/switch_off.png";

TEST(SettingsDialog, TheSwitchesStartOnAndWhatTheyAreSetToOutlivesARestart) {
    LogCapture log;
    Game game = Game::atHome();
    openSettings(game);
    EXPECT_THAT(switches(game), ElementsAre(kOn, kOn, kOn));

    // Taken before any switch is touched, so the check below proves that switching vibration off
    // gives no pulse of its own.
    const long vibrations = countOfJava(game, "vibrateOneShot");
    for (const char* row : {"Music", "Sound", "Vibration"}) {
        game.tap(row);
        game.wait(0.5s);
    }
    EXPECT_THAT(switches(game), ElementsAre(kOff, kOff, kOff));
    EXPECT_EQ(countOfJava(game, "vibrateOneShot"), vibrations);

    // Back on, each gives a sample of itself; the home screen plays no music either way.
    const long clicks = countOf(game, {{"sound", kClick}});
    game.tap("Sound");
    game.wait(0.5s);
    // Only a rise is demanded here, whereas the vibration below must come exactly once.
    EXPECT_GT(countOf(game, {{"sound", kClick}}), clicks);
    game.tap("Vibration");
    game.wait(0.5s);
    EXPECT_EQ(countOfJava(game, "vibrateOneShot"), vibrations + 1);
    // Music goes from off to on and back to off. It is thus the one switch left off for the
    // restart, which must bring back off, on, on.
    game.tap("Music");
    game.wait(0.5s);
    game.tap("Music");
    game.wait(0.5s);
    EXPECT_EQ(countOf(game, {{"sound", kMusic}}), 0);
    // A superset, because other events may be recorded as well. The order is not checked.
    EXPECT_THAT(game.events(),
                testing::IsSupersetOf({"Setting_dialog_show", "Setting_music_off", "Setting_sound_off",
                                       "Setting_vibrate_off", "Setting_sound_on", "Setting_vibrate_on",
                                       "Setting_music_on"}));

    game.restart();
    game.waitForScreen("HomeScene");
    openSettings(game);
    EXPECT_THAT(switches(game), ElementsAre(kOff, kOn, kOn));
    // The default passed in is true, so false can only come from a stored value.
    EXPECT_FALSE(Settings::getBool(Settings::kMusicOn, true));

    game.pressBack();
    game.wait(1s);
    EXPECT_FALSE(game.sees("SettingDialog"));
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST(SettingsDialog, InAGameTheMusicSwitchStopsAndStartsTheMusicAtOnce) {
    Game game = Game::inFirstPicture();
    openSettings(game);
    EXPECT_TRUE(game.sees("SettingDialog"));
    game.tap("Music");
    game.wait(0.5s);
    // Counted once the music is off, so that earlier starts are already in the number and the next
    // tap accounts for exactly one more.
    const long plays = countOf(game, {{"sound", kMusic}});
    game.tap("Music");
    game.wait(0.5s);
    // Only music that was stopped starts again.
    EXPECT_EQ(countOf(game, {{"sound", kMusic}}), plays + 1);
}

TEST(SettingsDialog, ContactUsOpensTheFeedbackFormOverIt) {
    Game game = Game::atHome();
    openSettings(game);
    game.tap("Contact Us");
    game.wait(1s);
    EXPECT_TRUE(game.sees("qelvar::FeedbackDialog"));
    // The form lies over the settings and does not replace them.
    EXPECT_TRUE(game.sees("SettingDialog"));
    EXPECT_EQ(std::ranges::count(game.events(), "Setting_contact_click"), 1);
}

TEST(SettingsDialog, ASignInMadeElsewhereClosesIt) {
    Game game = Game::atHome();
    openSettings(game);
    // Shown by the test and not through the settings, so the sign-in comes from outside them.
    qelvar::show<SignInDialog>();
    game.waitFor("Sign in with Google");
    game.wait(0.5s);
    // Proves that the settings are still open under the sign-in dialog, so that their absence at
    // the end is due to the sign-in itself.
    EXPECT_TRUE(game.sees("SettingDialog"));
    game.tap("Sign in with Google");
    game.waitFor("Signed In");
    game.wait(1s);
    EXPECT_FALSE(game.sees("SettingDialog"));
}

TEST(LanguageDialog, ASwitchInAGameRebuildsItInTheNewLanguageWithItsFindsAndCamera) {
    LogCapture log;
    Game game = Game::inFirstPicture();
    // Two finds and a zoomed camera are the state that has to survive the rebuild.
    game.findItems(2);
    game.turnWheel(game.emptySpot(), 3);
    game.wait(0.5s);
    const engine::Node& camera = *game.scene().getPicture()->getContentNode();
    // Scale and position are copied now, because the camera reference belongs to the scene that
    // the language change replaces.
    const float scale = camera.scale().x;
    const engine::Vec2 position = camera.position();
    // Kept only to compare addresses. It must not be dereferenced after the switch.
    const GameScene* before = &game.scene();

    openSettings(game);
    game.tap("Language");
    game.wait(1s);
    EXPECT_EQ(game.run("find English")["nodes"].size(), 1u);
    // The chosen row and the back key change nothing.
    game.tap("English");
    game.pressBack();
    game.wait(1s);
    // The back key closes the settings, but not this dialog.
    EXPECT_TRUE(game.sees("LanguageDialog"));

    game.tap("Deutsch");
    game.waitForScreen("GameScene");
    game.wait(1s);
    EXPECT_NE(&game.scene(), before);
    EXPECT_EQ(qelvar::getLang(), qelvar::Language::German);
    EXPECT_EQ(game.finds(), 2);
    const engine::Node& rebuilt = *game.scene().getPicture()->getContentNode();
    EXPECT_FLOAT_EQ(rebuilt.scale().x, scale);
    // The position may differ by a hundredth after the rebuild, the scale only by float rounding.
    EXPECT_NEAR(rebuilt.position().x, position.x, 0.01f);
    EXPECT_NEAR(rebuilt.position().y, position.y, 0.01f);
    EXPECT_FALSE(game.sees("SettingDialog"));
    EXPECT_FALSE(game.sees("LanguageDialog"));
    // The rebuild must not be recorded as entering the picture a second time.
    EXPECT_EQ(std::ranges::count(game.events(), "game_enter"), 1);

    // One more find shows that the rebuilt scene can be played and counts on from two.
    game.findItems(1);
    EXPECT_EQ(game.finds(), 3);
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST(LanguageDialog, ItsCloseButtonLeavesTheLanguageAndTheSettingsOpen) {
    Game game = Game::atHome();
    openSettings(game);
    game.tap("Language");
    game.wait(1s);
    game.tap("btn_close");
    game.wait(1s);
    EXPECT_FALSE(game.sees("LanguageDialog"));
    EXPECT_TRUE(game.sees("SettingDialog"));
    EXPECT_EQ(qelvar::getLang(), qelvar::Language::English);
}

TEST(ExitDialog, TheHomeBackKeyAsksAndOnlyItsExitButtonEndsTheGame) {
    // In German, hence the button texts Weiterspielen and Beenden below.
    Game game = Game::atHome({.language = "de"});
    game.pressBack();
    game.wait(1s);
    EXPECT_TRUE(game.sees("ExitDialog"));
    // A second press takes the question away again and does not count as a yes.
    game.pressBack();
    game.wait(1s);
    EXPECT_FALSE(game.sees("ExitDialog"));

    game.pressBack();
    game.wait(1s);
    game.tap("Weiterspielen");
    game.wait(1s);
    EXPECT_FALSE(game.sees("ExitDialog"));
    // The short wait is run for its answer, which would hold a "quit" field if the game had ended.
    EXPECT_FALSE(game.run("wait 0.1").contains("quit"));

    game.pressBack();
    game.wait(1s);
    // Goes through run and not game.tap, because the "quit" flag has to be read from the command's
    // answer.
    EXPECT_TRUE(game.run("tap Beenden").value("quit", false));
}

TEST(AboutDialog, LinksToTheTermsAndPolicyAndOffersConsentOnlyToThoseUnderItsRules) {
    for (const bool underRules : {false, true}) {
        SCOPED_TRACE(underRules);
        // A Game for each pass keeps the exact counts below free of the other pass's links. The
        // GDPR answer is given among the start commands, before the dialog can ask for it.
        Game game = Game::atHome(
            {.commands = {std::string("java isSubjectToGDPR ") + (underRules ? "true" : "false")}});
        openSettings(game);
        game.tap("About");
        game.wait(1s);
        // Comparing with the flag covers both directions: the button is missing in the first pass
        // and present in the second.
        EXPECT_EQ(game.sees("btn_personal"), underRules);
        EXPECT_TRUE(game.sees(kCopyright));
        game.tap("btn_term");
        game.tap("btn_privacy");
        game.wait(0.5s);
        EXPECT_EQ(
            countOf(game, {{"java", "openLink"}, {"args", json::array({std::string(qelvar::kTermsUrl)})}}),
            1);
        EXPECT_EQ(
            countOf(game, {{"java", "openLink"}, {"args", json::array({std::string(qelvar::kPrivacyUrl)})}}),
            1);
        if (underRules) {
            game.tap("btn_personal");
            game.wait(0.5s);
            EXPECT_EQ(countOf(game, {{"java", "showGdprDialog"}, {"args", json::array({true})}}), 1);
        }
        game.pressBack();
        game.wait(1s);
        EXPECT_FALSE(game.sees("AboutDialog"));
        EXPECT_TRUE(game.sees("SettingDialog"));
    }
}

TEST(AboutDialog, InEveryLanguageItsButtonsShowTheirTextsClearOfTheirEndsAtNearlyTheEnglishSize) {
    // Under the consent rules btn_personal exists too, so all three buttons can be measured.
    Game game = Game::atHome({.commands = {"java isSubjectToGDPR true"}});
    SizeAgainstEnglish sizes;
    inEveryLanguage([&] {
        // A new dialog for each language, since its texts have to be laid out in the one now set.
        // It is dismissed at the end so that the next does not lie over it.
        auto* about = qelvar::show<AboutDialog>();
        game.wait(1s);
        for (const char* id : {"btn_term", "btn_privacy", "btn_personal"}) {
            auto* button = qelvar::findChildById<qelvar::FlatButton>(about, id);
            // Asserted because the lines below dereference both. A failure returns from this call
            // of the lambda only, not from the test.
            ASSERT_TRUE(button && button->label()) << id;
            sizes.check(id, *button->label());
            EXPECT_GE(labelClearanceOfEnds(*button), kButtonEndRadius) << button->label()->text();
            const engine::Rect box = button->worldBox();
            // The button must also lie within the visible width, however long its text is.
            EXPECT_GE(box.x, 0) << id;
            EXPECT_LE(box.maxX(), qelvar::visibleSize().width) << id;
        }
        about->dismiss();
        game.wait(1s);
    });
}

TEST(Credits, TenTapsInARowOnTheVersionLineOpenThemAndATapElsewhereStartsAgain) {
    Game game = Game::atHome();
    openSettings(game);
    const engine::Vec2 version = middleOf(game, "version");
    // Within the counted box, though off the line itself.
    const engine::Vec2 nearby = version + engine::Vec2{0, 35};

    // Nine taps, one elsewhere, then nine more. If the tap elsewhere did not reset the count, the
    // first of the second nine would be the tenth and open the credits.
    tapTimes(game, version, 9);
    tapTimes(game, {60, 60}, 1);
    tapTimes(game, nearby, 9);
    EXPECT_FALSE(game.sees("qelvar::EasterEggDialog"));

    // The tenth in a row, which also proves that the nine taps off the line were counted.
    tapTimes(game, version, 1);
    EXPECT_TRUE(game.sees("qelvar::EasterEggDialog"));
    EXPECT_TRUE(game.sees(qelvar::kEasterEggLogo));
    EXPECT_EQ(std::ranges::count(game.events(), "Easter_egg_shown"), 1);
    game.pressBack();
    game.wait(1s);
    // The back key leaves the credits open; their own BACK button closes them.
    EXPECT_TRUE(game.sees("qelvar::EasterEggDialog"));

    game.tap("BACK");
    game.wait(1s);
    EXPECT_FALSE(game.sees("qelvar::EasterEggDialog"));
    tapTimes(game, version, 10);
    EXPECT_TRUE(game.sees("qelvar::EasterEggDialog"));
    game.tap("BACK");
    game.wait(1s);

    // A new dialog counts afresh.
    tapTimes(game, version, 5);
    game.pressBack();
    game.wait(1s);
    openSettings(game);
    // If the five taps on the old dialog still counted, the fifth of these nine would open the
    // credits.
    tapTimes(game, version, 9);
    EXPECT_FALSE(game.sees("qelvar::EasterEggDialog"));
    tapTimes(game, version, 1);
    EXPECT_TRUE(game.sees("qelvar::EasterEggDialog"));
    // One event for each opening: twice from the first settings dialog, once from the second.
    EXPECT_EQ(std::ranges::count(game.events(), "Easter_egg_shown"), 3);
}

}  // namespace
}  // namespace tests
