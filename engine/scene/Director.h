#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Runs one scene at a time, frame by frame.
class Director : public Service<Director> {
public:
    /// Null until the host or the app has made it.
    View* view() { return _view ? &*_view : nullptr; }
    /// Makes the view, over the host's frame.
    View& createView(std::string name);

    /// The design area, whose origin is (0, 0). Zero without a view.
    Size visibleSize() const;

    /// A `Transition` while one runs. Null before the first scene.
    Scene* runningScene() const { return _running; }
    /// The running scene or, during a transition, the incoming one: where new things belong.
    Scene* activeScene() const;

    /// Takes effect at the start of the next frame; of several calls the last holds. Null is ignored.
    void replaceScene(Scene* scene);
    bool isSceneChangePending() const { return _next != nullptr; }

    // While stopped, a frame does nothing at all.
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }

    /// Ends the program.
    void end();

    /// One frame: the pending scene change, posted calls, actions, timers, drawing, the autorelease pool.
    /// Without `rasterise` the scene is walked and batched, but only render textures get pixels.
    void runFrame(float seconds, bool rasterise = true);

    /// Draws the running scene as it is; no time passes.
    void drawScene(bool rasterise = true);
    /// Draws a frame of this node alone: for what a host shows while the game is in the background.
    void drawInPlaceOfScene(Node& node);

    /// Lets the scenes leave, while the services that they use are all still there.
    void shutDown();

private:
    void draw(Node* root, bool moved, bool rasterise);
    void changeScene(RefPtr<Scene> next);

    std::optional<View> _view;
    RefPtr<Scene> _running;
    RefPtr<Scene> _next;
    /// The view's scale at the last drawing; when it changes, every node counts as moved.
    float _drawnScale = 0;
    bool _animating = true;
};

}  // namespace engine
