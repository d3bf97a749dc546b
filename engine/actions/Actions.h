#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A cubic curve from wherever the node is. All three points are positions in the node's parent.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;

    Vec2 pointAt(Vec2 start, float progress) const;
};

/// Pictures for a sprite to show in turn.
struct Animation {
    std::vector<RefPtr<SpriteFrame>> frames;
    /// Seconds.
    float delayPerFrame = 0;
    /// Negative for no end.
    int loops = 1;
};

}  // namespace engine

/// Makes actions, autoreleased, for `Node::runAction`:
///
///     panel->runAction(act::sequence(act::delay(0.3f),
///                                    act::eased(Ease::OutBack, act::moveBy(0.3f, {0, -height})),
///                                    act::call([this] { onPanelGone(); }),
///                                    act::removeSelf()));
///
/// An action sets out from the state in which it finds the node when its turn comes, and ends exactly on
/// its final value.
namespace engine::act {

// ---- At once

/// If the callback stops the node's actions, or removes the node with clean-up, nothing after it runs.
Action* call(std::function<void()> callback);
Action* place(Vec2 position);
Action* show();
Action* hide();
/// With clean-up, so nothing after it runs.
Action* removeSelf();

// ---- Over time

Action* delay(float seconds);

// Whatever else moves the node meanwhile is added to these three.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* bezierTo(float seconds, const Bezier& curve);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, Vec2 scale);
Action* resizeTo(float seconds, Size size);

/// Through all the angles in between, not by the shortest way: from 0 to 360 is a whole turn.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

Action* fadeTo(float seconds, uint8_t opacity);
/// From the present opacity: set that to 0 first.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);

// On a node of any other kind, these two only take their time.
/// For a `ProgressTimer`.
Action* progressTo(float seconds, float percentage);
/// For a `Sprite`, which keeps the last frame. Null frames are left out.
Action* animate(Animation animation);

// ---- Made of others. Null members are left out, and with no member the result is null.

/// One after the other. However long a frame is, no member is skipped and no time is lost between them.
Action* sequence(const std::vector<Action*>& steps);
/// Side by side, for as long as the longest takes.
Action* spawn(const std::vector<Action*>& members);

Action* sequence(std::convertible_to<Action*> auto&&... steps) {
    return sequence(std::vector<Action*>{steps...});
}
Action* spawn(std::convertible_to<Action*> auto&&... members) {
    return spawn(std::vector<Action*>{members...});
}

/// A round takes at least a millisecond, so that no count can hold up a frame.
Action* repeat(int times, Action* action);
/// An action that takes no time is run once in each frame.
Action* repeatForever(Action* action);

/// Bends the action's time; an endless action stays as it is. In a group, each callback still runs once,
/// and those at its very end wait until the ease has settled.
Action* eased(Easing easing, Action* action);

}  // namespace engine::act
