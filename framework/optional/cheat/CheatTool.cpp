#include "framework/optional/cheat/CheatTool.h"

#include "engine/core/Singleton.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "framework/AppHooks.h"
#include "framework/optional/cheat/CheatGuestureDetector.h"
#include "framework/optional/cheat/EnableGuestureDetector.h"

namespace qelvar {

using namespace engine;

namespace {

/// The one that counts taps, while a node is watched.
EnableGuestureDetector* gEnableGuestureDetector = nullptr;
/// The one that watches for V strokes, once started.
CheatGuestureDetector* gCheatGuestureDetector = nullptr;

}  // namespace

EnableGuestureDetector* CheatTool::enableDetector() {
    return gEnableGuestureDetector;
}

CheatGuestureDetector* CheatTool::cheatDetector() {
    return gCheatGuestureDetector;
}

bool CheatTool::isEnabled() {
    return Preferences::shared().boolFor(kCheatingKey);
}

void CheatTool::detectEnableGuesture(Node* node) {
    if (!node || isEnabled() || gEnableGuestureDetector) return;
    gEnableGuestureDetector = new EnableGuestureDetector();
    gEnableGuestureDetector->startMonitor(node);
    node->setExitCallback([node] {
        // The callback stays with the node, and runs at each of its exits: only the first frees, and only
        // the detector of this node.
        if (!gEnableGuestureDetector || gEnableGuestureDetector->node() != node) return;
        delete std::exchange(gEnableGuestureDetector, nullptr);
    });
    // For a node that never ran: the listener belongs to this engine's input.
    atEngineEnd([] { delete std::exchange(gEnableGuestureDetector, nullptr); });
}

void CheatTool::startMonitor(std::function<void()> callback) {
    if (!gCheatGuestureDetector) {
        gCheatGuestureDetector = new CheatGuestureDetector(std::move(callback));
        // Its listener belongs to this engine's input.
        atEngineEnd([] { delete std::exchange(gCheatGuestureDetector, nullptr); });
    }
    app::reportEvent("Cheat_enabled");
}

}  // namespace qelvar
