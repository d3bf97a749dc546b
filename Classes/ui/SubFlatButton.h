#pragma once

#include <string>

#include "framework/widgets/FlatButton.h"

/// A button with a second icon and label after the main ones, for a price or a multiplier. They do not count
/// towards its size. Each setter works like its namesake for the main parts, except that changing a second
/// part that exists does not itself ask for a layout.
class SubFlatButton : public qelvar::FlatButton {
public:
    // Null when there is none.
    engine::Sprite* subIcon() const { return _subIcon.sprite(); }
    engine::Label* subLabel() const { return _subLabel.label(); }

    void setSubIcon(const std::string& name, const std::string& clickName = {});
    void setSubClickIcon(const std::string& name) { _subIcon.setPressedImage(name); }
    void setSubIconScale(float scale) { _subIcon.setScale(scale); }
    void setSubIconOffset(engine::Vec2 offset) { _subIcon.setOffset(offset); }

    void setSubText(const std::string& text, float size = 0);
    void ensureSubLabel(const std::string& text, float size = 0);
    void setSubFont(const std::string& fontName, float size = 0);
    void enableSubLabelBold();
    void setSubTextColor(engine::Color color);
    void setSubClickTextColor(engine::Color color) { _subLabel.setPressedColor(color); }
    void enableSubOutline(engine::Color color, int size);
    void enableSubClickOutline(engine::Color color) { _subLabel.setPressedOutlineColor(color); }
    void setSubLabelOffset(engine::Vec2 offset) { _subLabel.setOffset(offset); }

    // For amounts that change quickly: every part stays where it is.
    void setTextWithoutLayout(const std::string& text) { mainLabel().replaceText(text); }
    void setSubTextWithoutLayout(const std::string& text) { _subLabel.replaceText(text); }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void doLayout() override;

private:
    /// Asks for a layout if the label is about to be made, so that it gets a place.
    qelvar::ButtonLabel& subLabelToChange();

    qelvar::ButtonIcon _subIcon{*this};
    qelvar::ButtonLabel _subLabel{*this};
};
