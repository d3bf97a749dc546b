/*
 * Checks the start of the program: the logo with its links, the request for notifications, the
 * privacy dialog, registration and a damaged settings file. Commands go to a Driver or a Game, and
 * the results are read from the JSON answers, the recorded Java calls, the local server's requests
 * and the stored data. The account and settings tests start twice, so that what is stored after
 * the first start decides how the second one goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "Classes/app/PrivacyDialog.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/AppHooks.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "tests/driver/Driver.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

struct SplashTest : testing::Test {
    // Records a failure when the answer is not ok, but still returns it, so the test goes on.
    json run(const std::string& command) {
        json answer = driver.run(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        return answer;
    }

    /// The arguments of each call of this Java method since the last question about any.
    std::vector<json> takeCallsOf(const std::string& method) {
        const json answer = run("calls");
        std::vector<json> arguments;
        for (const json& call : answer["calls"]) {
            if (call.value("java", "") == method) arguments.push_back(call["args"]);
        }
        return arguments;
    }

    // Declared before the driver, so that it already captures when the driver's construction
    // starts the program.
    tests::LogCapture log;
    tests::Driver driver{{.language = "de"}};
};

TEST_F(SplashTest, StartUpLogsNoErrorAndOffersOnlyLanguagesThatHaveTheirTexts) {
    run("wait 0.9");
    EXPECT_THAT(log.takeErrors(), IsEmpty());
    for (const qelvar::Language language : qelvar::getSupportedLangs()) {
        const std::string table = "i18n/" + qelvar::getLanguageCode(language) + ".json";
        EXPECT_TRUE(engine::Files::shared().readText(table)) << table;
    }
}

TEST_F(SplashTest, TheLogoShowsAndEachLinkOpensItsAddress) {
    run("wait 0.1");
    EXPECT_EQ(run("find engine::Sprite")["nodes"][0]["image"], "res/logo.png");
    // The fixture starts in German, so the links are tapped by their German texts. The order of
    // the taps is also the order expected below.
    run("tap Datenschutzerklärung");
    run("tap Nutzungsbedingungen");
    EXPECT_THAT(takeCallsOf("openLink"), ElementsAre(json::array({std::string(qelvar::kPrivacyUrl)}),
                                                     json::array({std::string(qelvar::kTermsUrl)})));
}

TEST_F(SplashTest, NotificationsAreAskedForOnceTheLogoHasBeenSeen) {
    // Nothing may be asked at 0.4 seconds, and exactly one request must have come by 0.8. The
    // first look empties the record, so the second sees only what came after it.
    run("wait 0.4");
    EXPECT_THAT(takeCallsOf("requestNotificationPermission"), IsEmpty());
    run("wait 0.4");
    EXPECT_EQ(takeCallsOf("requestNotificationPermission").size(), 1u);
}

TEST_F(SplashTest, ThePrivacyDialogStoresTheAcceptanceBeforeItGoes) {
    run("wait 0.1");
    // Acceptance is already stored in this start, so no dialog comes by itself. The test takes it
    // back and shows one by hand.
    EXPECT_TRUE(Settings::getBool(Settings::kAcceptPrivacy, false));
    EXPECT_THAT(run("find PrivacyDialog")["nodes"], IsEmpty());

    Settings::set(Settings::kAcceptPrivacy, false);
    // Read inside the exit callback, because a look after the tap could not tell whether the value
    // was stored before the dialog went or after.
    bool acceptedOnExit = false;
    qelvar::show<PrivacyDialog>()->setExitCallback(
        [&] { acceptedOnExit = Settings::getBool(Settings::kAcceptPrivacy, false); });
    run("wait 0.3");
    run("tap btn_accept");
    EXPECT_TRUE(acceptedOnExit);
    EXPECT_THAT(run("find PrivacyDialog")["nodes"], IsEmpty());
}

TEST(SplashAccountTest, TheFirstStartRegistersAndALaterOneFetchesABoundAccountsProgress) {
    const desktop::TempFolder data;
    {
        // The block ends the first run before the second opens the same folder.
        tests::Driver first{{.dataFolder = data.path()}};
        first.run("wait 0.5");
        EXPECT_EQ(first.localServer()->requests("/api/user/register").size(), 1u);
        EXPECT_EQ(first.localServer()->requests("/api/puzzles/default").size(), 1u);
        EXPECT_EQ(first.localServer()->requests("/api/online_release/challenge/patch").size(), 1u);
        first.localServer()->setAccountData(AccountStore::shared().getAccountId(), "progress",
                                            {{"finishIdx", 0}, {"coin", 250}});
        // Changing the type in the stored file makes the account a bound one for the next start,
        // which must then fetch the 250 coins and not register again.
        json account = qelvar::parseMsgPackFile(getAccountFile());
        account["type"] = AccountType::Google;
        engine::Files::shared().write(getAccountFile(), qelvar::toMsgPack(account));
    }
    tests::Driver second{{.dataFolder = data.path()}};
    second.run("wait 0.5");
    EXPECT_THAT(second.localServer()->requests("/api/user/register"), IsEmpty());
    EXPECT_EQ(UserData::shared().getCoin(), 250);
}

TEST(SplashSettingsTest, ASettingThatCannotBeReadCostsOnlyItselfAndTheStartGoesHome) {
    tests::Game game = tests::Game::atHome();
    const std::string path = game.dataFolder() + "preferences.json";
    // Kept for the comparison at the end. Its dump without the opening brace is written back
    // behind the oversized entry, so the file remains one JSON object.
    const json before = json::parse(std::ifstream(path));
    // Beyond what 64 bits hold, as another program might write it.
    std::ofstream(path) << R"({"todayLaunches": 99999999999999999999, )" << before.dump().substr(1);

    game.restart();
    EXPECT_TRUE(game.sees("HomeScene")) << "not into the tutorial";
    const engine::Preferences& store = engine::Preferences::shared();
    // -1 is the default passed in, so the oversized number counts as missing.
    EXPECT_EQ(store.intFor("todayLaunches", -1), -1);
    for (const auto& [key, value] : before.items()) {
        if (value.is_boolean()) {
            // The default is the opposite of the expected value, so a lost entry cannot pass.
            EXPECT_EQ(store.boolFor(key, !value), value) << key;
        } else if (value.is_string()) {
            EXPECT_EQ(store.stringFor(key), value) << key;
        } else if (key != Settings::kLastLaunchTime) {
            // The last launch time is exempt, as the restart is itself a launch.
            EXPECT_EQ(store.int64For(key, -1), value) << key;
        }
    }
}

}  // namespace
