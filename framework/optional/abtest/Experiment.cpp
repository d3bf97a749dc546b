/*
 * Looks up an experiment's puzzles by level and fills an experiment from the server's JSON record.
 */
#include "framework/optional/abtest/Experiment.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qelvar {

int Experiment::getPuzzleId(int level) const {
    const auto found = puzzles.find(level);
    return found == puzzles.end() ? 0 : found->second;
}

std::vector<int> Experiment::getPuzzleIds() const {
    std::vector<int> ids;
    ids.reserve(puzzles.size());
    for (const auto& [level, puzzleId] : puzzles) ids.push_back(puzzleId);
    return ids;
}

void from_json(const Json& record, Experiment& experiment) {
    opt_to(record, "id", experiment.id);
    opt_to(record, "name", experiment.name);
    // The scope has to be read before the data, because every entry's level is checked against it.
    const Json& scope = member(record, "scope");
    opt_to(scope, "min", experiment.scopeMin);
    opt_to(scope, "max", experiment.scopeMax);
    opt_to(member(record, "conf"), "groupName", experiment.groupName);
    for (const Json& entry : elements(member(record, "data"))) {
        if (!entry.is_object()) continue;
        const int level = opt(entry, "level", 0);
        // Both ends belong to the scope: with 10 to 20, levels 10 and 20 are kept and 9 and 21
        // left out.
        if (level < experiment.scopeMin || level > experiment.scopeMax) {
            engine::logInfo("Invalid puzzle index");
            continue;
        }
        // A missing puzzleId is kept as 0, and a later entry for the same level replaces an
        // earlier one.
        experiment.puzzles[level] = opt(entry, "puzzleId", 0);
    }
}

}  // namespace qelvar
