#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// The running scene while one screen gives way to another. It draws both, and both keep their timers and
/// actions; input is off. A subclass animates the two from its `onEnter`, and calls `finish` in the end.
class Transition : public Scene {
public:
    Transition(float duration, Scene* incoming);

    float duration() const { return _duration; }
    Scene* incomingScene() const { return _incoming; }
    /// Set from just before `onEnter`; an empty scene when nothing ran before.
    Scene* outgoingScene() const { return _outgoing; }

    bool isIncomingOnTop() const { return _incomingOnTop; }
    void setIncomingOnTop(bool onTop) { _incomingOnTop = onTop; }

    /// Puts the incoming scene in its place, and makes it the running scene from the next frame.
    /// Does nothing once another scene has cut the transition short.
    void finish();

    void onEnter() override;
    void onExit() override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    friend class Director;

    float _duration;
    RefPtr<Scene> _incoming;
    RefPtr<Scene> _outgoing;
    /// The transition that this one cut short: the outgoing scene's actions may still call its `finish`.
    RefPtr<Transition> _interrupted;
    bool _incomingOnTop = true;
};

}  // namespace engine
