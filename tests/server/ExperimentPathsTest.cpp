/*
 * Asks a running LocalServer over HTTP for experiments and puzzles and compares the JSON it sends
 * back. Each test gets a fresh state folder, server and client from the fixture, so accounts made
 * in one test do not reach another. Replies pass through get, which folds body and status into one
 * value, and the two list helpers cut that down to the ids or levels being compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "desktop/host/TempFolder.h"
#include "server/LocalServer.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;

struct ExperimentPathsTest : testing::Test {
    // Gives the parsed body for a 200, otherwise the bare status as a JSON number, or 0 if no
    // reply came. A test can thus compare the result with an object or with a number such as 400.
    // An empty token sends no session header at all.
    json get(const std::string& path, const std::string& token = "") {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("X-ZQB-SESSION-TOKEN", token);
        const auto result = client.Get(path, headers);
        return result && result->status == 200 ? json::parse(result->body)
                                               : json(result ? result->status : 0);
    }

    static std::vector<int> idsOf(const json& reply) {
        std::vector<int> ids;
        for (const json& experiment : reply["matchedExpList"]) ids.push_back(experiment["id"]);
        return ids;
    }

    static std::vector<int> levelsOf(const json& list) {
        std::vector<int> levels;
        for (const json& entry : list) levels.push_back(entry["level"]);
        return levels;
    }

    // The order of these three matters: the server needs the folder's path and the client needs
    // the server's origin. They are destroyed in reverse, so the folder outlives the server that
    // uses it.
    desktop::TempFolder folder;
    server::LocalServer server{{.stateFolder = folder.path()}};
    httplib::Client client{server.origin()};
};

TEST_F(ExperimentPathsTest, TheExperimentsAheadOfAnIndexAndTheReplacementsNearItAreGiven) {
    const json first = get("/api/experiment?index=0");
    EXPECT_THAT(idsOf(first), ElementsAre(101, 102));
    EXPECT_THAT(levelsOf(first["applyList"]), ElementsAre(8));
    EXPECT_EQ(first["endIndex"], 20);
    const json& lit = first["matchedExpList"][0];
    EXPECT_EQ(lit["scope"], (json{{"min", 3}, {"max", 5}}));
    EXPECT_EQ(lit["conf"]["groupName"], "lit");
    EXPECT_THAT(levelsOf(lit["data"]), ElementsAre(3, 4, 5));

    // Experiment 101 covers 3 to 5, so at index 5 it is no longer ahead and only 102 is left.
    // Level 21 lies beyond the first reply's endIndex of 20 and comes into reach now.
    const json later = get("/api/experiment?index=5");
    EXPECT_THAT(idsOf(later), ElementsAre(102));
    EXPECT_THAT(levelsOf(later["applyList"]), ElementsAre(8, 21));
    EXPECT_THAT(idsOf(get("/api/experiment?index=40")), testing::IsEmpty());
    EXPECT_EQ(get("/api/experiment?index=x"), 400);
    EXPECT_EQ(get("/api/experiment?index=-1"), 400);
}

TEST_F(ExperimentPathsTest, AnAccountsIdPicksItsGroup) {
    std::map<int, std::string> groups;
    // Two accounts are enough only if one id is even and the other odd. The comparison of the
    // whole map at the end fails if both fall into the same group.
    for (int i = 0; i < 2; ++i) {
        const server::Session session = server.createAccount();
        const json reply = get("/api/experiment?index=0", session.token);
        groups[session.accountId % 2] = reply["matchedExpList"][0]["conf"]["groupName"];
        // The control group is still told of the experiment, but its data is empty.
        EXPECT_EQ(reply["matchedExpList"][0]["data"].empty(), session.accountId % 2 == 1);
    }
    EXPECT_EQ(groups, (std::map<int, std::string>{{0, "lit"}, {1, "control"}}));
}

TEST_F(ExperimentPathsTest, APuzzleThatTheTestsHandOutIsServed) {
    const json puzzle = get("/api/generalPuzzle/9004/data");
    EXPECT_EQ(puzzle["id"], 9004);
    EXPECT_EQ(puzzle["title"], "Crowded pantry");
    // A well-formed id that names no puzzle is a 404, while one that is not a number is a 400.
    EXPECT_EQ(get("/api/generalPuzzle/9999/data"), 404);
    EXPECT_EQ(get("/api/generalPuzzle/x/data"), 400);
}

}  // namespace
