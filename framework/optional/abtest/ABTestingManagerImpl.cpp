/*
 * Carries experiments from the server's reply through download, play and deletion. preloadTests
 * asks for tests; onTestsReply hands the reply to updateApplyList and then to mergeExperiments,
 * which stores new experiments, finishes unmatched ones and downloads puzzles. An experiment goes
 * from PENDING to READY once its puzzles are stored, to RUNNING when startExperiment is called for
 * its first level, and to FINISHED past its last level or when the server stops matching it. State
 * changes go through setState, which also writes them to ExperimentDB, so the next run continues
 * from there. _testsLoading and _puzzlesLoading mark the requests in flight.
 */
#include "framework/optional/abtest/ABTestingManagerImpl.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/AppHooks.h"
#include "framework/online/NetworkUtils.h"
#include "framework/optional/abtest/ExperimentDB.h"
#include "framework/storage/DataRef.h"
#include "framework/util/Records.h"

namespace qelvar {

namespace {

const std::string kCacheEndKey = "cacheEnd";
constexpr char kExperimentIdKey[] = "exp_id";
constexpr char kExperimentGroupKey[] = "exp_group";

/// Without an experiment to continue, the server is asked again once the player comes this close to the
/// end of what it has answered for.
constexpr int kPreloadAhead = 5;

std::string testsPath(int startIndex) {
    return "experiment?index=" + std::to_string(startIndex);
}

std::string puzzlePath(int puzzleId) {
    return "generalPuzzle/" + std::to_string(puzzleId) + "/data";
}

/// The pairs with a level and a puzzle; a later one for the same level wins.
std::map<int, int> readApplyList(const Json& list) {
    std::map<int, int> levelToPuzzle;
    for (const Json& entry : elements(list)) {
        if (!entry.is_object()) continue;
        const int level = opt(entry, "level", 0);
        const int puzzleId = opt(entry, "puzzleId", 0);
        // A missing level or puzzleId reads as 0, so this test drops incomplete pairs as well as
        // those with a zero or negative number.
        if (level >= 1 && puzzleId >= 1) levelToPuzzle[level] = puzzleId;
    }
    return levelToPuzzle;
}

/// The puzzles to download: a level whose puzzle id is 0 keeps its default puzzle, which is no download.
std::vector<int> puzzlesToFetch(const Experiment& experiment) {
    std::vector<int> puzzleIds = experiment.getPuzzleIds();
    std::erase_if(puzzleIds, [](int puzzleId) { return puzzleId <= 0; });
    return puzzleIds;
}

}  // namespace

ABTestingManagerImpl::ABTestingManagerImpl() {
    ExperimentDB& db = ExperimentDB::shared();
    db.queryOngoingExperiment(_experiments);
    const auto running = std::ranges::find_if(
        _experiments, [](const auto& experiment) { return experiment->state == Experiment::RUNNING; });
    // An experiment left RUNNING by the last run gets its event labels back here, since
    // startExperiment sets them just on the move from READY to RUNNING.
    if (running != _experiments.end()) setStatsParamsOfExperiment(**running);
    _cacheEnd = db.queryPrefs(kCacheEndKey);
    // Resumes downloads that the last run did not complete. Experiments past PENDING are passed
    // over at once.
    for (const auto& experiment : std::vector(_experiments)) preloadPuzzleData(*experiment);
}

void ABTestingManagerImpl::setStatsParamsOfExperiment(const Experiment& experiment) {
    app::addCommonEventParameters(
        {{kExperimentIdKey, experiment.id}, {kExperimentGroupKey, experiment.groupName}});
}

void ABTestingManagerImpl::clearStatsParams() {
    app::clearCommonEventParameters({kExperimentIdKey, kExperimentGroupKey});
}

void ABTestingManagerImpl::setState(Experiment& experiment, Experiment::State state) {
    engine::logInfo("Experiment state => %d", state);
    // The state must change in memory first, because the database call takes the value to write
    // from the experiment itself.
    experiment.state = state;
    ExperimentDB::shared().updateExperimentState(experiment);
}

void ABTestingManagerImpl::updateExperimentState(Experiment& experiment, Experiment::State state) {
    // Steps may be skipped, so PENDING can go straight to FINISHED, but a repeat or a step back
    // does nothing.
    if (experiment.state >= state) return;
    setState(experiment, state);
    if (state != Experiment::FINISHED) return;
    // The list may hold 0 or the same id twice. That does no harm here, as deleting a row that is
    // not there changes nothing.
    for (const int puzzleId : experiment.getPuzzleIds()) {
        if (!isPuzzleNeeded(puzzleId, experiment)) ExperimentDB::shared().removePuzzle(puzzleId);
    }
}

bool ABTestingManagerImpl::isPuzzleNeeded(int puzzleId, const Experiment& except) const {
    if (isInApplyList(puzzleId)) return true;
    return std::ranges::any_of(_experiments, [&](const auto& other) {
        if (other.get() == &except || other->state == Experiment::FINISHED) return false;
        return std::ranges::count(other->getPuzzleIds(), puzzleId) > 0;
    });
}

int ABTestingManagerImpl::getPreloadStartIndex(int level) const {
    // mergeExperiments finishes any known experiment that the reply leaves out, so while one is
    // unfinished the question starts just before its scope: a scopeMin of 30 asks from 29.
    const auto unfinished = std::ranges::find_if(
        _experiments, [](const auto& experiment) { return experiment->state != Experiment::FINISHED; });
    if (unfinished != _experiments.end()) return (*unfinished)->scopeMin - 1;
    // With _cacheEnd at 20, level 15 asks nothing, since 20 >= 15 + 5. Level 16 asks from 20, and
    // level 25 asks from 25.
    if (_cacheEnd >= level + kPreloadAhead) return -1;
    return std::max(_cacheEnd, level);
}

void ABTestingManagerImpl::preloadTests(int level) {
    if (_testsLoading) return;
    // Comes before the request, so that updateApplyList can compare the reply with the stored
    // replacements, and runs even when no request follows.
    loadApplyListIfNeed(level);
    const int start = getPreloadStartIndex(level);
    if (start < 0) return;
    _testsLoading = true;
    NetworkUtils::GET(testsPath(start), [this](bool ok, const std::string& text) { onTestsReply(ok, text); });
}

// A body that is not a JSON object was damaged on its way or did not come from the game server: taking it for
// an empty list of experiments would end every experiment for good.
void ABTestingManagerImpl::onTestsReply(bool ok, const std::string& text) {
    // Cleared before any early return; otherwise one failed request would block preloadTests for
    // the rest of the run.
    _testsLoading = false;
    if (!ok) return;
    const Json reply = parseJson(text);
    if (!reply.is_object()) return;

    // Goes before the merge: a puzzle that moves from a finishing experiment to the apply list is
    // then found by isPuzzleNeeded and not deleted.
    if (hasMember(reply, "applyList")) updateApplyList(readApplyList(member(reply, "applyList")));
    mergeExperiments(readSharedRecords<Experiment>(member(reply, "matchedExpList")));
    const int endIndex = opt(reply, "endIndex", 0);
    // The end moves forward only. A reply with no endIndex reads as 0 and leaves it alone.
    if (endIndex > _cacheEnd) {
        _cacheEnd = endIndex;
        ExperimentDB::shared().updatePrefs(kCacheEndKey, endIndex);
    }
}

void ABTestingManagerImpl::mergeExperiments(std::vector<engine::RefPtr<Experiment>> matched) {
    std::unordered_set<int> matchedIds;
    // The ids are gathered before known experiments are erased from the list below. Taken
    // afterwards, they would lack the known ones, and the loop that finishes unmatched experiments
    // would end those too.
    for (const auto& experiment : matched) matchedIds.insert(experiment->id);
    const auto isKnown = [this](int id) {
        return std::ranges::any_of(_experiments,
                                   [id](const auto& experiment) { return experiment->id == id; });
    };

    // The new ones come in before the others finish, so that the puzzles which they share are kept.
    std::erase_if(matched, [&](const auto& experiment) { return isKnown(experiment->id); });
    for (const auto& added : matched) {
        engine::logInfo("New Experiment: %s, group:%s", added->name.c_str(), added->groupName.c_str());
        ExperimentDB::shared().insertExperiment(*added);
        _experiments.push_back(added);
    }
    for (const auto& known : std::vector(_experiments)) {
        if (!matchedIds.contains(known->id)) updateExperimentState(*known, Experiment::FINISHED);
    }
    // Each merge also tries again for experiments still PENDING after a failed download.
    for (const auto& experiment : std::vector(_experiments)) preloadPuzzleData(*experiment);
}

void ABTestingManagerImpl::preloadPuzzleData(Experiment& experiment) {
    if (experiment.state > Experiment::PENDING) return;
    const std::vector<int> puzzleIds = puzzlesToFetch(experiment);
    // With nothing to download no callback would ever come, so the experiment becomes READY right
    // here.
    if (puzzleIds.empty()) {
        setState(experiment, Experiment::READY);
        return;
    }
    // The callbacks may run long after this method returns; the reference they capture keeps the
    // experiment alive until then.
    const engine::RefPtr<Experiment> held(&experiment);
    for (const int puzzleId : puzzleIds) {
        preloadPuzzleData(puzzleId, [this, held](bool ok) {
            // With puzzles 7 and 8, the arrival of 7 finds 8 missing and changes nothing, and the
            // arrival of 8 makes the experiment READY. The state test matters because setState
            // itself would also move a FINISHED or RUNNING experiment back.
            if (ok && held->state <= Experiment::PENDING && isAllPuzzleCached(*held))
                setState(*held, Experiment::READY);
        });
    }
}

void ABTestingManagerImpl::preloadPuzzleData(int puzzleId, PuzzleCallback callback) {
    if (ExperimentDB::shared().isPuzzleCached(puzzleId)) {
        if (callback) callback(true);
        return;
    }
    // insert gives false in second when the id is already in the set, meaning that a request for
    // this puzzle is in flight.
    if (!_puzzlesLoading.insert(puzzleId).second) return;
    NetworkUtils::GET(puzzlePath(puzzleId), [this, puzzleId, callback](bool ok, const std::string& text) {
        _puzzlesLoading.erase(puzzleId);
        // ok tells of the request, not of the write. The experiment's callback therefore asks the
        // database again through isAllPuzzleCached before it goes on to READY.
        if (ok) ExperimentDB::shared().insertPuzzle(puzzleId, DataRef::copy(engine::asBytes(text)));
        if (callback) callback(ok);
    });
}

void ABTestingManagerImpl::loadApplyListIfNeed(int level) {
    if (_applyListLoaded) return;
    ExperimentDB::shared().queryApplyList(level, _applyList);
    // Standing replacements have no state to advance, so the callback is left empty, which
    // preloadPuzzleData allows for.
    for (const auto& [storedLevel, puzzleId] : std::unordered_map(_applyList))
        preloadPuzzleData(puzzleId, {});
    _applyListLoaded = true;
}

void ABTestingManagerImpl::updateApplyList(const std::map<int, int>& levelToPuzzle) {
    std::map<int, int> added;
    for (const auto& [level, puzzleId] : levelToPuzzle) {
        if (!_applyList.contains(level)) added.emplace(level, puzzleId);
    }
    if (added.empty()) return;
    ExperimentDB::shared().insertApplyList(added);
    for (const auto& [level, puzzleId] : added) {
        _applyList.emplace(level, puzzleId);
        preloadPuzzleData(puzzleId, {});
    }
}

bool ABTestingManagerImpl::isInApplyList(int puzzleId) const {
    return std::ranges::any_of(_applyList,
                               [puzzleId](const auto& entry) { return entry.second == puzzleId; });
}

void ABTestingManagerImpl::startExperiment(int level) {
    for (const auto& experiment : std::vector(_experiments)) {
        if (experiment->state == Experiment::FINISHED) continue;
        // A scope of 10 to 20 starts with a call for level 10 and finishes with a call for 21 or
        // above. A call for 11 does not start it, even if it has become READY by then.
        if (experiment->scopeMax < level) {
            updateExperimentState(*experiment, Experiment::FINISHED);
            clearStatsParams();
        } else if (experiment->state == Experiment::READY && level == experiment->scopeMin) {
            setState(*experiment, Experiment::RUNNING);
            setStatsParamsOfExperiment(*experiment);
        }
    }
}

int ABTestingManagerImpl::getVarientPuzzleId(int level) const {
    for (const auto& experiment : _experiments) {
        if (experiment->state != Experiment::RUNNING) continue;
        const int puzzleId = experiment->getPuzzleId(level);
        // An entry of 0 does not end the search: it goes on to other running experiments and then
        // to the apply list.
        if (puzzleId > 0) {
            engine::logInfo("Use varient puzzle id: %d at index:%d from exp: %s", puzzleId, level,
                            experiment->name.c_str());
            return puzzleId;
        }
    }
    const auto applied = _applyList.find(level);
    if (applied == _applyList.end()) return 0;
    engine::logInfo("Use varient puzzle id: %d at index:%d from apply list", applied->second, level);
    return applied->second;
}

Experiment* ABTestingManagerImpl::getRunningExperiment(int level) const {
    for (const auto& experiment : _experiments) {
        if (experiment->state == Experiment::RUNNING && experiment->scopeMin <= level &&
            level <= experiment->scopeMax)
            return experiment.get();
    }
    return nullptr;
}

bool ABTestingManagerImpl::isAllPuzzleCached(const Experiment& experiment) const {
    // Ids of 0 are left out first, as they have no row in the puzzle table and would keep the
    // experiment PENDING for good.
    return ExperimentDB::shared().isPuzzleCached(puzzlesToFetch(experiment));
}

void ABTestingManagerImpl::preloadExperimentPuzzles() {
    for (const auto& experiment : std::vector(_experiments)) preloadPuzzleData(*experiment);
}

DataRef* ABTestingManagerImpl::loadPuzzleData(int puzzleId) const {
    return ExperimentDB::shared().queryPuzzleData(puzzleId);
}

}  // namespace qelvar
