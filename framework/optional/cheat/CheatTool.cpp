#include "framework/optional/cheat/CheatTool.h"

#include "engine/core/Singleton.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "framework/AppHooks.h"
#include "framework/optional/cheat/CheatGuestureDetector.h"
#include "framework/optional/cheat/EnableGuestureDetector.h"

namespace qelvar {

using namespace engine;

EnableGuestureDetector* CheatTool::_enableDetector = nullptr;
CheatGuestureDetector* CheatTool::_cheatDetector = nullptr;

bool CheatTool::isEnabled() {
    return Preferences::shared().boolFor(kCheatingKey);
}

void CheatTool::detectEnableGuesture(Node* node) {
    if (!node || isEnabled() || _enableDetector) return;
    _enableDetector = new EnableGuestureDetector();
    _enableDetector->startMonitor(node);
    node->setExitCallback([node] {
        // The callback stays with the node, and runs at each of its exits: only the first frees, and only
        // the detector of this node.
        if (!_enableDetector || _enableDetector->node() != node) return;
        delete std::exchange(_enableDetector, nullptr);
    });
    // For a node that never ran: the listener belongs to this engine's input.
    atEngineEnd([] { delete std::exchange(_enableDetector, nullptr); });
}

void CheatTool::startMonitor(std::function<void()> callback) {
    if (!_cheatDetector) {
        _cheatDetector = new CheatGuestureDetector(std::move(callback));
        // Its listener belongs to this engine's input.
        atEngineEnd([] { delete std::exchange(_cheatDetector, nullptr); });
    }
    app::reportEvent("Cheat_enabled");
}

}  // namespace qelvar
