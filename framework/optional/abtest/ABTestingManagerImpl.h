#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/optional/abtest/Experiment.h"

namespace qelvar {

class DataRef;

/// The work behind `ABTestingManager`. Experiments and the standing replacements live in `ExperimentDB`; this
/// keeps them in memory, talks to the server, and keeps at most one request in flight for the tests and one
/// for each puzzle. Engine thread only.
class ABTestingManagerImpl {
public:
    using PuzzleCallback = std::function<void(bool ok)>;

    /// Loads the unfinished experiments, labels events with the one that runs, and fetches missing puzzles.
    ABTestingManagerImpl();

    void preloadTests(int level);
    void startExperiment(int level);
    int getVarientPuzzleId(int level) const;

    /// The first running experiment whose scope holds the level; null when there is none.
    Experiment* getRunningExperiment(int level) const;
    /// Whether a standing replacement uses the puzzle.
    bool isInApplyList(int puzzleId) const;
    /// The level index that `preloadTests` would ask about; negative when it would not ask.
    int getPreloadStartIndex(int level) const;
    bool isAllPuzzleCached(const Experiment& experiment) const;
    void preloadExperimentPuzzles();
    /// Autoreleased; null when the puzzle is not stored.
    DataRef* loadPuzzleData(int puzzleId) const;

    void setStatsParamsOfExperiment(const Experiment& experiment);
    void clearStatsParams();
    /// States only go up. A finished experiment's puzzles are deleted unless something else still uses them.
    void updateExperimentState(Experiment& experiment, Experiment::State state);

    /// Reads the stored replacements once, and fetches their puzzles.
    void loadApplyListIfNeed(int level);
    /// Calls back at once for a stored puzzle. While the puzzle is on its way, a second call is dropped, and
    /// so is its callback.
    void preloadPuzzleData(int puzzleId, PuzzleCallback callback);
    /// Fetches the puzzles of a pending experiment, which is ready once it has all of them.
    void preloadPuzzleData(Experiment& experiment);
    /// The first puzzle that the server gives for a level stays.
    void updateApplyList(const std::map<int, int>& levelToPuzzle);
    /// Finishes what the server no longer matches, and adds what is new.
    void mergeExperiments(std::vector<engine::RefPtr<Experiment>> matched);

    const std::vector<engine::RefPtr<Experiment>>& experiments() const { return _experiments; }
    int cacheEnd() const { return _cacheEnd; }

private:
    void onTestsReply(bool ok, const std::string& text);
    void setState(Experiment& experiment, Experiment::State state);
    /// Whether an unfinished experiment other than `except`, or a standing replacement, uses the puzzle.
    bool isPuzzleNeeded(int puzzleId, const Experiment& except) const;

    std::vector<engine::RefPtr<Experiment>> _experiments;
    std::unordered_map<int, int> _applyList;
    bool _applyListLoaded = false;
    int _cacheEnd = 0;
    bool _testsLoading = false;
    std::unordered_set<int> _puzzlesLoading;
};

}  // namespace qelvar
