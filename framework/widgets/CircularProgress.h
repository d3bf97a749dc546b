#pragma once

#include <string>

#include "engine/render/DrawNode.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace qelvar {

/// A ring that fills clockwise from the top. It is anchored at its centre, and fades as a whole.
class CircularProgress : public engine::Node {
public:
    struct Options {
        /// Of the drawn ring only.
        float innerRadius = 0;
        float outterRadius = 0;
        engine::Color trackColor;
        engine::Color progressColor;
        /// An image of the ring, which is tinted in the two colours. Without one, the ring is drawn.
        std::string trackImg;
    };

    bool init();

    /// Sizes and builds the ring anew; the progress stays.
    void setOptions(Options options);

    /// From 0 to 1.
    void setProgress(float progress);
    float progress() const { return _progress; }

    void createImages();
    /// Shows nothing until the ring is built again.
    void clear();

    // Each shows the progress on its own kind of ring, and does nothing on the other.
    void drawCircle();
    void drawProgressTime();

private:
    void showProgress();
    void drawSegments(int count, engine::Color color);

    Options _options;
    float _progress = 0;
    // Of the drawn ring, or of the image: the lower copy, and the upper one that the timer shows.
    engine::RefPtr<engine::DrawNode> _drawNode;
    engine::RefPtr<engine::Sprite> _trackSprite;
    engine::RefPtr<engine::Sprite> _progressSprite;
    engine::RefPtr<engine::ProgressTimer> _timer;
};

}  // namespace qelvar
