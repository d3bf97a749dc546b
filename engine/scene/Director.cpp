/*
 * Changes scenes and draws frames. A scene asked for only waits in _next; runFrame hands it to
 * changeScene before actions and timers advance, so scenes are swapped at that one point or in
 * shutDown. changeScene makes old scenes leave and the new one enter, and treats a running
 * Transition as two scenes under one root.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

void leave(Scene* scene) {
    if (!scene) return;
    scene->keepForFrame();
    scene->onExit();
    scene->cleanUp();
}

}  // namespace

View& Director::createView(std::string name) {
    return _view.emplace(std::move(name), Engine::shared().host().frameSize());
}

Size Director::visibleSize() const {
    return _view ? _view->designSize() : Size();
}

Scene* Director::activeScene() const {
    const auto* transition = dynamic_cast<Transition*>(_running.get());
    return transition ? transition->incomingScene() : _running.get();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // The scene that loses its place may have no other owner, while its caller may still use it
    // this frame.
    if (_next) _next->keepForFrame();
    _next = scene;
}

void Director::end() {
    Engine::shared().host().quit();
}

void Director::runFrame(float seconds, bool rasterise) {
    if (!_animating) return;
    Scheduler& scheduler = Scheduler::shared();
    scheduler.beginFrame();
    // A scene asked for from an onEnter in here waits in _next for the next frame.
    if (_next) changeScene(std::move(_next));
    scheduler.runPosted();
    ActionRunner::shared().advance(seconds);
    scheduler.runTimers(seconds);
    drawScene(rasterise);
    drainAutoreleasePool();
}

void Director::drawScene(bool rasterise) {
    if (!_view) return;
    // From the initial 0, a first scale of 1.5 counts as rescaled; the next frame compares 1.5
    // with 1.5 and does not.
    const bool rescaled = std::exchange(_drawnScale, _view->scale()) != _view->scale();
    draw(_running, rescaled, rasterise);
}

void Director::drawInPlaceOfScene(Node& node) {
    if (_view) draw(&node, true, true);
}

void Director::draw(Node* root, bool moved, bool rasterise) {
    // A minimised window may have no pixels at all.
    if (!std::isnormal(_view->scale())) return;
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(*_view, rasterise);
    if (root) root->visit(renderer, Transform(1), moved);
    renderer.endFrame();
}

void Director::shutDown() {
    // Dropped first, so that a scene still waiting never enters.
    _next = nullptr;
    changeScene(nullptr);
    drainAutoreleasePool();
}

// With T running from A to B, a change to B makes T and A leave and only tells B that its entry is
// finished. A change to a plain scene C makes B leave as well, before C enters.
void Director::changeScene(RefPtr<Scene> next) {
    RefPtr<Scene> previous = std::exchange(_running, next);
    auto* ended = dynamic_cast<Transition*>(previous.get());
    if (ended && ended != next.get()) {
        leave(ended);
        leave(ended->outgoingScene());
        previous = ended->incomingScene();
        if (previous.get() == next.get()) next->onEnterFinished();
    }
    if (previous.get() == next.get()) return;

    if (auto* transition = dynamic_cast<Transition*>(next.get())) {
        // A transition uses its outgoing scene without a null check, so there must be one.
        if (!previous) {
            previous = makeRef<Scene>();
            previous->onEnter();
        }
        // The previous scene does not leave here: it stays entered for as long as the transition
        // shows it.
        transition->_outgoing = previous;
        transition->_interrupted = ended;
        transition->onEnter();
        return;
    }
    leave(previous);
    if (!next) return;
    next->onEnter();
    next->onEnterFinished();
}

}  // namespace engine
