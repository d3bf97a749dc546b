/*
 * Drives the advertisement manager through a launched game whose Java side is simulated, and
 * checks what listeners hear, what the screen shows and which Java methods are called. Driver
 * commands set the outcome of an advertisement, the answers of Java methods and the passage of
 * time. A request starts at AdManager::show, passes its interval and network checks, goes to Java
 * as showAd and returns to the listeners through native callbacks. Reading the Java calls or a
 * listener's record empties it, so each expectation covers what happened since the previous
 * reading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AdBreak.h"
#include "Classes/online/AdManager.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/AppHooks.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Strings.h"
#include "tests/driver/Driver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RewardedAds.h"

namespace {

using namespace engine;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr char kLoadingLayer[] = "qelvar::exp::LoadingLayer";

// Writes each callback down as a line of text, so that one list shows both what was heard and in
// which order.
struct Listener final : qelvar::exp::AdListener, AdDisableListener {
    void onRewardReceived(int unit) override {
        heard.push_back("received " + std::to_string(unit));
        if (afterReward) afterReward();
    }
    void onRewardFailed(int unit) override { heard.push_back("failed " + std::to_string(unit)); }
    void onInterstitialShowing() override { heard.emplace_back("interstitial"); }
    void onInterstitialClosed() override { heard.emplace_back("interstitial closed"); }
    void onOpenAdShowing() override { heard.emplace_back("open ad"); }
    void onOpenAdClosed() override { heard.emplace_back("open ad closed"); }
    void onAdDisabled() override { heard.emplace_back("disabled"); }

    // Hands the lines over and leaves the list empty, so the next check starts from nothing.
    Texts take() { return std::exchange(heard, {}); }

    Texts heard;
    // Runs inside the reward callback, while the manager is still going through its listeners.
    std::function<void()> afterReward;
};

/// The launched game on an empty scene, where no screen asks for advertisements of its own.
struct AdsTest : testing::Test {
    // Replaces the first scene before listening, so that its own requests do not mix with the
    // test's. The calls command near the end throws away the Java calls made during launch, which
    // the first takeCalls would otherwise return.
    explicit AdsTest(bool offline = false) : driver({.offline = offline}) {
        run("wait 0");
        SpriteFrameCache::shared().addSheetFile("res/main.plist");
        Director::shared().replaceScene(makeAuto<Scene>());
        run("wait 0.1");
        run("calls");
        ads().addAdListener(&listener);
    }
    ~AdsTest() override { EXPECT_THAT(log.takeErrors(), IsEmpty()); }

    static AdManager& ads() { return AdManager::shared(); }

    // A refused command marks the test as failed but does not stop it, and the answer is returned
    // either way.
    json run(const std::string& command) {
        json answer = driver.run(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        return answer;
    }

    bool shows(const std::string& what) { return !run("find " + what)["nodes"].empty(); }

    /// The calls since the last question of the Java methods whose names hold `part`, each with its texts.
    Texts takeCalls(const std::string& part) {
        const json answer = run("calls");
        Texts calls;
        for (const json& call : answer["calls"]) {
            std::string line = call.value("java", "");
            if (line.find(part) == std::string::npos) continue;
            for (const json& argument : call["args"]) {
                if (argument.is_string()) line += ' ' + argument.get<std::string>();
            }
            calls.push_back(line);
        }
        return calls;
    }

    // Calls to other Java methods that are waiting to be read are dropped as well, so read those
    // first if a test needs them.
    bool requestReachesJava(int unit) {
        ads().show(unit);
        return !takeCalls("showAd").empty();
    }

    // Declared before the driver, so that launch errors are captured. Members are destroyed in
    // reverse order, so the log and the listener also outlive the game that uses them.
    tests::LogCapture log;
    Listener listener;
    tests::Driver driver;
};

struct OfflineAdsTest : AdsTest {
    OfflineAdsTest() : AdsTest(true) {}
};

TEST_F(AdsTest, ARewardedAdvertisementEndsAfterASecondAndPaysOnlyWhenWatched) {
    // The column opens tells whether an advertisement covers the game. One that fails to open
    // sends no background event and shows a toast instead. The number in heard is the unit, 5 for
    // kHint.
    const struct {
        std::string ending;
        bool opens;
        std::string heard;
    } cases[] = {{"watch", true, "received 5"}, {"skip", true, "failed 5"}, {"fail", false, "failed 5"}};
    for (const auto& [ending, opens, heard] : cases) {
        SCOPED_TRACE(ending);
        run("ads " + ending);
        ads().show(AdUnit::kHint);
        EXPECT_TRUE(shows(kLoadingLayer));
        EXPECT_THAT(takeCalls("onFirebaseEvent"), Contains(testing::HasSubstr(" Ad_rewarded_hint_click")));

        // At 0.9 s the advertisement is still running and nobody has been told anything. The next
        // wait brings the total to 1.4 s, past its end at one second.
        run("wait 0.9");
        EXPECT_EQ(Engine::shared().isInBackground(), opens);
        EXPECT_THAT(listener.take(), IsEmpty());

        run("wait 0.5");
        EXPECT_FALSE(Engine::shared().isInBackground());
        EXPECT_THAT(listener.take(), ElementsAre(heard));
        EXPECT_FALSE(shows(kLoadingLayer));
        EXPECT_EQ(shows("qelvar::Toast"), !opens);
    }
}

TEST_F(AdsTest, OneCompletionPaysOnceAndOnlyItsOwnRequest) {
    // In this mode no answer comes by itself, so the loading layer is still up after five seconds
    // and the test sends the callbacks by hand.
    run("ads silent");
    ads().show(AdUnit::kHint);
    run("wait 5");
    EXPECT_TRUE(shows(kLoadingLayer));
    tests::watchRewardedAd();
    // This extra close brings no completion with it, so it is heard as a failure and not as a
    // second reward.
    run("native AdProvider_onRewardAdClosed");
    EXPECT_THAT(listener.take(), ElementsAre("received 5", "failed 5"));

    // A completion that arrives with no request open must not be saved up. If it were, the skipped
    // request for unit 11 that follows would be paid.
    run("native AdProvider_onRewardAdCompleted");
    ads().show(AdUnit::kRevive);
    tests::skipRewardedAd();
    EXPECT_THAT(listener.take(), ElementsAre("failed 11"));
}

TEST_F(AdsTest, AListenerMayLeaveAndAskForTheNextAdvertisementWhileItIsPaid) {
    Listener second;
    ads().addAdListener(&second);
    listener.afterReward = [&] {
        // Changes the listener list while it is being walked. The second listener must still hear
        // of unit 5, and the new request made from inside the callback must still run to its end
        // as unit 8.
        ads().removeAdListener(&listener);
        ads().show(AdUnit::kBoxX3);
    };
    ads().show(AdUnit::kHint);
    // Long enough for two advertisements of one second each, one after the other.
    run("wait 2.5");
    EXPECT_THAT(listener.take(), ElementsAre("received 5"));
    EXPECT_THAT(second.take(), ElementsAre("received 5", "received 8"));
}

TEST_F(AdsTest, AnAdvertisementWaitsForAPlayerWhoHasLeft) {
    ads().show(AdUnit::kHint);
    run("wait 0.1");
    run("background");
    run("wait 5");
    run("foreground");
    // The player is back, but the waiting advertisement has opened at once and covers the game,
    // which therefore counts as in the background again.
    EXPECT_TRUE(Engine::shared().isInBackground());
    run("wait 0.1");
    EXPECT_FALSE(Engine::shared().isInBackground());
    EXPECT_THAT(listener.take(), ElementsAre("received 5"));
}

TEST_F(OfflineAdsTest, ARequestFailsWhenItsDialogClosesUnlessAnAdvertisementIsReady) {
    EXPECT_FALSE(requestReachesJava(AdUnit::kDailyPlay));
    run("wait 1");
    EXPECT_TRUE(shows(qelvar::L_STR("NO_INTERNET_DESC")));
    // The failure is held back while the dialog is open, so a listener does not react underneath
    // it.
    EXPECT_THAT(listener.take(), IsEmpty());
    run("tap btn_ok");
    run("wait 1");
    EXPECT_THAT(listener.take(), ElementsAre("failed 12"));

    // An advertisement that is already loaded needs no network, so the same offline request now
    // goes through without the dialog.
    run("java isAdReady true");
    ads().show(AdUnit::kDailyPlay);
    run("wait 1.1");
    EXPECT_FALSE(shows("NoInternetDialog"));
    EXPECT_THAT(listener.take(), ElementsAre("received 12"));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceFromEachOtherAndFromAnyAdvertisement) {
    run("java getIntConfig:ad_challenge_finish_interval -1");
    run("java getIntConfig:ad_daily_interval 60");
    // Sets the moment from which the daily interval is counted.
    tests::skipRewardedAd();
    const struct {
        int secondsLater;
        int unit;
        bool allowed;
    } steps[] = {
        {0, AdUnit::kAdBreak, true},          {5, AdUnit::kAdBreak, false},
        {1, AdUnit::kAdBreak, true},          {6, AdUnit::kChallengeFail, false},
        {1, AdUnit::kAdBreak, false},  // A refused request starts the five seconds too.
        {46, AdUnit::kDailyDone, false},      {6, AdUnit::kDailyDone, true},
        {999, AdUnit::kChallengeDone, false},
    };
    // The waits add up. kDailyDone is refused at 0+5+1+6+1+46 = 59 s, short of its 60, and allowed
    // at 65 s. The five-second distance must be exceeded: a request exactly 5 s later is refused,
    // one at 6 s is allowed.
    for (const auto& [secondsLater, unit, allowed] : steps) {
        run("skip " + std::to_string(secondsLater));
        EXPECT_EQ(requestReachesJava(unit), allowed) << "unit " << unit << " after " << secondsLater;
    }
    // With -1 the unit stayed refused even after another 999 seconds, so the value switches it
    // off. With 0 it needs no such interval, even right after a rewarded advertisement.
    run("java getIntConfig:ad_challenge_finish_interval 0");
    run("skip 6");
    tests::skipRewardedAd();
    EXPECT_TRUE(requestReachesJava(AdUnit::kChallengeDone));
}

TEST_F(AdsTest, TheAdBreakClosesWithOrWithoutItsInterstitial) {
    Texts results;
    const auto continueFromBreak = [&](bool lastGroup, const std::string& text) {
        qelvar::show<AdBreak>(7, lastGroup)->setCallback([&](int code) {
            results.push_back(std::to_string(code));
        });
        run("wait 1");
        EXPECT_TRUE(shows(text));
        run("tap btn_continue");
        // Leaves time for the break to close on its own when no interstitial answers.
        run("wait 6");
        EXPECT_THAT(takeCalls("showAd"), ElementsAre("showAd ad_break"));
        EXPECT_FALSE(shows("AdBreak"));
    };

    // A number keeps the word after it on its line.
    continueFromBreak(false, "Find 7\u00a0more to open the next area!");
    // The request did reach Java, but nothing was shown, so the listener hears nothing and the
    // break still closes.
    EXPECT_THAT(listener.take(), IsEmpty());

    run("java isAdReady:0 true");
    continueFromBreak(true, "Find 7\u00a0more to finish the picture!");
    EXPECT_THAT(listener.take(), ElementsAre("interstitial", "interstitial closed"));
    // Two breaks were played but one interstitial appeared, and that one alone is counted.
    EXPECT_EQ(Settings::getInt(Settings::kInterstitialShownCount, 0), 1);
    EXPECT_THAT(results, ElementsAre("0", "0"));
}

TEST_F(AdsTest, TheBannerStaysAwayInTheBackgroundAndOnceAdvertisementsAreOff) {
    run("java getBannerHeight 100");
    ads().addAdDisableListener(&listener);
    run("background");
    run("foreground");
    run("background");
    ads().showBanner();
    // One hide for each move to the background. The return in between shows no banner, as none had
    // been asked for yet, and the request made in the background waits for the next return.
    EXPECT_THAT(takeCalls("BannerAd"), ElementsAre("hideBannerAd", "hideBannerAd"));
    run("foreground");
    EXPECT_THAT(takeCalls("BannerAd"), ElementsAre("showBannerAd"));
    EXPECT_EQ(getBannerAdHeight(), 100);

    ads().setEnabled(false);
    // Repeating the call changes nothing: the banner is hidden once and the listener is told once.
    ads().setEnabled(false);
    ads().showBanner();
    EXPECT_THAT(takeCalls("BannerAd"), ElementsAre("hideBannerAd"));
    EXPECT_THAT(listener.take(), ElementsAre("disabled"));
    EXPECT_EQ(getBannerAdHeight(), 0);
    EXPECT_FALSE(requestReachesJava(AdUnit::kAdBreak));
    EXPECT_EQ(run("native ZumbraAds_isAdEnabled")["result"], false);
}

TEST_F(AdsTest, AnAppOpenAdvertisementIsRefusedForTheFirstReasonThatHolds) {
    const auto verdict = [&] { return run("native ZumbraAds_canShowOpenAd")["result"]; };
    run("java getIntConfig:open_ad_interval 300");
    run("java getIntConfig:ad_break_first 20");
    run("native OpenAd_onOpenAdShowing");
    run("native OpenAd_onOpenAdClosed");
    EXPECT_THAT(listener.take(), ElementsAre("open ad", "open ad closed"));
    // Several reasons to refuse are set up together, then removed one at a time, so each verdict
    // shows which reason is looked at next. One more find lifts the count from 19 to the required
    // 20.
    UserData::shared().addTotalFoundCount(19);
    ads().setJumpToStoreToRate();
    auto* dialog = qelvar::show<AdBreak>(1, false);

    run("skip 299");
    EXPECT_EQ(verdict(), 1);
    run("skip 1");
    EXPECT_EQ(verdict(), 3);
    UserData::shared().addTotalFoundCount(1);
    EXPECT_EQ(verdict(), 7);
    // Asking used up the jump to the store, so the same question now gets the next reason, the
    // open dialog.
    EXPECT_EQ(verdict(), 2);
    dialog->removeFromParent();
    EXPECT_EQ(verdict(), 0);
    ads().setEnabled(false);
    EXPECT_EQ(verdict(), 4);
}

TEST_F(AdsTest, TheDayOfInstallationIsDayOne) {
    const std::time_t now = Clock::shared().now();
    // Full days since the first launch, plus one: 86399 s is still day 1 and 86400 s is day 2. A
    // launch time of 0 means none is recorded and gives 0.
    const std::pair<std::time_t, int> cases[] = {{0, 0}, {now, 1}, {now - 86399, 1}, {now - 86400, 2}};
    for (const auto& [firstLaunch, days] : cases) {
        Settings::setTime(Settings::kFirstLaunchTime, firstLaunch);
        EXPECT_EQ(run("native ZumbraAds_getInstalledDays")["result"], days);
    }
}

}  // namespace
