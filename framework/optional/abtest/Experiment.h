#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

namespace qelvar {

/// One A/B test that the game server has put the player in: for the levels of its scope, the player's group
/// plays other puzzles than the catalogue's. Engine thread only.
class Experiment : public engine::RefCounted {
public:
    enum State {
        /// Some of its puzzles are still to be downloaded.
        PENDING = 0,
        READY = 1,
        RUNNING = 2,
        /// For good: it is never loaded again.
        FINISHED = 3,
    };

    /// 0 when the level has none.
    int getPuzzleId(int level) const;
    /// One for each level, so a puzzle that two levels share comes twice.
    std::vector<int> getPuzzleIds() const;

    int id = 0;
    int scopeMin = 0;
    int scopeMax = 0;
    int state = PENDING;
    std::string name;
    std::string groupName;
    /// Level to puzzle id; every level lies within the scope.
    std::unordered_map<int, int> puzzles;
};

/// From the server's record. A puzzle for a level outside the scope is logged and left out.
void from_json(const Json& record, Experiment& experiment);

}  // namespace qelvar
