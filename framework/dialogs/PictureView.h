#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace qelvar {

/// One picture on black over the whole screen, shrunk to fit. A tap or the back key closes it; keys also go
/// on to whatever lies below. Make one with `qelvar::show`.
class PictureView : public engine::Widget {
public:
    /// False when the picture cannot be loaded.
    bool init(const std::string& imagePath);

    /// A second call does nothing.
    void dismiss();

    void onKeyPressed(engine::Key, engine::Event&) {}
    void onKeyReleased(engine::Key key, engine::Event& event);

protected:
    bool onTouchBegan(engine::Touch&) override { return true; }
    void onTouchEnded(engine::Touch&) override { dismiss(); }
    bool onWheel(const engine::Touch&) override { return true; }

private:
    bool _dismissed = false;
};

}  // namespace qelvar
