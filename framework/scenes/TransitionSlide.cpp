/*
 * Moves both scenes by one screen width in the same time, then finishes the transition.
 */
#include "framework/scenes/TransitionSlide.h"

#include "engine/actions/Actions.h"
#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

void TransitionSlide::onEnter() {
    Transition::onEnter();
    // From the left, with a width of 800, `way` is 800: the incoming scene starts at -800 and ends
    // at 0.
    const Vec2 way{_side == From::Left ? visibleSize().width : -visibleSize().width, 0};
    Action* end = act::call([self = WeakPtr(this)] {
        if (self.get()) self.get()->finish();
    });
    incomingScene()->setPosition(-way);
    incomingScene()->runAction(act::sequence(act::moveBy(duration(), way), end));
    outgoingScene()->runAction(act::moveBy(duration(), way));
}

}  // namespace qelvar
