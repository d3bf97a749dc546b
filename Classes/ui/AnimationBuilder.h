#pragma once

#include <vector>

#include "Classes/model/levels/AnimationData.h"
#include "engine/scene/Node.h"

/// Plays a level's keyframes on a node, for ever: at the time of its last frame a track jumps back to its
/// first. A track starts nothing unless it has two whole frames and begins at time 0.
class AnimationBuilder {
public:
    static AnimationBuilder& shared();

    /// Takes the place of all the node's actions. Does nothing when either is null.
    void runActions(engine::Node* node, const AnimationData* data) const;

    // Each adds one track, given as the values of a `Timeline` of that type.
    void runMoveAnimation(engine::Node* node, const std::vector<float>& values) const;
    void runRotateAnimation(engine::Node* node, const std::vector<float>& values) const;
    void runScaleAnimation(engine::Node* node, const std::vector<float>& values) const;
    void runOpacityAnimation(engine::Node* node, const std::vector<float>& values) const;
    /// A frame is a time and a flag, which is 0 for hidden.
    void runVisibleAnimation(engine::Node* node, const std::vector<float>& values) const;
};
