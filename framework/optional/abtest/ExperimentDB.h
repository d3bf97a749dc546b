#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/optional/abtest/Experiment.h"
#include "framework/storage/BaseDbHelper.h"

namespace qelvar {

class DataRef;

/// The file of the A/B tests, "abtesting.db": the experiments with their states, the server's standing
/// level-to-puzzle replacements, the downloaded puzzles and the level index up to which the server has
/// answered. A failed statement is reported by the base and otherwise ignored, so callers carry on with what
/// they hold. Engine thread only.
class ExperimentDB final : public BaseDbHelper {
public:
    /// Opened on first use; it lasts as long as the engine.
    static ExperimentDB& shared();

    ExperimentDB();

    /// Fails for an id that already has a row, which then stays as it is.
    void insertExperiment(const Experiment& experiment);
    /// Appends those that have not finished, in the order of their rows.
    void queryOngoingExperiment(std::vector<engine::RefPtr<Experiment>>& experiments);
    bool updateExperimentState(const Experiment& experiment);

    /// Replaces the rows of levels that have one.
    void insertApplyList(const std::map<int, int>& levelToPuzzle);
    /// 0 when the level has no replacement.
    int queryAppliedPuzzleId(int level);
    /// Sets an entry for each stored level from `fromLevel` on, over what the map holds.
    void queryApplyList(int fromLevel, std::unordered_map<int, int>& levelToPuzzle);

    /// Fails for a puzzle that is already stored.
    void insertPuzzle(int puzzleId, const DataRef* data);
    bool isPuzzleCached(int puzzleId);
    /// Whether all of them are stored; true for none.
    bool isPuzzleCached(const std::vector<int>& puzzleIds);
    /// A copy, autoreleased; null when it is not stored.
    DataRef* queryPuzzleData(int puzzleId);
    bool removePuzzle(int puzzleId);

    /// 0 when the key has no row.
    int queryPrefs(const std::string& key);
    void updatePrefs(const std::string& key, int value);

private:
    void createTables() override;
    /// There is only the first version.
    void updateTables(int) override {}
};

}  // namespace qelvar
