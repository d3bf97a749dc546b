#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "engine/input/Listeners.h"

namespace engine {
class Node;
}

namespace qelvar {

/// Counts taps in a row on one node, and opens the credits panel when `threshold` of them have come without
/// a tap elsewhere in between. There is no time limit between taps. Where it counts is fixed when it starts:
/// the node's box, but at least 100 by 80, about its centre.
class EasterEggDetector {
public:
    /// How many taps in a row open the panel.
    static int threshold;

    EasterEggDetector() = default;
    EasterEggDetector(const EasterEggDetector&) = delete;
    EasterEggDetector& operator=(const EasterEggDetector&) = delete;
    ~EasterEggDetector();

    /// Listens through the target for as long as it runs. The target is not owned.
    void startDetector(engine::Node* target);

    bool onTouchBegan(engine::Touch& touch, engine::Event& event);
    void onTouchEnded(engine::Touch& touch, engine::Event& event);
    bool detectTarget(const engine::Touch& touch) const;

    int count() const { return _count; }

private:
    engine::Rect _hitRect;
    int _count = 0;
    engine::Node* _target = nullptr;
    engine::RefPtr<engine::TouchListener> _listener;
};

}  // namespace qelvar
