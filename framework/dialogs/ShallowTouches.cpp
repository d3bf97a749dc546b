/*
 * Registers the node for touches and keys on construction, claims each touch at its start, and
 * stops the back key on press as well as on release while the flag is set.
 */
#include "framework/dialogs/ShallowTouches.h"

#include "framework/nodes/NodeEvents.h"

namespace qelvar {

using namespace engine;

ShallowTouches::ShallowTouches() {
    registerTouchEvents(this)->swallows = true;
    registerKeyboardEvents(this);
}

void ShallowTouches::onTouchEnded(Touch&, Event&) {
    // On a copy, because it may replace itself.
    if (const auto callback = _tapCallback) callback();
}

void ShallowTouches::swallowBackKey(Key key, Event& event) const {
    if (_swallowsBackKey && isBackKey(key)) event.stopPropagation();
}

}  // namespace qelvar
