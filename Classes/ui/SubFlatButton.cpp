/*
 * Adds a second icon and label to a button and carries them through the same press changes and
 * layouts as the main parts. The setters pass values on to the two parts, and doLayout() later
 * places these next to the main content.
 */
#include "Classes/ui/SubFlatButton.h"

#include "framework/AppHooks.h"

using namespace engine;

void SubFlatButton::setSubIcon(const std::string& name, const std::string& clickName) {
    _subIcon.setImages(name, clickName);
    requestLayout();
}

qelvar::ButtonLabel& SubFlatButton::subLabelToChange() {
    // Must come before the caller's change, which makes the label: afterwards exists() would be
    // true, and no layout would be requested.
    if (!_subLabel.exists()) requestLayout();
    return _subLabel;
}

void SubFlatButton::setSubText(const std::string& text, float size) {
    subLabelToChange().setText(text, size);
}

void SubFlatButton::ensureSubLabel(const std::string& text, float size) {
    subLabelToChange().ensure(text, size);
}

void SubFlatButton::setSubFont(const std::string& fontName, float size) {
    _subLabel.setFont(fontName, size);
    requestLayout();
}

void SubFlatButton::enableSubLabelBold() {
    subLabelToChange().ensure().setFont(defaultBoldFontName());
}

void SubFlatButton::setSubTextColor(Color color) {
    subLabelToChange().setColor(color);
}

void SubFlatButton::enableSubOutline(Color color, int size) {
    subLabelToChange().setOutline(color, size);
}

void SubFlatButton::onPressStateChangedToNormal() {
    FlatButton::onPressStateChangedToNormal();
    showLookOn(_subIcon, _subLabel, false);
}

void SubFlatButton::onPressStateChangedToPressed() {
    FlatButton::onPressStateChangedToPressed();
    showLookOn(_subIcon, _subLabel, true);
}

void SubFlatButton::doLayout() {
    // The base class goes first because it places the main parts, whose block is the starting
    // point here: its maxY() for vertical alignment, its maxX() for any other.
    FlatButton::doLayout();
    if (textAlign() == kTextAlign::Vertical) {
        stackDown({&_subIcon, &_subLabel}, contentBlock().maxY(), 0);
    } else {
        lineUp({&_subIcon, &_subLabel}, contentBlock().maxX(), 0, false);
    }
}
