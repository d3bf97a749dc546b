#pragma once

#include <memory>
#include <string>

#include "engine/scene/Transition.h"
#include "framework/actions/ActionBuilder.h"

namespace qelvar {

/// A transition with a script for each of its two scenes: see docs/formats/actions.md. The incoming scene
/// starts one screen to the left, and takes over when its script calls "finish". Since input is off until
/// then, a script that cannot call it ends the transition at once, with a logged error.
class TransitionCustom : public engine::Transition {
public:
    // Autoreleased; null without a scene. The paths are without ".xml".

    /// From a transition file.
    static TransitionCustom* create(engine::Scene* incoming, const std::string& path);
    /// From an action file for each scene. An empty path is no script.
    static TransitionCustom* create(engine::Scene* incoming, const std::string& inPath,
                                    const std::string& outPath, bool isInSceneOnTop);

    /// `name` is for the log.
    TransitionCustom(engine::Scene* incoming, std::string name);
    ~TransitionCustom() override;

    /// What "finish" calls.
    void finishTransition();

    void onEnter() override;
    void update(float seconds) override;

private:
    struct Scripts;

    ActionCallbacks makeFinishCallback();
    void finishIfStuck();

    std::string _name;
    std::unique_ptr<Scripts> _scripts;
    /// Lives for as long as some action can still call "finish".
    std::weak_ptr<void> _finishCallback;
    bool _finished = false;
};

}  // namespace qelvar
