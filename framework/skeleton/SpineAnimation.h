#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/skeleton/ZQelvarSpine.h"

namespace qelvar {

/// A skeletal animation for layouts and dialogs. The skeleton is drawn about the node's origin and takes on
/// its colour and opacity. The node has no size unless it is given one.
///
/// A skeleton or animation that is missing logs an error and still completes, so what waits for it goes on.
class SpineAnimation : public engine::Node {
public:
    using CompleteCallback = std::function<void(const std::string& animationName)>;

    /// Without an atlas, takes the skeleton's path with the extension ".atlas". It never fails.
    bool init(const std::string& skeletonJson, const std::string& atlas = {});

    /// For events, the time scale and clearing tracks. Never null, though its `data()` is after a failed
    /// load.
    ZQelvarSpine* skeleton() const { return _skeleton; }

    void setColor(engine::Color color) override;
    void setSkin(const std::string& name);
    void setAttachment(const std::string& slotName, const std::string& attachmentName);

    void setAnimation(int track, const std::string& name, bool loop);
    /// Hears the end of each pass on any track. It replaces an earlier callback, and ends random playback.
    void setOnCompleteCallback(CompleteCallback callback);

    // See `ZQelvarSpine`.
    void randomAnimation(int track, const std::vector<std::string>& names, int minInterval, int maxInterval);
    void forceReleaseTexture();

private:
    engine::RefPtr<ZQelvarSpine> _skeleton;
};

}  // namespace qelvar
