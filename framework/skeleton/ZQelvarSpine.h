#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonNode.h"

namespace qelvar {

/// The engine's skeleton node, able to play at random and to give up its textures.
class ZQelvarSpine : public engine::SkeletonNode {
public:
    using SkeletonNode::SkeletonNode;

    /// Plays one of the animations now, and another some whole seconds after each ends: from `minInterval`
    /// up to, but not including, `maxInterval`. It takes the place of the completion listener, and goes on
    /// until that is replaced. Without names it does nothing.
    void randomAnimation(int track, const std::vector<std::string>& names, int minInterval, int maxInterval);

    /// Sets the listener and ends random playback, even in the wait between two of its animations.
    void replaceCompletionListener(CompletionListener listener);

    /// Takes the atlas's pages out of the texture cache, so that they are freed with the last skeleton that
    /// shows them.
    void forceReleaseTexture();

private:
    void playOneOf(int track, const std::vector<std::string>& names);
};

}  // namespace qelvar
