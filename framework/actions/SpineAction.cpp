/*
 * Lets a skeleton animation be started from within a chain of actions: the track, name and loop
 * flag are stored at creation and handed to the target node when the action executes.
 */
#include "framework/actions/SpineAction.h"

#include "framework/nodes/Factories.h"
#include "framework/skeleton/SpineAnimation.h"

namespace qelvar {

SpineAction* SpineAction::create(int track, std::string name, bool loop) {
    // The namespace is needed: a bare `create` would find this class's own member instead of the
    // factory template.
    return qelvar::create<SpineAction>(track, std::move(name), loop);
}

bool SpineAction::init(int track, std::string name, bool loop) {
    _track = track;
    _name = std::move(name);
    _loop = loop;
    return true;
}

void SpineAction::execute() {
    if (auto* spine = dynamic_cast<SpineAnimation*>(target())) spine->setAnimation(_track, _name, _loop);
}

}  // namespace qelvar
