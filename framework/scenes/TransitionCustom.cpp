/*
 * Runs a scripted change between two scenes, whose length is set by the scripts and not by a
 * duration. Both `create` functions load the scripts, `onEnter` starts them, and the incoming one
 * ends the transition through its "finish" callback. A weak pointer to that callback shows whether
 * something still holds it; once nothing does, `update` ends the transition itself.
 */
#include "framework/scenes/TransitionCustom.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/nodes/Nodes.h"
#include "framework/xml/Attributes.h"
#include "framework/xml/XmlToJson.h"

namespace qelvar {

using namespace engine;

namespace {

/// The last child of this name, as an action set; null when there is none.
Json sceneScript(const Json& transition, std::string_view name) {
    Json script;
    for (const Json& child : childElements(transition)) {
        if (elementType(child) == name) script = child;
    }
    // A null script has to stay null: writing a key would turn it into an object, and an absent
    // script would then pass for an empty action set.
    if (!script.is_null()) script["type"] = "ActionSet";
    return script;
}

Json readActionFile(const std::string& path) {
    return path.empty() ? Json() : xmlToJson(path + ".xml");
}

}  // namespace

struct TransitionCustom::Scripts {
    Json incoming;
    Json outgoing;
};

TransitionCustom::TransitionCustom(Scene* incoming, std::string name)
    : Transition(0, incoming), _name(std::move(name)), _scripts(std::make_unique<Scripts>()) {}

TransitionCustom::~TransitionCustom() = default;

TransitionCustom* TransitionCustom::create(Scene* incoming, const std::string& path) {
    if (!incoming) return nullptr;
    auto* transition = makeAuto<TransitionCustom>(incoming, path);
    const Json root = xmlToJson(path + ".xml");
    // A file with another root still gives a transition, but one without scripts.
    if (elementType(root) != "Transition") return transition;

    *transition->_scripts = {sceneScript(root, "SceneIn"), sceneScript(root, "SceneOut")};
    if (hasAttribute(root, "isInSceneOnTop")) transition->setIncomingOnTop(getBool(root, "isInSceneOnTop"));
    return transition;
}

TransitionCustom* TransitionCustom::create(Scene* incoming, const std::string& inPath,
                                           const std::string& outPath, bool isInSceneOnTop) {
    if (!incoming) return nullptr;
    auto* transition = makeAuto<TransitionCustom>(incoming, inPath);
    *transition->_scripts = {readActionFile(inPath), readActionFile(outPath)};
    transition->setIncomingOnTop(isInSceneOnTop);
    return transition;
}

void TransitionCustom::onEnter() {
    Transition::onEnter();
    incomingScene()->setPosition({-visibleSize().width, 0});
    // The callbacks are a temporary, gone after this statement, so from here on only what has kept
    // "finish" holds the shared pointer that `finishIfStuck` looks for.
    runActionWithJson(incomingScene(), _scripts->incoming, makeFinishCallback());
    runActionWithJson(outgoingScene(), _scripts->outgoing);
    if (isIncomingOnTop()) DialogBase::transit2NewSceneIfAny(incomingScene());

    finishIfStuck();
    // The action that was to call "finish" may yet be stopped, or go with its node.
    scheduleUpdate();
}

void TransitionCustom::update(float /*seconds*/) {
    finishIfStuck();
}

void TransitionCustom::finishTransition() {
    // `exchange` sets the flag as it tests it, so a script that calls "finish" twice hands over
    // only once. A call while the transition is not running returns before the flag is touched.
    if (!isRunning() || std::exchange(_finished, true)) return;
    if (!isIncomingOnTop()) DialogBase::transit2NewSceneIfAny(incomingScene());
    finish();
}

ActionCallbacks TransitionCustom::makeFinishCallback() {
    // The inner pointer is weak, so an action that holds the callback does not keep the transition
    // alive. The shared pointer around it is there to be counted: it goes with the last copy of
    // the callback.
    const auto self = std::make_shared<WeakPtr<TransitionCustom>>(this);
    _finishCallback = self;
    const auto callback = [self] {
        if (TransitionCustom* transition = self->get()) transition->finishTransition();
    };
    return {{"finish", callback}};
}

void TransitionCustom::finishIfStuck() {
    if (_finished || !_finishCallback.expired()) return;
    logError("Transition %s: nothing calls \"finish\"", _name.c_str());
    finishTransition();
}

}  // namespace qelvar
