#include "engine/actions/Action.h"

#include "engine/core/Scheduler.h"

namespace engine {

void Action::start(Node* target) {
    _target = target;
    _elapsed = 0;
    _done = false;
    ++_runNumber;
}

void Action::stop() {
    _target = nullptr;
    ++_runNumber;
}

void Action::advance(float seconds) {
    _elapsed += seconds;
    _done = _elapsed + kTimeSlack >= _duration;
    if (_done) {
        finish();
    } else {
        seek(_elapsed);
    }
}

void InstantAction::start(Node* target) {
    Action::start(target);
    _executed = false;
}

void InstantAction::finish() {
    if (!std::exchange(_executed, true)) execute();
}

void TimedAction::seek(double time) {
    update(duration() > 0 ? static_cast<float>(time / duration()) : 1);
}

}  // namespace engine
