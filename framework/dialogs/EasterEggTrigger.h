#pragma once

namespace engine {
class Node;
}

namespace qelvar {

class EasterEggDetector;

/// Arms the one tap counter of the app on a node. It lives exactly as long as that node stays on screen, and
/// while it lives a second call does nothing.
class EasterEggTrigger {
public:
    /// Takes over the target's exit callback.
    static void startTrigger(engine::Node* target, int threshold);
    /// Null while nothing is armed.
    static EasterEggDetector* detector() { return _detector; }

private:
    static EasterEggDetector* _detector;
};

}  // namespace qelvar
