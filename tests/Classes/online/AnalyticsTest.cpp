#include <nlohmann/json.hpp>

#include "Classes/app/AppDelegate.h"
#include "Classes/model/player/Settings.h"
#include "Classes/online/AttributionTokens.h"
#include "Classes/online/Stats.h"
#include "Classes/online/UserTimeTracker.h"
#include "bridge/Device.h"
#include "engine/core/Clock.h"
#include "engine/java/EntryPoints.h"
#include "engine/render/Texture.h"
#include "framework/util/Dates.h"
#include "tests/support/OnlineTest.h"

extern "C" {
jboolean Java_com_morbek_zumbra_Zumbra_isInstallReferrerReported(JNIEnv*, jclass);
void Java_com_morbek_zumbra_Zumbra_reportInstallReferrer(JNIEnv*, jclass, jstring);
}

namespace {

using namespace engine;
using namespace testing;

class AnalyticsTest : public tests::OnlineTest {
protected:
    /// The events that the game server gets once all that wait are sent.
    std::vector<Json> flushedEvents() {
        runFrames();
        giveAccount();
        restartEngine();
        Stats::onAppLaunch();
        runFrames(2);
        return server.events();
    }

    /// A launch so many hours after one morning at eight.
    void launchAtHour(int hour) {
        config.manualClock = kMorning + hour * qelvar::kSecondsPerHour;
        restartEngine();
        UserTimeTracker::onAppLaunch();
    }

    /// The values that a user property has been given.
    std::vector<int> valuesOf(const std::string& property) {
        std::vector<int> values;
        for (const Json& call : javaCalls("setThinkingUserProperty")) {
            if (call[0] == property) values.push_back(call[1]);
        }
        return values;
    }

    const std::time_t kMorning = qelvar::localMidnight({2025, 6, 28}) + 8 * qelvar::kSecondsPerHour;
};

TEST_F(AnalyticsTest, AnEventsNameDecidesWhoGetsIt) {
    const std::vector<std::string> logged{"game_find_item", "Game_hint_show", "challenge_find_item",
                                          "Ad_x",           "Puzzle_DL",      "Notification_open"};
    for (const std::string& name : logged) Stats::onEvent(name);
    for (const char* name : {"Puzzle_D", "GAME_x", "my_game", "Level_clear_2", "Day_3_retention"}) {
        Stats::onEvent(name);
    }
    Stats::onEvent("Level_clear_3", {{"id", 4}});

    EXPECT_EQ(javaCalls("onFirebaseEvent").size(), 12u);
    EXPECT_EQ(javaCalls("onThinkingEvent"), javaCalls("onFirebaseEvent"));
    EXPECT_EQ(javaCalls("onAdjustEvent"), (std::vector{Json::array({getAdjustKey("Day_3_retention"), ""}),
                                                       Json::array({getAdjustKey("Level_clear_3"), ""})}));
    std::vector<std::string> names;
    for (const Json& event : flushedEvents()) names.push_back(event.at("eventType"));
    EXPECT_EQ(names, logged);
}

TEST_F(AnalyticsTest, CommonParametersJoinEveryEventAndWin) {
    Stats::addCommonParameters({{"a", 0}, {"b", 2}});
    Stats::addCommonParameters({{"a", 1}, {"c", 3}});
    Stats::clearCommonParameter("c");
    Stats::onEvent("game_1");
    Stats::onEvent("game_2", {{"a", 9}, {"d", 4}});
    Stats::clearCommonParameters({"a", "unknown", "b"});
    Stats::onEvent("game_3");

    const std::vector expected{Json::array({"game_1", R"({"a":1,"b":2})"}),
                               Json::array({"game_2", R"({"a":1,"b":2,"d":4})"}), Json::array({"game_3"})};
    EXPECT_EQ(javaCalls("onFirebaseEvent"), expected);
    EXPECT_EQ(javaCalls("onThinkingEvent"), expected);
    EXPECT_EQ(flushedEvents().at(0).at("params"), (Json{{"a", 1}, {"b", 2}}));
}

TEST_F(AnalyticsTest, OnlyFirebaseGetsUserPropertiesCoarsely) {
    Stats::setUserPropertyPrecision("coins", {{0, 1}, {100, 10}});
    for (const int coins : {99, 155, 100, -5}) Stats::setUserProperty("coins", coins);
    Stats::setUserProperty("hints", 155);
    Stats::setUserProperty("language", "fi");

    std::vector<std::string> texts;
    for (const Json& call : javaCalls("setFirebaseUserProperty")) texts.push_back(call[1]);
    EXPECT_THAT(texts, ElementsAre("99", "150", "100", "-5", "155", "fi"));
    EXPECT_THAT(valuesOf("coins"), ElementsAre(99, 155, 100, -5));
}

TEST_F(AnalyticsTest, RetentionCountsWholeDaysFromTheFirstLaunchAndIsReportedOnce) {
    for (const int hour : {0, 23, 30, 40, 3 * 24, 8 * 24 - 1, 8 * 24}) launchAtHour(hour);
    EXPECT_EQ(javaCalls("onFirebaseEvent"),
              (std::vector{Json::array({"Day_1_retention"}), Json::array({"Day_3_retention"}),
                           Json::array({"Day_7_retention"})}));
    EXPECT_EQ(Settings::getTime(Settings::kFirstLaunchTime), kMorning);
    EXPECT_EQ(Settings::getString(Settings::kFirstInstallVersion), zumbra::getVersion());
    EXPECT_EQ(UserTimeTracker::getLastLaunchTime(), Clock::shared().now());
}

TEST_F(AnalyticsTest, LoginDaysAndStreaksFollowTheCalendar) {
    for (const int hour : {0, 15, 17, 2 * 24 + 15, 4 * 24, 5 * 24}) launchAtHour(hour);
    EXPECT_THAT(valuesOf("lt_login_days"), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(valuesOf("streak_login_days"), ElementsAre(1, 2, 3, 1, 2));
    EXPECT_THAT(valuesOf("max_streak_login_days"), ElementsAre(2, 3));
}

TEST_F(AnalyticsTest, TheAppReportsItsLaunchAndTimesOnlyTheForeground) {
    AppDelegate app;
    ASSERT_TRUE(Engine::shared().launch());
    for (const int seconds : {20, 7}) {
        Clock::shared().advance(seconds);
        Engine::shared().enterBackground();
        Clock::shared().advance(1000);
        Engine::shared().enterForeground();
    }
    EXPECT_THAT(valuesOf("texture_size"), ElementsAre(Texture::maxSize()));
    EXPECT_EQ(Settings::getInt(Settings::kAccumulateTime, 0), 27);

    std::vector<int> durations;
    for (const Json& event : flushedEvents()) durations.push_back(event.at("params").at("duration"));
    EXPECT_THAT(durations, ElementsAre(20, 7));
    log.takeErrors();  // There are no assets here.
}

TEST_F(AnalyticsTest, TheInstallReferrerCountsAsReportedOnceTheServerHasIt) {
    const server::Session session = giveAccount();
    server.addFault("/api/user/installRef", {.status = 500, .times = 1});
    for (const bool accepted : {false, true}) {
        callEntryPoint(Java_com_morbek_zumbra_Zumbra_reportInstallReferrer, R"({"source": "shop"})");
        runFrames(2);
        restartEngine();
        EXPECT_EQ(callEntryPoint(Java_com_morbek_zumbra_Zumbra_isInstallReferrerReported), accepted);
    }
    EXPECT_EQ(server.accountData(session.accountId, "installReferrer"), (Json{{"source", "shop"}}));
}

}  // namespace
