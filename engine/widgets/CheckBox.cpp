/*
 * Stacks a background and a tick as child sprites; the tick's visibility is itself the selected
 * state, with no flag beside it.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/render/Sprite.h"

namespace engine {

CheckBox::CheckBox(const std::string& backgroundImage, const std::string& tickImage)
    : _background(add<Sprite>()), _tick(add<Sprite>()) {
    _background->setImage(backgroundImage);
    _tick->setImage(tickImage);
    setSelected(false);
    // Needs the background's image to be set, because the box takes its size from that sprite.
    setContentSize(_background->contentSize());
    setCascadesOpacity(true);
    setTouchEnabled(true);
}

bool CheckBox::isSelected() const {
    return _tick->isVisible();
}

void CheckBox::setSelected(bool selected) {
    _tick->setVisible(selected);
}

void CheckBox::onClick() {
    setSelected(!isSelected());
    Widget::onClick();
}

void CheckBox::onSizeChanged() {
    _background->setPosition(contentSize().center());
    _tick->setPosition(contentSize().center());
}

}  // namespace engine
