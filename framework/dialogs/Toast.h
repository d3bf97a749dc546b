#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace qelvar {

/// A short message that shows for a second in the lower part of the screen, takes no input and removes
/// itself.
class Toast : public engine::Node {
public:
    /// On the running scene, if there is one. Toasts in a row overlap.
    static void show(const std::string& text, engine::Vec2 offset = {});

    bool init(const std::string& text, engine::Vec2 offset);
};

}  // namespace qelvar
