/*
 * Wraps a skeleton node as a child and forwards calls to it, so that it can be used like a plain
 * node. `init` makes the child that the other methods use without a check, so it has to run first.
 * A completion callback and random playback share the skeleton's one listener, so whichever is set
 * later wins.
 */
#include "framework/skeleton/SpineAnimation.h"

#include <filesystem>

namespace qelvar {

using namespace engine;

bool SpineAnimation::init(const std::string& skeletonJson, const std::string& atlas) {
    // The skeleton's own extension, and not a "." in the name of a folder above it.
    const std::string atlasPath =
        atlas.empty() ? std::filesystem::path(skeletonJson).replace_extension(".atlas").string() : atlas;
    _skeleton = add<ZQelvarSpine>(SkeletonData::fromFiles(skeletonJson, atlasPath));
    setCascadesOpacity(true);
    return true;
}

void SpineAnimation::setColor(Color color) {
    // The colour is handed on here, whereas opacity reaches the skeleton through the cascade that
    // `init` turns on.
    _skeleton->setColor(color);
    Node::setColor(color);
}

void SpineAnimation::setSkin(const std::string& name) {
    _skeleton->setSkin(name);
}

void SpineAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    _skeleton->setAttachment(slotName, attachmentName);
}

void SpineAnimation::setAnimation(int track, const std::string& name, bool loop) {
    _skeleton->setAnimation(track, name, loop);
}

void SpineAnimation::setOnCompleteCallback(CompleteCallback callback) {
    // An empty callback still replaces the listener, so passing one ends the earlier callback and
    // random playback alike.
    _skeleton->replaceCompletionListener([callback = std::move(callback)](const AnimationTrack& track) {
        if (callback) callback(track.animationName());
    });
}

void SpineAnimation::randomAnimation(int track, const std::vector<std::string>& names, int minInterval,
                                     int maxInterval) {
    _skeleton->randomAnimation(track, names, minInterval, maxInterval);
}

void SpineAnimation::forceReleaseTexture() {
    _skeleton->forceReleaseTexture();
}

}  // namespace qelvar
