/*
 * Keeps one shared detector, made by the first call with a target and deleted by that target's
 * exit callback, which also clears the pointer so that startTrigger() can arm again.
 */
#include "framework/dialogs/EasterEggTrigger.h"

#include "engine/scene/Node.h"
#include "framework/dialogs/EasterEggDetector.h"

namespace qelvar {

EasterEggDetector* EasterEggTrigger::_detector = nullptr;

void EasterEggTrigger::startTrigger(engine::Node* target, int threshold) {
    if (_detector || !target) return;
    // Set after the early return, so a refused call leaves the threshold of a running detector
    // alone.
    EasterEggDetector::threshold = threshold;
    _detector = new EasterEggDetector();
    _detector->startDetector(target);
    target->setExitCallback([] {
        delete _detector;
        _detector = nullptr;
    });
}

}  // namespace qelvar
