/*
 * Follows analytics events from onEvent through batching and storage to the local server. Events
 * carry the numbers 1, 2, 3 and so on as parameters, so comparing arrived() with upTo(n) shows
 * loss, doubling and wrong order at once. Uploads need an account, and unsent events wait in two
 * files: one for the batch being reported, one for those behind it. A relaunch ends the engine and
 * starts a new one over the same files. Frames have to run before the server's record is read.
 */
#include <nlohmann/json.hpp>

#include <numeric>

#include "bridge/Device.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "framework/online/ZQStats.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace engine;
using namespace testing;
using qelvar::ZQStats;

constexpr char kEventPath[] = "/api/event";

class ZQStatsTest : public tests::OnlineTest {
protected:
    /// Enough for an upload, its reply and the tidying after it.
    void settle() { runFrames(4); }

    void launch() {
        ZQStats::onAppLaunch();
        settle();
    }

    void relaunch() {
        // The new engine takes its clock from the config, so this must be set before the restart.
        // Time goes on by one second instead of starting over.
        config.manualClock = Clock::shared().now() + 1;
        restartEngine();
        launch();
    }

    /// Events that carry the next numbers, from 1.
    void addEvents(int count) {
        // Frames run after the last event and not between them, so the events of one call are
        // added within the same frame. The numbering goes on from call to call.
        for (int i = 0; i < count; ++i) ZQStats::onEvent("game_step", Json(++_lastNumber));
        settle();
    }

    /// The parameters of the events that the server has accepted.
    std::vector<Json> arrived() {
        std::vector<Json> numbers;
        for (const Json& event : server.events()) numbers.push_back(qelvar::member(event, "params"));
        return numbers;
    }

    static std::vector<Json> upTo(int last) {
        std::vector<Json> numbers(last);
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }

    std::vector<server::Request> uploads() { return server.requests(kEventPath); }

    const std::string pendingFile = config.writableFolder + "stats.dat";
    const std::string reportingFile = config.writableFolder + "statsRep.dat";

private:
    int _lastNumber = 0;
};

TEST_F(ZQStatsTest, TheFirstEventGoesAtOnceAndLaterOnesByFiveOrAfterFiveMinutes) {
    giveAccount();
    const auto start = Clock::shared().now();
    addEvents(1);
    Json batch = uploads().at(0).json();
    EXPECT_THAT(batch["uuid"].get<std::string>(), MatchesRegex("[0-9A-Za-z]{16}"));
    // The uuid is random, so its form is checked above and it is taken out before the exact
    // comparison.
    batch.erase("uuid");
    const Json event{
        {"eventType", "game_step"}, {"params", 1}, {"cliVer", zumbra::getVersion()}, {"createdAt", start}};
    EXPECT_EQ(batch, (Json{{"clientTimestamp", start}, {"events", {event}}}));

    // Events 2 to 5 are four and wait. Event 6 makes five and sends them together.
    addEvents(4);
    EXPECT_EQ(arrived(), upTo(1));
    addEvents(1);
    EXPECT_EQ(arrived(), upTo(6));
    EXPECT_NE(uploads().at(0).json()["uuid"], uploads().at(1).json()["uuid"]) << "though begun in one second";

    // Exactly 300 seconds are not enough, so event 7 waits. At 301 seconds event 8 takes it along,
    // which makes the third upload.
    Clock::shared().advance(300);
    addEvents(1);
    EXPECT_EQ(arrived(), upTo(6));
    Clock::shared().advance(1);
    addEvents(1);
    EXPECT_EQ(arrived(), upTo(8));
    EXPECT_EQ(uploads().size(), 3u);
}

TEST_F(ZQStatsTest, EventsSurviveAFailedUploadAndARestartAndArriveOnce) {
    giveAccount();
    server.addFault(kEventPath, {.status = 500});
    addEvents(1);
    addEvents(2);
    EXPECT_EQ(uploads().size(), 3u) << "each event brings a new try";
    EXPECT_THAT(arrived(), IsEmpty());
    // The time of sending belongs to one attempt, so it is not stored with the batch.
    EXPECT_FALSE(qelvar::parseMsgPackFile(reportingFile).contains("clientTimestamp"));

    // This time the server takes the batch, but its reply is lost.
    server.addFault(kEventPath, {.damage = server::Damage::Cut});
    relaunch();
    EXPECT_EQ(arrived(), upTo(1));

    server.clearFaults();
    server.clearRequests();
    // The first launch repeats the batch with event 1, whose reply was lost, and the server does
    // not count it twice. The next sends events 2 and 3, and the last finds nothing to send, hence
    // two uploads.
    relaunch();
    relaunch();
    relaunch();
    EXPECT_EQ(arrived(), upTo(3));
    EXPECT_EQ(uploads().size(), 2u);
    EXPECT_FALSE(Files::shared().exists(pendingFile) || Files::shared().exists(reportingFile));
}

TEST_F(ZQStatsTest, AnEventAddedAsTheEngineEndsIsKept) {
    giveAccount();
    server.addFault(kEventPath, {.status = 500});
    // No frames run between these events and the restart, so they have to be stored without
    // waiting for a reply.
    ZQStats::onEvent("game_step", Json(1));
    ZQStats::onEvent("game_step", Json(2));
    relaunch();
    server.clearFaults();
    // Event 1 already has a batch of its own, so event 2 needs a further launch.
    relaunch();
    relaunch();
    EXPECT_EQ(arrived(), upTo(2));
}

TEST_F(ZQStatsTest, ALateReplyDoesNotClearANewerBatch) {
    giveAccount();
    server.addFault(kEventPath, {.held = true, .times = 1});
    addEvents(1);
    addEvents(1);  // Sends the first batch again, which is confirmed.
    server.addFault(kEventPath, {.status = 500, .times = 1});
    // Events 2 to 6 form the next batch, and its upload fails once. It is now the stored batch
    // while the reply to the first is still out.
    addEvents(4);
    ASSERT_EQ(arrived(), upTo(1));

    // This success belongs to the batch with event 1. Taking it for the current batch would lose
    // events 2 to 6, which the return to the foreground must still send.
    server.release();
    settle();
    ZQStats::onAppEnterForeground();
    settle();
    EXPECT_EQ(arrived(), upTo(6));
}

TEST_F(ZQStatsTest, WithNoAccountALimitedNumberOfEventsWait) {
    // The limit keeps the oldest events: 101 of the 103 stay, and 102 and 103 are dropped.
    addEvents(103);
    EXPECT_THAT(uploads(), IsEmpty());
    giveAccount();
    relaunch();
    EXPECT_EQ(arrived(), upTo(101));
}

TEST_F(ZQStatsTest, TheBackgroundEndsTheSessionAndUploadsOnlyRealTimeEvents) {
    giveAccount();
    launch();
    // This session is too short to be reported, which the total of seven events below confirms.
    Clock::shared().advance(4.8);
    ZQStats::onAppEnterBackground();
    Clock::shared().advance(100);
    ZQStats::onAppEnterForeground();
    // The 100 seconds in the background do not count, and 65.7 is cut to 65 and not rounded.
    Clock::shared().advance(65.7);
    ZQStats::onAppEnterBackground();
    addEvents(5);
    EXPECT_THAT(uploads(), IsEmpty());

    // One real-time event takes all waiting ones along: the end of the session, the five numbered
    // events and itself make seven.
    ZQStats::setRealTimeEvents({"Notification_open"});
    ZQStats::onEvent("Notification_open");
    settle();
    const auto events = server.events();
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events.front().at("eventType"), "end_session");
    EXPECT_EQ(events.front().at("params"), (Json{{"duration", 65}}));
    EXPECT_FALSE(events.back().contains("params"));
}

TEST_F(ZQStatsTest, DamagedFilesAreDeletedAndHoldNothingBack) {
    const Json event{{"eventType", "game_old"}};
    const Bytes whole = qelvar::toMsgPack({{"uuid", "a"}, {"events", {event}}});
    // In turn: nothing at all, a file cut short, no object, a uuid that is no string, events that
    // are no list, an event that is no object, and a uuid of invalid UTF-8, which could not be
    // written as JSON.
    const std::vector<Bytes> contents{
        {},
        {whole.begin(), whole.end() - 1},
        qelvar::toMsgPack(7),
        qelvar::toMsgPack({{"uuid", 7}, {"events", {event}}}),
        qelvar::toMsgPack({{"uuid", "a"}, {"events", event}}),
        qelvar::toMsgPack({{"uuid", "a"}, {"events", {event, 7}}}),
        qelvar::toMsgPack({{"uuid", "\xff"}, {"events", {event}}}),
    };
    giveAccount();
    for (const Bytes& content : contents) {
        SCOPED_TRACE(PrintToString(content));
        Files::shared().write(pendingFile, content);
        Files::shared().write(reportingFile, content);
        relaunch();
        EXPECT_THAT(log.takeErrors(),
                    ElementsAre("failed to parse stats reporting", "failed to parse stats cache"));
        EXPECT_FALSE(Files::shared().exists(pendingFile) || Files::shared().exists(reportingFile));
        // The next event must go out at once, as after a clean start. One arrives for each damaged
        // content, which gives the final count.
        addEvents(1);
    }
    EXPECT_EQ(arrived(), upTo(static_cast<int>(contents.size())));
}

TEST_F(ZQStatsTest, OddParametersDoNotSpoilTheirBatch) {
    // Text parameters are parsed as JSON. Text that fails to parse is logged, and its event still
    // goes, with null in place of the parameters.
    ZQStats::onEvent("game_text", std::string(R"({"share": 0.1})"));
    ZQStats::onEvent("game_text", std::string("{"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Invalid json")));
    // An invalid byte would make the whole batch impossible to write as JSON, so it must arrive as
    // the replacement character U+FFFD.
    ZQStats::onEvent("game_bytes", Json("a\xff"));
    settle();
    giveAccount();
    relaunch();
    EXPECT_EQ(arrived(), (std::vector<Json>{{{"share", 0.1}}, nullptr, "a\uFFFD"}));
}

}  // namespace
