/*
 * Runs two scenes under one root. Neither is a child, so onEnter and draw pass the work on
 * themselves, and finish only asks the Director for the incoming scene.
 */
#include "engine/scene/Transition.h"

#include <cassert>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

Transition::Transition(float duration, Scene* incoming) : _duration(duration), _incoming(incoming) {
    assert(incoming);
}

void Transition::onEnter() {
    Scene::onEnter();
    Input::shared().setEnabled(false);
    _incoming->onEnter();
}

void Transition::onExit() {
    // The incoming scene is not made to leave here, since it may go on running; the Director
    // decides that.
    Scene::onExit();
    Input::shared().setEnabled(true);
}

void Transition::finish() {
    // Once the Director has made this transition leave, a late call must not disturb scenes that
    // another one is now moving.
    if (!isRunning()) return;
    _incoming->setVisible(true);
    _incoming->setPosition({});
    _incoming->setScale(1);
    _incoming->setRotation(0);
    _outgoing->setVisible(false);

    // A scene that was asked for meanwhile is the later wish.
    Director& director = Director::shared();
    if (!director.isSceneChangePending()) director.replaceScene(_incoming);
}

void Transition::draw(Renderer& renderer, const Transform& toWorld, bool moved) {
    (_incomingOnTop ? _outgoing : _incoming)->visit(renderer, toWorld, moved);
    (_incomingOnTop ? _incoming : _outgoing)->visit(renderer, toWorld, moved);
}

}  // namespace engine
