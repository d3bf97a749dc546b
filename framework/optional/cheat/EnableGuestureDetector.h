#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/Listeners.h"

namespace engine {
class Node;
}

namespace qelvar {

/// Counts quick taps in a row on one node, and opens the cheat password dialog at the tenth. A tap counts
/// when the touch before it, wherever it was, began less than 0.3 s earlier; any other touch starts the
/// count again. Where it counts is the node's box, but at least 100 by 80, about its centre.
class EnableGuestureDetector {
public:
    /// How many counted taps open the dialog.
    static constexpr int kTapsToOpen = 10;
    static constexpr double kMaxSecondsBetweenTaps = 0.3;

    EnableGuestureDetector() = default;
    EnableGuestureDetector(const EnableGuestureDetector&) = delete;
    EnableGuestureDetector& operator=(const EnableGuestureDetector&) = delete;
    /// Stops listening.
    ~EnableGuestureDetector();

    /// Listens through the node, which is not owned, for as long as it runs.
    void startMonitor(engine::Node* node);

    bool onTouchBegan(engine::Touch& touch, engine::Event& event);
    void onTouchEnded(engine::Touch& touch, engine::Event& event);
    bool hits(const engine::Touch& touch) const;

    engine::Node* node() const { return _node; }
    int tapCount() const { return _tapCount; }

private:
    engine::Node* _node = nullptr;
    int32_t _tapCount = 0;
    /// Of the steady clock, in nanoseconds; none before the first touch.
    std::optional<int64_t> _lastTouchTime;
    engine::RefPtr<engine::TouchListener> _listener;
};

}  // namespace qelvar
