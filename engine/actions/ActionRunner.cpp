#include "engine/actions/ActionRunner.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::Run::end() {
    target = nullptr;
    if (ownsAction()) action->stop();
}

ActionRunner::~ActionRunner() {
    // Callbacks own nodes whose destructors come back here, so they go while the runner is whole.
    clear();
}

void ActionRunner::clear() {
    while (!_liveByTarget.empty()) stopAll(_liveByTarget.begin()->first);
    std::exchange(_runs, {}).clear();
}

void ActionRunner::run(Node* target, Action* action) {
    if (action->target()) stop(action->target(), action);
    auto run = makeRef<Run>();
    run->target = target;
    run->action = action;
    run->startedInFrame = Scheduler::shared().frame();
    _liveByTarget[target].push_back(run);
    _runs.push_back(run);
    action->start(target);
    run->number = action->runNumber();
}

void ActionRunner::stop(const Node* target, const Action* action) {
    const auto entry = _liveByTarget.find(target);
    if (entry == _liveByTarget.end()) return;
    std::erase_if(entry->second, [action](Run* run) {
        if (run->action.get() == action) run->end();
        return run->target == nullptr;
    });
    if (entry->second.empty()) _liveByTarget.erase(entry);
}

void ActionRunner::stopAll(const Node* target) {
    if (const auto entry = _liveByTarget.extract(target)) {
        for (Run* run : entry.mapped()) run->end();
    }
}

Action* ActionRunner::findByTag(const Node* target, int tag) const {
    const auto entry = _liveByTarget.find(target);
    if (entry == _liveByTarget.end()) return nullptr;
    const auto run = std::ranges::find(entry->second, tag, [](const Run* run) { return run->action->tag(); });
    return run == entry->second.end() ? nullptr : (*run)->action.get();
}

int ActionRunner::countFor(const Node* target) const {
    const auto entry = _liveByTarget.find(target);
    return entry == _liveByTarget.end() ? 0 : static_cast<int>(entry->second.size());
}

void ActionRunner::advance(float seconds) {
    const uint64_t frame = Scheduler::shared().frame();
    // By index, because actions start actions.
    for (size_t i = 0; i < _runs.size(); ++i) {
        Run& run = *_runs[i];
        if (!run.target || !run.target->isActive() || run.startedInFrame == frame) continue;
        const RefPtr<Node> target = run.target;
        if (run.ownsAction()) run.action->advance(seconds);
        if (run.target && (run.action->isDone() || !run.ownsAction())) stop(target, run.action);
    }
    std::erase_if(_runs, [](const RefPtr<Run>& run) {
        if (!run->target) run->keepForFrame();
        return !run->target;
    });
}

}  // namespace engine
