/*
 * Checks how the shared quantile manager obtains its score buckets, keeps them on disk, turns a
 * score into a rank and reports scores to the server. Buckets come in by a fetch, by a default
 * config or from the data file, which the manager reads after a start; a test that writes the file
 * therefore restarts the engine before it looks at the manager. Frames have to run before an
 * answer from the test server is seen, and the clock is advanced by hand to cross midnight.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "framework/optional/quantile/QuantileManager.h"
#include "framework/util/Dates.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct QuantileManagerTest : tests::OnlineTest {
    QuantileManager& manager() { return QuantileManager::shared(); }

    /// What the callback heard; nothing when it was not called.
    std::vector<bool> fetch() {
        // The callback writes to this local by reference, so its answer has to come within the two
        // frames below. A list also shows how often it was called: one element means exactly one
        // call.
        std::vector<bool> heard;
        manager().loadQuantile([&heard](bool ok) { heard.push_back(ok); });
        runFrames(2);
        return heard;
    }

    size_t fetchesSent() { return server.requests("/api/user/quantile").size(); }

    Json savedFile() {
        // The write may still be queued on the worker, and reading before it is done would give
        // the older content.
        engine::IoWorker::shared().waitUntilIdle();
        return parseMsgPackFile(QuantileManager::getDataFile());
    }

    void writeFile(const Json& content) {
        // A failed assertion ends this helper only, not the test that called it.
        ASSERT_TRUE(engine::Files::shared().write(QuantileManager::getDataFile(), toMsgPack(content)));
    }

    // Pairs of mean and count, in rising order of mean. They have to match what the test server
    // answers to a fetch.
    const std::vector<QuantileData> published = {{50, 120},   {200, 340},  {600, 510},
                                                 {1500, 420}, {4000, 180}, {12000, 30}};
};

TEST_F(QuantileManagerTest, FetchesTheBucketsOnceADayAndKeepsThem) {
    // Without buckets there is no rank, and -1 tells that apart from a real rank of 0.
    EXPECT_EQ(manager().getMyRank(100), -1.0f);
    const std::time_t asked = engine::Clock::shared().now();
    EXPECT_THAT(fetch(), ElementsAre(true));
    EXPECT_EQ(manager().buckets(), published);
    EXPECT_GE(manager().time(), asked);
    EXPECT_LE(manager().time(), engine::Clock::shared().now());
    EXPECT_EQ(savedFile(), Json({{"buckets", published}, {"time", manager().time()}}));
    EXPECT_EQ(server.requests("/api/user/quantile").at(0).target, "/api/user/quantile?type=total");

    // The file serves the next run, which asks nothing more on the same day.
    restartEngine();
    EXPECT_EQ(manager().buckets(), published);
    EXPECT_THAT(fetch(), ElementsAre(false));
    // One second before midnight is still the same day; the 2 seconds added further down end just
    // after it.
    engine::Clock::shared().advance(getRemainTimeToday() - 1);
    EXPECT_THAT(fetch(), ElementsAre(false));
    // Still one request, so the two false answers came without asking the server.
    EXPECT_EQ(fetchesSent(), 1u);

    // After midnight it fetches again.
    engine::Clock::shared().advance(2);
    EXPECT_THAT(fetch(), ElementsAre(true));
    EXPECT_EQ(fetchesSent(), 2u);
}

TEST_F(QuantileManagerTest, AReplyWithoutBucketsChangesNothingAndIsAFailure) {
    // Seeded so that a failure which cleared the buckets would show. Seeding leaves the time at 0,
    // since nothing has been fetched.
    manager().setDefaultConfig({{"buckets", {{{"mean", 10}, {"n", 1}}, {{"mean", 20}, {"n", 3}}}}});
    const std::vector<QuantileData> seeded = {{10, 1}, {20, 3}};
    EXPECT_EQ(manager().buckets(), seeded);

    server.addFault("/api/user/quantile", {.status = 503});
    EXPECT_THAT(fetch(), ElementsAre(false));
    // The fourth body has a good bucket, but not under "result", so it fails like the empty and
    // mistyped ones.
    for (const char* body : {R"({"result": {"buckets": []}})", R"({"result": {}})", R"({"result": [1]})",
                             R"({"buckets": [{"mean": 1, "n": 1}]})", "[]", "not json"}) {
        server.addFault("/api/user/quantile", {.body = body});
        EXPECT_THAT(fetch(), ElementsAre(false)) << body;
        EXPECT_EQ(manager().buckets(), seeded) << body;
        EXPECT_EQ(manager().time(), 0) << body;
    }
    // Seven failures leave a single logged error; the others fail quietly.
    EXPECT_THAT(log.takeErrors(), ElementsAre(testing::HasSubstr("Invalid json")));
    // Score 15 lies halfway from 10 to 20, so it takes the whole first count and half the second:
    // (1 + 0.5 * 3) / 4 = 0.625, which a float holds exactly.
    EXPECT_EQ(manager().getMyRank(15), 0.625f);
    EXPECT_EQ(savedFile(), Json({{"buckets", seeded}, {"time", 0}}));

    // Each failure leaves today's fetch to be made.
    server.clearFaults();
    EXPECT_THAT(fetch(), ElementsAre(true));
    EXPECT_EQ(manager().buckets(), published);
    // One 503, six bad bodies and the fetch that worked make eight.
    EXPECT_EQ(fetchesSent(), 8u);
}

TEST_F(QuantileManagerTest, ARankLiesBetweenTheBucketsAroundTheScore) {
    // The counts add up to 100. A score takes the full count of the buckets it has passed and a
    // linear share of the one it is in, which runs from the previous mean, or from 0, up to its
    // own. So 50 gives 0.5 * 10 / 100 = 0.05, and 250 gives (10 + 30 + 0.5 * 60) / 100 = 0.70.
    // From the last mean on, the rank is held at 0.999 instead of reaching 1.
    writeFile(
        {{"buckets", {{{"mean", 100}, {"n", 10}}, {{"mean", 200}, {"n", 30}}, {{"mean", 300}, {"n", 60}}}}});
    restartEngine();
    const struct {
        int score;
        float rank;
    } cases[] = {{50, 0.05f},   {150, 0.25f},   {250, 0.70f}, {299, 0.994f},
                 {300, 0.999f}, {1000, 0.999f}, {0, 0.0f}};
    for (const auto& [score, rank] : cases) {
        EXPECT_FLOAT_EQ(manager().getMyRank(score), rank) << score;
        // The result of the latest getMyRank call is kept here.
        EXPECT_FLOAT_EQ(manager().rank(), rank) << score;
    }
}

TEST_F(QuantileManagerTest, ARankStaysWithinZeroAnd0999WhateverTheBuckets) {
    // In order: counts that add up to 0 give rank 0 instead of a division by zero; two negative
    // scores are held at 0; in a single bucket up to 100, score 99 gives 0.99 and score 100 the
    // cap; a bucket without "n" counts as 0, so the last case is 0.5 * 4 / 4 = 0.5.
    const struct {
        // Built with Json::array, because bare braces around a single bucket could be taken for
        // the bucket itself.
        Json buckets;
        int score;
        float rank;
    } cases[] = {
        {Json::array({{{"mean", 10}, {"n", 0}}, {{"mean", 20}, {"n", 0}}}), 15, 0.0f},
        {Json::array({{{"mean", 0}, {"n", 5}}, {{"mean", 10}, {"n", 5}}}), -3, 0.0f},
        {Json::array({{{"mean", 100}, {"n", 5}}}), -50, 0.0f},
        {Json::array({{{"mean", 100}, {"n", 5}}}), 99, 0.99f},
        {Json::array({{{"mean", 100}, {"n", 5}}}), 100, 0.999f},
        {Json::array({{{"mean", 100}}, {{"mean", 200}, {"n", 4}}}), 150, 0.5f},
    };
    for (const auto& [buckets, score, rank] : cases) {
        writeFile({{"buckets", buckets}});
        restartEngine();
        EXPECT_FLOAT_EQ(manager().getMyRank(score), rank) << buckets;
    }
}

TEST_F(QuantileManagerTest, ARankNeedsBucketsAndKeepsTheLastOne) {
    manager().setDefaultConfig({{"buckets", {{{"mean", 100}, {"n", 10}}}}});
    EXPECT_FLOAT_EQ(manager().getMyRank(50), 0.5f);
    // The bucket comes back from the file, and a config that names no buckets does not clear it.
    restartEngine();
    manager().setDefaultConfig(Json::object());
    EXPECT_THAT(manager().buckets(), SizeIs(1));
    EXPECT_FLOAT_EQ(manager().calculateRank(10), 0.1f);

    // A time without buckets loads as an empty list. The -1 is only an answer and is not stored,
    // so rank() stays at 0.
    writeFile({{"time", 5}});
    restartEngine();
    EXPECT_THAT(manager().buckets(), IsEmpty());
    EXPECT_EQ(manager().getMyRank(10), -1.0f);
    EXPECT_EQ(manager().rank(), 0.0f);
}

TEST_F(QuantileManagerTest, DefaultsSeedOnlyAnEmptyManager) {
    const Json seed = {{"buckets", {{{"mean", 10}, {"n", 1}}}}};
    // A string in place of the list is read as no buckets, not as an error.
    manager().setDefaultConfig({{"buckets", "none"}});
    EXPECT_THAT(manager().buckets(), IsEmpty());
    EXPECT_EQ(savedFile(), Json({{"buckets", Json::array()}, {"time", 0}}));

    EXPECT_THAT(fetch(), ElementsAre(true));
    manager().setDefaultConfig(seed);
    EXPECT_EQ(manager().buckets(), published);

    // A fetch long ago, even with its buckets lost, keeps the defaults out.
    writeFile({{"buckets", Json::array()}, {"time", 5}});
    restartEngine();
    manager().setDefaultConfig(seed);
    EXPECT_THAT(manager().buckets(), IsEmpty());
}

TEST_F(QuantileManagerTest, TheFileOfAnEarlierDayLoadsAndIsFetchedAnew) {
    const std::time_t yesterday = engine::Clock::shared().now() - kSecondsPerDay;
    // An entry that is no object becomes a bucket of zeros instead of failing the load, and the
    // unknown key is ignored.
    writeFile({{"buckets", {{{"mean", 7}, {"n", 2}}, "odd"}}, {"time", yesterday}, {"extra", 1}});
    restartEngine();
    EXPECT_EQ(manager().buckets(), (std::vector<QuantileData>{{7, 2}, {0, 0}}));
    EXPECT_EQ(manager().time(), yesterday);
    // True once today's fetch has been made, which holds back another. The loaded time is a day
    // old, so the next fetch goes through.
    EXPECT_FALSE(manager().freqCtrl());
    EXPECT_THAT(fetch(), ElementsAre(true));
    EXPECT_TRUE(manager().freqCtrl());

    writeFile({{"buckets", 3}, {"time", "today"}});
    restartEngine();
    EXPECT_THAT(manager().buckets(), IsEmpty());
    EXPECT_EQ(manager().time(), 0);

    // The length is passed because the zero byte would otherwise end the string after its first
    // byte.
    const std::string damaged("\xc1\x00", 2);
    ASSERT_TRUE(engine::Files::shared().write(QuantileManager::getDataFile(), engine::asBytes(damaged)));
    restartEngine();
    EXPECT_THAT(manager().buckets(), IsEmpty());
    EXPECT_THAT(log.takeErrors(), ElementsAre(testing::HasSubstr("Invalid quantile file")));
}

TEST_F(QuantileManagerTest, OneScoreIsReportedAtATime) {
    const server::Session account = giveAccount();
    restartEngine();
    // A held request gets no answer until release(), so the first upload is still open when the
    // second score comes in.
    server.addFault("/api/user/quantile", {.held = true});
    manager().uploadScore(1234);
    // Dropped, not queued: no post for 99 follows once the first upload ends.
    manager().uploadScore(99);
    runFrames(2);
    EXPECT_TRUE(manager().isUploading());
    EXPECT_EQ(server.heldRequestCount(), 1);
    server.release();
    runFrames(2);
    EXPECT_FALSE(manager().isUploading());
    EXPECT_EQ(server.accountData(account.accountId, "quantileScore"), 1234);

    // A failed upload is not repeated, but it has to end the uploading state, or score 6 would be
    // turned away as 99 was.
    server.addFault("/api/user/quantile", {.status = 500, .times = 1});
    manager().uploadScore(5);
    runFrames(2);
    EXPECT_FALSE(manager().isUploading());
    manager().uploadScore(6);
    runFrames(2);

    const auto posts = server.requests("/api/user/quantile");
    // The posts are 1234, the failed 5, and 6. Nothing is fetched in this test, so the list holds
    // uploads only.
    ASSERT_THAT(posts, SizeIs(3));
    EXPECT_EQ(posts[0].json(), Json({{"score", 1234}, {"type", "total"}}));
    EXPECT_EQ(posts[2].json(), Json({{"score", 6}, {"type", "total"}}));
    EXPECT_EQ(server.accountData(account.accountId, "quantileScore"), 6);
}

}  // namespace
