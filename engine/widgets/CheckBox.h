#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace engine {

class Sprite;

/// A box with a tick that each click turns on or off, before the click callback is called. Touch is on.
class CheckBox : public Widget {
public:
    /// Images are named as for `Sprite::setImage`. The box takes the size of the background.
    CheckBox(const std::string& backgroundImage, const std::string& tickImage);

    bool isSelected() const;
    void setSelected(bool selected);

protected:
    void onClick() override;
    void onSizeChanged() override;

private:
    // Children.
    Sprite* _background;
    Sprite* _tick;
};

}  // namespace engine
