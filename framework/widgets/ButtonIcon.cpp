/*
 * Keeps the picture names, tint and scale of an icon apart from its sprite, so that they outlast a
 * replacement. setImages() builds the sprite, showLook() switches its picture and tint, and
 * place() applies the scale before the base class positions it.
 */
#include "framework/widgets/ButtonIcon.h"

#include "framework/widgets/ButtonImages.h"

namespace qelvar {

using namespace engine;

void ButtonIcon::setImages(const std::string& name, const std::string& pressedName) {
    // With a pressed name, both names are taken literally and get no suffix.
    const auto images = pressedName.empty() ? ButtonImages::named(name) : ButtonImages{name, pressedName, {}};
    _normalImage = images.normal;
    _pressedImage = images.pressed;
    // The names must be set by now, since imageOfLook() reads them. An icon replaced during a
    // press starts with its pressed picture.
    replaceNode(Sprite::fromImage(imageOfLook()));
    tintForLook();
}

void ButtonIcon::setScale(float scale) {
    if (scale > 0) _scale = scale;
}

void ButtonIcon::tint(Color color) {
    if (!exists()) return;
    sprite()->setColor(color);
    sprite()->setOpacity(color.a);
}

void ButtonIcon::setColor(Color color) {
    _color = color;
    tint(color);
}

void ButtonIcon::showLook(bool pressed) {
    _pressed = pressed;
    if (exists() && hasPressedImage()) sprite()->setImage(imageOfLook());
    tintForLook();
}

Size ButtonIcon::size() const {
    // Uses the stored scale, not the sprite's, so the layout gets the right size before place()
    // applies it.
    return exists() ? sprite()->contentSize() * _scale : Size{};
}

void ButtonIcon::place(Vec2 center, bool mirrored) {
    if (exists()) sprite()->setScale(_scale);
    ButtonPart::place(center, mirrored);
}

const std::string& ButtonIcon::imageOfLook() const {
    return _pressed && hasPressedImage() ? _pressedImage : _normalImage;
}

void ButtonIcon::tintForLook() {
    // Without a pressed colour, a change of look leaves the present tint alone.
    if (_pressedColor) tint(_pressed ? *_pressedColor : _color);
}

}  // namespace qelvar
