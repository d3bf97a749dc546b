/*
 * Forwards its calls to the ABTestingManagerImpl that it owns, and turns a null running experiment
 * into 0 or an empty string. The one exception is loadPuzzleData, which reads ExperimentDB
 * directly.
 */
#include "framework/optional/abtest/ABTestingManager.h"

#include "engine/core/Singleton.h"
#include "framework/optional/abtest/ABTestingManagerImpl.h"
#include "framework/optional/abtest/ExperimentDB.h"

namespace qelvar {

ABTestingManager& ABTestingManager::shared() {
    return engine::singleton<ABTestingManager>();
}

ABTestingManager::ABTestingManager() : _impl(std::make_unique<ABTestingManagerImpl>()) {}

// Defined here, where ABTestingManagerImpl is a complete type: the header merely declares it, and
// unique_ptr needs the full type to delete it.
ABTestingManager::~ABTestingManager() = default;

void ABTestingManager::preloadTests(int level) {
    _impl->preloadTests(level);
}

void ABTestingManager::startExperiment(int level) {
    _impl->startExperiment(level);
}

int ABTestingManager::getExperimentId(int level) const {
    const Experiment* running = _impl->getRunningExperiment(level);
    return running ? running->id : 0;
}

std::string ABTestingManager::getExperimentGroup(int level) const {
    const Experiment* running = _impl->getRunningExperiment(level);
    return running ? running->groupName : "";
}

int ABTestingManager::getVarientPuzzleId(int level) {
    return _impl->getVarientPuzzleId(level);
}

DataRef* ABTestingManager::loadPuzzleData(int puzzleId) {
    return ExperimentDB::shared().queryPuzzleData(puzzleId);
}

}  // namespace qelvar
