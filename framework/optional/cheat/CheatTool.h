#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace qelvar {

class CheatGuestureDetector;
class EnableGuestureDetector;

/// The hidden cheat switch. Ten quick taps on a chosen node open a password dialog, and the right password
/// switches the cheats on for good, from the next start. Start-up code then asks `isEnabled` and, when it is
/// true, has `startMonitor` watch for the V stroke that the cheats answer to.
class CheatTool {
public:
    /// The key of the switch in the settings store.
    static constexpr char kCheatingKey[] = "cheating";

    static bool isEnabled();

    /// Counts taps on the node until it leaves the screen, and takes over its exit callback. Does nothing
    /// once the cheats are on, or while a node is being watched already.
    static void detectEnableGuesture(engine::Node* node);

    /// Calls back at each V stroke, for as long as the engine runs. Only the first callback is kept; every
    /// call is reported.
    static void startMonitor(std::function<void()> callback);

    // Null while there is none.
    static EnableGuestureDetector* enableDetector();
    static CheatGuestureDetector* cheatDetector();
};

}  // namespace qelvar
