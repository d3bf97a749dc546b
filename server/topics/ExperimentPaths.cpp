// A/B tests of level content: the experiments that a player takes part in, the standing level-to-puzzle
// replacements, and the puzzles that both hand out.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "server/topics/Topics.h"

namespace server {
namespace {

/// How far past the asked index one answer reaches.
constexpr int kWindow = 20;

struct Placement {
    int level;
    int puzzleId;
};

struct Group {
    std::string name;
    std::vector<Placement> placements;
};

struct ExperimentRecord {
    int id;
    std::string name;
    int min;
    int max;
    /// An account takes the group that its id picks; one with no account the first.
    std::vector<Group> groups;
};

const std::vector<ExperimentRecord>& experiments() {
    static const std::vector<ExperimentRecord> records = {
        {101, "Brighter first rooms", 3, 5, {{"lit", {{3, 9001}, {4, 9002}, {5, 9003}}}, {"control", {}}}},
        {102, "Busier kitchens", 12, 14, {{"busy", {{12, 9003}, {14, 9004}}}, {"control", {}}}},
    };
    return records;
}

const std::vector<Placement>& applyList() {
    static const std::vector<Placement> list = {{8, 9005}, {21, 9006}};
    return list;
}

/// Each puzzle's title and what hides in it, as the game's level flow reads them.
const std::map<int, Json>& puzzles() {
    static const std::map<int, Json> records = {
        {9001, {{"title", "Sunlit hallway"}, {"objects", {"key", "umbrella", "cat"}}}},
        {9002, {{"title", "Sunlit study"}, {"objects", {"globe", "quill", "owl"}}}},
        {9003, {{"title", "Morning kitchen"}, {"objects", {"whisk", "lemon", "kettle"}}}},
        {9004, {{"title", "Crowded pantry"}, {"objects", {"jar", "mouse", "spoon", "onion"}}}},
        {9005, {{"title", "Quiet garden"}, {"objects", {"snail", "rake", "bird"}}}},
        {9006, {{"title", "Harbour at dusk"}, {"objects", {"anchor", "gull", "lantern"}}}},
    };
    return records;
}

Json placementsJson(const std::vector<Placement>& placements) {
    Json list = Json::array();
    for (const Placement& placement : placements)
        list.push_back({{"level", placement.level}, {"puzzleId", placement.puzzleId}});
    return list;
}

Json experimentJson(const ExperimentRecord& record, int64_t accountId) {
    const Group& group = record.groups[accountId % record.groups.size()];
    return {{"id", record.id},
            {"name", record.name},
            {"scope", {{"min", record.min}, {"max", record.max}}},
            {"conf", {{"groupName", group.name}}},
            {"data", placementsJson(group.placements)}};
}

/// The experiments that are not behind the index and begin within the window, and the replacements in it.
Reply giveExperiments(const Call& call) {
    const int index = numberIn(call.request.parameter("index"));
    require(index >= 0, "the index counts from 0");
    const int end = index + kWindow;

    Json matched = Json::array();
    for (const ExperimentRecord& record : experiments()) {
        if (record.max > index && record.min <= end)
            matched.push_back(experimentJson(record, call.accountId));
    }
    std::vector<Placement> applied;
    for (const Placement& placement : applyList()) {
        if (placement.level > index && placement.level <= end) applied.push_back(placement);
    }
    return jsonReply(
        {{"applyList", placementsJson(applied)}, {"matchedExpList", matched}, {"endIndex", end}});
}

Reply givePuzzle(const Call& call) {
    const int id = numberIn(call.arguments.at(0));
    const auto found = puzzles().find(id);
    if (found == puzzles().end()) throw Refusal{kNotFound, "no such puzzle"};
    Json puzzle = found->second;
    puzzle["id"] = id;
    return jsonReply(puzzle);
}

}  // namespace

void addExperimentPaths(Routes& routes) {
    routes.add("GET", "/api/experiment", Token::Optional, giveExperiments);
    routes.add("GET", "/api/generalPuzzle/*/data", Token::Optional, givePuzzle);
}

}  // namespace server
