/*
 * Follows level experiments from the server's answer to their end: fetching the list, caching the
 * puzzles, running over a range of levels and cleaning up. preloadTests asks for the list and
 * starts the puzzle downloads, and startExperiment, called with the current level, starts or
 * finishes what is stored. Frames must run between the two, because an experiment becomes READY
 * once its puzzles are there. The tests read states through the implementation, cached puzzles
 * through ExperimentDB and labels through the analytics calls to Java. Experiments and puzzles
 * outlast restartEngine, which several tests rely on.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/online/Stats.h"
#include "framework/optional/abtest/ABTestingManager.h"
#include "framework/optional/abtest/ABTestingManagerImpl.h"
#include "framework/optional/abtest/ExperimentDB.h"
#include "framework/storage/DataRef.h"
#include "server/Reply.h"
#include "tests/support/OnlineTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr char kTestsPath[] = "/api/experiment";
constexpr char kPuzzlesPath[] = "/api/generalPuzzle/*";

class ABTestingManagerTest : public OnlineTest {
protected:
    // Both objects are looked up on each call and not kept, since restartEngine in the middle of a
    // test would leave a stored reference behind.
    ABTestingManager& manager() { return ABTestingManager::shared(); }
    ABTestingManagerImpl& impl() { return manager().impl(); }

    /// The next request for tests gets this in place of the server's own answer.
    void answerTestsWith(const std::string& body, int status = ::server::kOk) {
        // The fault serves one request, so a later preload gets the local server's real list
        // unless it is set again.
        server.addFault(kTestsPath, {.status = status, .body = body, .times = 1});
    }

    /// Lets every reply, and the requests that replies start, come in.
    void settle() { runFrames(4); }

    std::vector<std::string> targets(const std::string& pattern) {
        // Returns the targets with their queries, so the index that was asked for can be checked.
        // The list grows over the whole test until clearRequests.
        std::vector<std::string> sent;
        for (const auto& request : server.requests(pattern)) sent.push_back(request.target);
        return sent;
    }

    /// Experiment id to state.
    std::map<int, int> states() {
        std::map<int, int> states;
        for (const auto& experiment : impl().experiments()) states[experiment->id] = experiment->state;
        return states;
    }

    /// The parameters that the latest analytics event went out with.
    Json paramsOfAnEvent() {
        // Sends a probe event and reads the latest call to Java. The second argument holds the
        // parameters as JSON text. A call without it counts as an empty object, so "no label" can
        // be compared like any other value.
        Stats::onEvent("game_probe");
        const Json call = javaCalls("onFirebaseEvent").back();
        return call.size() > 1 ? parseJson(call[1].get<std::string>()) : Json::object();
    }

    // Builds an experiment as the server would send it, for the levels min to max, both included.
    // Without data it replaces no puzzles and has nothing to download.
    static Json record(int id, int min, int max, const Json& data = Json::array()) {
        return {{"id", id},
                {"name", "exp " + std::to_string(id)},
                {"scope", {{"min", min}, {"max", max}}},
                {"conf", {{"groupName", "g" + std::to_string(id)}}},
                {"data", data}};
    }
};

// The local server's first experiment covers levels 3 to 5 with the puzzles 9001 to 9003, its second 12 to 14
// with 9003 and 9004, and its standing replacements put 9005 at level 8 and 9006 at level 21.
TEST_F(ABTestingManagerTest, AnExperimentRunsOverItsLevelsWithItsPuzzlesAndLabelsEvents) {
    manager().preloadTests(1);
    settle();
    EXPECT_THAT(targets(kTestsPath), ElementsAre("/api/experiment?index=1"));
    // The puzzles 9001 to 9006 are six. 9003 belongs to both experiments but is fetched once.
    EXPECT_EQ(server.requests(kPuzzlesPath).size(), 6u);
    EXPECT_EQ(states().at(101), Experiment::READY);
    EXPECT_EQ(impl().cacheEnd(), 21);

    manager().startExperiment(3);
    EXPECT_EQ(states().at(101), Experiment::RUNNING);
    EXPECT_EQ(manager().getExperimentId(5), 101);
    EXPECT_EQ(manager().getExperimentGroup(4), "lit");
    EXPECT_EQ(manager().getExperimentId(6), 0);
    EXPECT_EQ(manager().getExperimentGroup(2), "");
    // Level 3 gets its puzzle from the running experiment. Level 8 lies outside it and gets a
    // standing replacement, and 0 means that the level keeps its usual puzzle.
    EXPECT_EQ(manager().getVarientPuzzleId(3), 9001);
    EXPECT_EQ(manager().getVarientPuzzleId(8), 9005);
    EXPECT_EQ(manager().getVarientPuzzleId(9), 0);
    const DataRef* puzzle = manager().loadPuzzleData(9001);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(parseJson(asText(puzzle->bytes()))["title"], "Sunlit hallway");
    EXPECT_EQ(paramsOfAnEvent(), (Json{{"exp_id", 101}, {"exp_group", "lit"}}));

    // A new run labels events with the running experiment again.
    restartEngine();
    EXPECT_EQ(states().at(101), Experiment::RUNNING);
    EXPECT_EQ(paramsOfAnEvent(), (Json{{"exp_id", 101}, {"exp_group", "lit"}}));

    // Level 6 is past the last level, 5, so the experiment finishes. Its labels, its replacements
    // and the puzzles that nothing else needs go with it.
    manager().startExperiment(6);
    EXPECT_EQ(states().at(101), Experiment::FINISHED);
    EXPECT_EQ(paramsOfAnEvent(), Json::object());
    EXPECT_EQ(manager().getVarientPuzzleId(3), 0);
    ExperimentDB& db = ExperimentDB::shared();
    EXPECT_FALSE(db.isPuzzleCached(9001));
    EXPECT_FALSE(db.isPuzzleCached(9002));
    // The second experiment, which has not finished, still needs this one.
    EXPECT_TRUE(db.isPuzzleCached(9003));
    EXPECT_TRUE(db.isPuzzleCached(9005));

    restartEngine();
    // A finished experiment is still listed until the restart and is gone afterwards.
    EXPECT_THAT(states(), ElementsAre(Pair(102, testing::Lt(Experiment::FINISHED))));
    manager().preloadTests(6);
    settle();
    // The second request starts one before the first level of the unfinished experiment: 12 - 1 =
    // 11.
    EXPECT_THAT(targets(kTestsPath), ElementsAre("/api/experiment?index=1", "/api/experiment?index=11"));
}

TEST_F(ABTestingManagerTest, OnlyAnAnswerOfTheServersEndsExperiments) {
    manager().preloadTests(1);
    settle();
    const auto before = states();

    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    for (const Case& fault :
         std::vector<Case>{{"an error", ::server::kUnavailable, "busy"},
                           {"a page that is no JSON", ::server::kOk, "<html>sorry</html>"},
                           {"JSON that is no object", ::server::kOk, "[]"}}) {
        // A failed or unreadable answer says nothing about which experiments still exist, so the
        // states must stay as they were.
        answerTestsWith(fault.body, fault.status);
        manager().preloadTests(1);
        settle();
        EXPECT_EQ(states(), before) << fault.name;
    }
    // Only the page is logged as invalid JSON: the error's body is not reported, and [] does
    // parse.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Invalid json: <html>sorry</html>")));
    EXPECT_EQ(server.requests(kTestsPath).size(), 4u);

    // An answer without a list matches nothing.
    answerTestsWith("{}");
    manager().preloadTests(1);
    settle();
    // This is a valid answer that names no experiment, so those it leaves out are ended, unlike
    // after the three faults above.
    EXPECT_THAT(states(), ElementsAre(Pair(101, Experiment::FINISHED), Pair(102, Experiment::FINISHED)));
}

TEST_F(ABTestingManagerTest, TheServerIsAskedFromTheFirstUnfinishedExperimentOrTheEndOfItsAnswers) {
    struct Case {
        int cacheEnd;
        int level;
        std::vector<std::string> sent;
    };
    // With no unfinished experiment the request starts at the higher of cacheEnd and level, and is
    // made once the level comes within five of the end. For an end of 10, level 5 sends nothing
    // and level 6 asks from 10. For an end of 3, level 6 asks from 6.
    const std::vector<Case> cases{
        {10, 5, {}}, {10, 6, {"/api/experiment?index=10"}}, {3, 6, {"/api/experiment?index=6"}}};
    for (const Case& check : cases) {
        ExperimentDB::shared().updatePrefs("cacheEnd", check.cacheEnd);
        answerTestsWith(R"({"endIndex": 2})");
        manager().preloadTests(check.level);
        settle();
        EXPECT_EQ(targets(kTestsPath), check.sent) << check.cacheEnd << " " << check.level;
        // The answer's endIndex of 2 is lower than the stored end and must not move it back.
        EXPECT_EQ(impl().cacheEnd(), check.cacheEnd);
        server.clearFaults();
        server.clearRequests();
        restartEngine();
    }

    // Experiment 2 begins at level 0, which no start index can precede.
    const std::string matched = Json{{"matchedExpList", {record(1, 1, 2), record(2, 0, 4)}}}.dump();
    answerTestsWith(matched);
    manager().preloadTests(1);
    settle();
    answerTestsWith(matched);
    manager().preloadTests(1);
    settle();
    // Experiment 1 is the first unfinished one, so the index is 1 - 1 = 0. At level 3 it is over
    // and experiment 2 gives 0 - 1 = -1, for which no request is sent.
    EXPECT_EQ(impl().getPreloadStartIndex(1), 0);
    manager().startExperiment(3);
    EXPECT_EQ(impl().getPreloadStartIndex(1), -1);
    manager().preloadTests(1);
    settle();
    // The first request starts at 3 because the end from the last case above is still stored. The
    // third preload adds nothing.
    EXPECT_THAT(targets(kTestsPath), ElementsAre("/api/experiment?index=3", "/api/experiment?index=0"));
}

TEST_F(ABTestingManagerTest, OneRequestForTestsIsInFlightAtATime) {
    server.addFault(kTestsPath, {.held = true});
    manager().preloadTests(1);
    // The second call comes while the first request is out and is dropped, not queued: two
    // requests are counted at the end, the held one and the one after its release.
    manager().preloadTests(1);
    runFrames(2);
    EXPECT_EQ(server.heldRequestCount(), 1);
    server.release(kTestsPath);
    settle();
    manager().preloadTests(1);
    settle();
    EXPECT_EQ(server.requests(kTestsPath).size(), 2u);
}

TEST_F(ABTestingManagerTest, RecordsAreReadAsFarAsTheyMakeSense) {
    // Level 0 and puzzle 0 are refused here. Level 6 is named twice, and within one answer the
    // later puzzle, 9006, wins.
    const Json applyList = {{{"level", 0}, {"puzzleId", 9004}},
                            {{"level", 4}, {"puzzleId", 0}},
                            {{"level", 6}, {"puzzleId", 9005}},
                            {{"level", 6}, {"puzzleId", 9006}},
                            "not a pair",
                            {{"level", 11}, {"puzzleId", 9003}},
                            {{"level", 14}, {"puzzleId", 9001}}};
    // Level 9 lies outside 10 to 12 and is left out. Puzzle 0 at level 11 is kept, unlike in the
    // standing list.
    const Json data = {{{"level", 9}, {"puzzleId", 9004}},
                       {{"level", 10}, {"puzzleId", 9002}},
                       {{"level", 11}, {"puzzleId", 0}},
                       {{"level", 12}, {"puzzleId", 9001}}};
    answerTestsWith(
        Json{{"applyList", applyList}, {"matchedExpList", {record(7, 10, 12, data), 5, record(8, 1, 2)}}}
            .dump());
    manager().preloadTests(1);
    settle();
    EXPECT_THAT(log.text(), HasSubstr("Invalid puzzle index"));
    // The experiment 8 that follows the stray 5 is not taken. In the standing list, by contrast,
    // the entries after "not a pair" still count.
    ASSERT_THAT(states(), ElementsAre(Pair(7, testing::_)));
    EXPECT_THAT(impl().experiments()[0]->puzzles,
                UnorderedElementsAre(Pair(10, 9002), Pair(11, 0), Pair(12, 9001)));

    // A level keeps the first puzzle that it was given.
    answerTestsWith(
        Json{{"applyList", {{{"level", 6}, {"puzzleId", 9002}}}}, {"matchedExpList", {record(7, 10, 12)}}}
            .dump());
    // The repeated record has no puzzles, yet experiment 7 keeps those it has, as level 10 shows
    // below.
    manager().preloadTests(1);
    settle();
    EXPECT_THAT(states(), ElementsAre(Pair(7, Experiment::READY)));
    EXPECT_EQ(manager().getVarientPuzzleId(6), 9006);
    EXPECT_EQ(manager().getVarientPuzzleId(4), 0);
    EXPECT_EQ(manager().getVarientPuzzleId(0), 0);

    manager().startExperiment(10);
    EXPECT_EQ(manager().getVarientPuzzleId(10), 9002);
    // The experiment has puzzle 0 for level 11, so the standing replacement applies.
    EXPECT_EQ(manager().getVarientPuzzleId(11), 9003);
    EXPECT_EQ(manager().getVarientPuzzleId(14), 9001);

    // Level 13 ends the experiment. 9002 has no other use and is removed, while 9001 stays for the
    // standing replacement at level 14.
    manager().startExperiment(13);
    EXPECT_FALSE(ExperimentDB::shared().isPuzzleCached(9002));
    EXPECT_TRUE(ExperimentDB::shared().isPuzzleCached(9001));
}

TEST_F(ABTestingManagerTest, AnExperimentThatEndsLeavesThePuzzlesOfOneThatTakesItsPlace) {
    const Json data = {{{"level", 1}, {"puzzleId", 9004}}};
    answerTestsWith(Json{{"matchedExpList", {record(1, 1, 2, data)}}}.dump());
    manager().preloadTests(1);
    settle();
    answerTestsWith(Json{{"matchedExpList", {record(2, 1, 2, data)}}}.dump());
    // The new answer lacks experiment 1, which ends it and brings in 2 with the same puzzle. Had
    // the puzzle been removed on the way, it would have to be fetched a second time.
    manager().preloadTests(1);
    settle();
    EXPECT_THAT(states(), ElementsAre(Pair(1, Experiment::FINISHED), Pair(2, Experiment::READY)));
    EXPECT_TRUE(ExperimentDB::shared().isPuzzleCached(9004));
    EXPECT_EQ(server.requests(kPuzzlesPath).size(), 1u);
}

TEST_F(ABTestingManagerTest, AnExperimentThatIsNotReadyAtItsFirstLevelNeverRuns) {
    server.addFault(kPuzzlesPath, {.held = true});
    manager().preloadTests(1);
    settle();
    // Level 3 is the only chance to start. The puzzles are still held back, so the experiment
    // stays PENDING.
    manager().startExperiment(3);
    EXPECT_EQ(states().at(101), Experiment::PENDING);

    server.release(kPuzzlesPath);
    settle();
    EXPECT_EQ(states().at(101), Experiment::READY);
    // It is ready by now, but a start in the middle of its levels would give the player a part of
    // the experiment, so it stays READY until level 6 finishes it.
    manager().startExperiment(4);
    EXPECT_EQ(states().at(101), Experiment::READY);
    EXPECT_EQ(manager().getVarientPuzzleId(4), 0);
    manager().startExperiment(6);
    EXPECT_EQ(states().at(101), Experiment::FINISHED);
}

TEST_F(ABTestingManagerTest, APuzzleIsFetchedOnceAtATimeAndAgainAfterAFailure) {
    std::vector<std::string> heard;
    const auto note = [&heard](const char* who) {
        return [&heard, who](bool ok) { heard.push_back(who + std::string(ok ? " ok" : " failed")); };
    };
    server.addFault(kPuzzlesPath, {.status = ::server::kServerError, .times = 1});
    impl().preloadPuzzleData(9004, note("first"));
    // The first download is still out, so this call starts none, and its callback is never called.
    impl().preloadPuzzleData(9004, note("second"));
    settle();
    EXPECT_THAT(heard, ElementsAre("first failed"));
    EXPECT_FALSE(ExperimentDB::shared().isPuzzleCached(9004));

    impl().preloadPuzzleData(9004, note("third"));
    settle();
    // No frames run after this call: a cached puzzle is reported at once and without a request.
    // The two requests are the failed one and the third call's.
    impl().preloadPuzzleData(9004, note("stored"));
    EXPECT_THAT(heard, ElementsAre("first failed", "third ok", "stored ok"));
    EXPECT_EQ(server.requests(kPuzzlesPath).size(), 2u);
}

}  // namespace
}  // namespace tests
