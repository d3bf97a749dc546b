/*
 * Counts touches that begin inside a rectangle and opens a dialog when one ends with the count at
 * the threshold. startDetector works out the rectangle in world coordinates once, then attaches a
 * listener. Its callbacks hold a plain pointer to the detector, so the destructor has to remove
 * it.
 */
#include "framework/dialogs/EasterEggDetector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "framework/AppHooks.h"
#include "framework/dialogs/EasterEggDialog.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kMinHitWidth = 100;
constexpr float kMinHitHeight = 80;

}  // namespace

int EasterEggDetector::threshold = 10;

EasterEggDetector::~EasterEggDetector() {
    if (_listener) Input::shared().removeListener(_listener.get());
}

void EasterEggDetector::startDetector(Node* target) {
    _target = target;
    const Size box = target->contentSize();
    // Each side is raised on its own: a node of 60 by 120 counts taps in 100 by 120.
    const Size hit{std::max(box.width, kMinHitWidth), std::max(box.height, kMinHitHeight)};
    const Vec2 middle = target->toWorld(box.isZero() ? visibleSize().center() : box.center());
    _hitRect = Rect::from(middle - hit.toVec2() / 2.0f, hit);

    _listener = makeAuto<TouchListener>();
    _listener->onBegan = std::bind_front(&EasterEggDetector::onTouchBegan, this);
    _listener->onEnded = std::bind_front(&EasterEggDetector::onTouchEnded, this);
    Input::shared().addListener(_listener.get(), target);
}

bool EasterEggDetector::detectTarget(const Touch& touch) const {
    return _hitRect.contains(touch.location());
}

bool EasterEggDetector::onTouchBegan(Touch& touch, Event&) {
    if (!_target) return false;
    if (!detectTarget(touch)) {
        // Refusing the touch also means that its end is not reported here, so a miss cannot open
        // the dialog.
        _count = 0;
        return false;
    }
    ++_count;
    logInfo("Easter Egg: Current count is %d", _count);
    return true;
}

void EasterEggDetector::onTouchEnded(Touch&, Event&) {
    // The count rises when a touch begins but is tested when it ends, so at a threshold of 10 the
    // dialog opens as the tenth tap is released.
    if (_count < threshold) return;
    // Reset before the dialog is made, so even a failed attempt needs a full new run of taps.
    _count = 0;
    if (!show<EasterEggDialog>()) return;
    app::reportEvent("Easter_egg_shown");
}

}  // namespace qelvar
