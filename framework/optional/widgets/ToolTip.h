#pragma once

#include <string>

#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace qelvar {

/// A hint in a bubble that fades in, stays two seconds, fades out and removes itself. There is one at a
/// time: while it is up, `show` gives it back and makes no other.
class ToolTip : public engine::Widget {
public:
    ~ToolTip() override;

    /// On `parent`, or on the running scene when that is null, at `position` in the parent's space. Null when
    /// it cannot be made.
    static ToolTip* show(const std::string& bgImage, const std::string& text, engine::Vec2 position,
                         engine::Vec2 labelOffset, engine::Node* parent);
    /// Null while none is up.
    static ToolTip* current() { return _currentToolTip; }

    /// `bgImage` is a sprite frame or an image file; the text wraps at a fixed width. False without the
    /// picture.
    bool init(const std::string& bgImage, const std::string& text, engine::Vec2 labelOffset);

    /// Makes the bubble at least this high; the tooltip's own box stays.
    void setMinHeight(float height);

    void onExit() override;

protected:
    virtual void updateLayout();
    virtual void makeContent();
    /// Fades in, stays `delay` seconds, fades out and removes the tooltip.
    virtual void showEnterAnimation(float delay);

private:
    static ToolTip* _currentToolTip;

    std::string _bgImage;
    std::string _text;
    engine::Vec2 _labelOffset;
    engine::NineSlice* _background = nullptr;
    engine::Label* _label = nullptr;
};

}  // namespace qelvar
