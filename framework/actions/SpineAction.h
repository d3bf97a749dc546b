#pragma once

#include <string>

#include "engine/actions/Action.h"

namespace qelvar {

/// Starts an animation on a `SpineAnimation`, and takes no time. On any other node it does nothing.
class SpineAction : public engine::InstantAction {
public:
    /// Autoreleased.
    static SpineAction* create(int track, std::string name, bool loop);
    bool init(int track, std::string name, bool loop);

    /// A new action that does the same, for another node.
    SpineAction* clone() const { return create(_track, _name, _loop); }
    /// Starting an animation has no opposite.
    SpineAction* reverse() const { return clone(); }

protected:
    void execute() override;

private:
    int _track = 0;
    std::string _name;
    bool _loop = false;
};

}  // namespace qelvar
