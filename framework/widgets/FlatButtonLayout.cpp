// How the button sizes itself and arranges its parts.

#include <algorithm>
#include <limits>

#include "framework/text/Language.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

void FlatButton::setTextAlign(kTextAlign align) {
    if (std::exchange(_textAlign, align) != align) requestLayout();
}

void FlatButton::setTextMargin(float margin) {
    _textMargin = margin;
    requestLayout();
}

void FlatButton::setPadding(const Padding& padding) {
    _padding = padding;
    requestLayout();
}

// ---- Measures

void FlatButton::setContentSize(Size size) {
    // Once set, the flag stays: a later size of zero does not bring back automatic sizing.
    _fixedSize |= !size.isZero();
    Widget::setContentSize(size);
    requestLayout();
}

Size FlatButton::contentSize() const {
    // A layout that is due only catches up with what the setters have already changed.
    const_cast<FlatButton*>(this)->layoutIfDirty();
    return Widget::contentSize();
}

// The margin counts only between two existing parts. An icon of 40 x 40 and a label of 60 x 20
// with a margin of 5 give 60 x 65 vertically and 105 x 40 horizontally.
Size FlatButton::getInstinctSize() const {
    const Size icon = _icon.size();
    const Size label = _label.size();
    const float gap = _icon.exists() && _label.exists() ? _textMargin : 0;
    if (_textAlign == kTextAlign::Vertical)
        return {std::max(icon.width, label.width), icon.height + gap + label.height};
    return {icon.width + gap + label.width, std::max(icon.height, label.height)};
}

Rect FlatButton::innerArea() const {
    const Size size = contentSize();
    return {_padding.left, _padding.bottom, size.width - _padding.left - _padding.right,
            size.height - _padding.top - _padding.bottom};
}

// Centred in the inner area, so content that is too large sticks out equally on opposite sides.
Rect FlatButton::contentBlock() const {
    const Size size = getInstinctSize();
    return Rect::from(innerArea().center() - size.center(), size);
}

// ---- When it happens

void FlatButton::prepareToDraw() {
    layoutIfDirty();
}

void FlatButton::forceLayout() {
    requestLayout();
    layoutIfDirty();
}

void FlatButton::layoutIfDirty() {
    // The layout itself asks for contentSize, which leads back here; without the second test it
    // would recurse without end.
    if (!_layoutDirty || _layingOut) return;
    _layingOut = true;
    doLayout();
    // The dirty flag falls last, so requests raised during the layout count as served by it.
    _layingOut = _layoutDirty = false;
}

// ---- What it does

void FlatButton::doLayout() {
    // The order matters. Arranging the parts may resize the button, the underline needs the
    // label's final box, the background needs the final size, and the click mask copies the places
    // of background and icon.
    if (_textAlign == kTextAlign::Vertical) {
        layoutVertically();
    } else {
        layoutHorizontally();
    }
    redrawUnderline();
    _background.cover(innerArea());
    if (_clickMask) ensureClickMask();
}

void FlatButton::layoutVertically() {
    fitLabelAndSize(0);
    stackDown({&_icon, &_label}, contentBlock().maxY(), _textMargin);
}

void FlatButton::layoutHorizontally() {
    // The icon and the gap use up part of the width: with a limit of 100, an icon of 30 and a
    // margin of 5, the label gets 65.
    fitLabelAndSize(_icon.exists() ? _icon.size().width + _textMargin : 0);
    if (isRightToLeft()) {
        lineUp({&_label, &_icon}, contentBlock().x, _textMargin, true);
    } else {
        lineUp({&_icon, &_label}, contentBlock().x, _textMargin, false);
    }
}

// Shrinks the label first, because the button's automatic size is measured from the result.
void FlatButton::fitLabelAndSize(float widthBesideLabel) {
    if (_autoScaleWidth) {
        const bool isGiven = *_autoScaleWidth > std::numeric_limits<float>::epsilon();
        _label.shrinkToWidth((isGiven ? *_autoScaleWidth : contentSize().width) - widthBesideLabel);
    }
    // Calls the base method, since the button's own override would mark the size as fixed.
    if (!_fixedSize) Widget::setContentSize(getInstinctSize());
}

// Parts are placed by their centres, and an absent one takes no gap. From a top of 65 with a gap
// of 5, heights of 40 and 20 put the centres at 45 and 10.
void FlatButton::stackDown(std::initializer_list<ButtonPart*> parts, float top, float gap) {
    for (ButtonPart* part : parts) {
        if (!part->exists()) continue;
        const float height = part->size().height;
        part->place({contentSize().width / 2, top - height / 2}, false);
        top -= height + gap;
    }
}

// The same from left to right: from 0 with a gap of 5, widths of 40 and 60 put the centres at 20
// and 75. The caller has already put the parts in visual order.
void FlatButton::lineUp(std::initializer_list<ButtonPart*> parts, float left, float gap, bool mirrored) {
    for (ButtonPart* part : parts) {
        if (!part->exists()) continue;
        const float width = part->size().width;
        part->place({left + width / 2, contentSize().height / 2}, mirrored);
        left += width + gap;
    }
}

}  // namespace qelvar
