// The way home of a lost player: whatever is open closes by its close button, or by the back key, until the
// home screen stands alone.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/GameQuitDialog.h"
#include "Classes/home/HomeScene.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"
#include "tests/driver/SceneReport.h"
#include "tests/soak/RandomPlayer.h"

namespace soak {

namespace {

/// Enough for a game with a dialog over it and a second dialog over that, many times over.
constexpr int kMostStepsHome = 40;
/// What an animation takes, and a little more.
constexpr float kStepTime = 1;

/// The buttons that lead out of a screen or dialog, in the order in which a player tries them. A quit
/// dialog's "yes" leaves the picture.
constexpr std::array kWaysOut{"btn_close", "btn_back", "btn_cancel", "btn_later", "btn_home"};
/// Text buttons that lead out, by the key of their text.
constexpr std::array kWaysOutByText{"Later"};

bool isSettled() {
    const engine::Director& director = engine::Director::shared();
    return director.runningScene() == director.activeScene() && !director.isSceneChangePending() &&
           engine::Input::shared().isEnabled();
}

bool coversScene(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (dynamic_cast<const qelvar::DialogBase*>(&node) ||
        dynamic_cast<const qelvar::exp::LoadingLayer*>(&node))
        return true;
    for (const auto& child : node.children()) {
        if (coversScene(*child)) return true;
    }
    return false;
}

bool seesQuitDialog(const engine::Node& scene) {
    for (const auto& child : scene.children()) {
        if (child->isVisible() && dynamic_cast<const GameQuitDialog*>(child.get())) return true;
    }
    return false;
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

bool RandomPlayer::isAtHome() const {
    const engine::Scene* scene = engine::Director::shared().runningScene();
    return scene && dynamic_cast<const HomeScene*>(scene) && isSettled() &&
           !engine::Engine::shared().isInBackground() && !coversScene(*scene);
}

/// Of the buttons on top, whatever a player would try first to get out.
bool RandomPlayer::tapCloseButton() {
    const engine::Node& scene = tests::runningScene();
    std::vector<std::string> names(kWaysOut.begin(), kWaysOut.end());
    if (seesQuitDialog(scene)) names.insert(names.begin(), "btn_yes");
    for (const char* key : kWaysOutByText) names.push_back(qelvar::L_STR(key));
    const std::vector<Target> onTop = targets();
    for (const std::string& name : names) {
        for (const engine::Node* match : tests::findNodes(scene, name)) {
            const auto isOver = [match](const Target& target) { return isWithin(match, target.node); };
            const auto target = std::ranges::find_if(onTop, isOver);
            if (target == onTop.end()) continue;
            run(qelvar::formatText("tap %.1f %.1f", target->point.x, target->point.y));
            return true;
        }
    }
    return false;
}

bool RandomPlayer::findWayHome() {
    run("foreground");
    int stepsWaitingForAd = 0;
    for (int step = 0; step < kMostStepsHome; ++step) {
        if (isAtHome()) return true;
        // An advertisement asked for while they ended silently stays silent whatever came after, and is
        // ended once it has outlasted any that the stand-in ends.
        const bool waitsForAd = !tests::findNodes(tests::runningScene(), "qelvar::exp::LoadingLayer").empty();
        stepsWaitingForAd = waitsForAd ? stepsWaitingForAd + 1 : 0;
        if (stepsWaitingForAd > 1) {
            run("native AdProvider_onRewardAdClosed []");
        } else if (step % 4 == 3) {
            // A dialog with no way out by name still has buttons, and each leads somewhere.
            tapSomething();
        } else if (step % 4 == 2 || !tapCloseButton()) {
            run("key back");
        }
        wait(kStepTime);
    }
    return isAtHome();
}

}  // namespace soak
