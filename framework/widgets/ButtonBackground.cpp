/*
 * Keeps up to three nine-slice pictures and a colour layer in the button, and shows what suits its
 * look. The setters build or discard nodes and then call refresh(), which chooses by the two look
 * flags and by which pictures exist. cover() has to run again after new nodes are made, because
 * the setters leave size and position to it.
 */
#include "framework/widgets/ButtonBackground.h"

#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/ButtonImages.h"

namespace qelvar {

using namespace engine;

namespace {

// Clearing the reference matters as much as the removal: refresh() and cover() take a reference
// that is not null for a node in use.
template <class T>
void discard(RefPtr<T>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace

void ButtonBackground::setImages(const std::string& name, const Rect& capInsets) {
    removeImages();
    discard(_colorLayer);
    const auto images = ButtonImages::named(name);
    _normal = makeScale9Sprite(&_button, images.normal, capInsets);
    _pressed = addVariant(images.pressed, capInsets);
    _disabled = addVariant(images.disabled, capInsets);
    refresh();
}

NineSlice* ButtonBackground::addVariant(const std::string& name, const Rect& capInsets) {
    // Many backgrounds lack one, which is no error for the log.
    const bool exists =
        !name.empty() && (SpriteFrameCache::shared().find(name) || Files::shared().exists(name));
    return exists ? makeScale9Sprite(&_button, name, capInsets) : nullptr;
}

void ButtonBackground::setPressedImage(const std::string& name, const Rect& capInsets) {
    discard(_pressed);
    _pressed = makeScale9Sprite(&_button, name, capInsets);
    refresh();
}

void ButtonBackground::tintImages(Color normal, Color pressed) {
    if (_normal) _normal->setColor(normal);
    if (_pressed) _pressed->setColor(pressed);
}

void ButtonBackground::removeImages() {
    discard(_normal);
    discard(_pressed);
    discard(_disabled);
}

// The disabled picture is kept, and refresh() still shows it over the colour while the button
// looks disabled.
void ButtonBackground::setColors(Color normal, Color pressed) {
    discard(_normal);
    discard(_pressed);
    _color = normal;
    _pressedColor = pressed;
    if (!_colorLayer) _colorLayer = _button.add<ColorLayer>();
    refresh();
}

void ButtonBackground::showLook(bool pressed, bool disabled) {
    _looksPressed = pressed;
    _looksDisabled = disabled;
    refresh();
}

// Disabled is tested last and so wins over pressed. A pressed and disabled button without a
// disabled picture shows the pressed one, or the normal one if that is absent too.
void ButtonBackground::refresh() {
    const NineSlice* shown = _normal;
    if (_looksPressed && _pressed) shown = _pressed;
    if (_looksDisabled && _disabled) shown = _disabled;
    for (NineSlice* image : {_normal.get(), _pressed.get(), _disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
    // The layer has no colour for the disabled look; it follows the pressed flag alone.
    if (_colorLayer) _colorLayer->setFill(_looksPressed ? _pressedColor : _color);
}

void ButtonBackground::cover(const Rect& area) {
    for (NineSlice* image : {_normal.get(), _pressed.get(), _disabled.get()}) {
        if (!image) continue;
        image->setContentSize(area.size());
        image->setPosition(area.center());
    }
    if (!_colorLayer) return;
    _colorLayer->setContentSize(area.size());
    // The layer is placed by its corner, but the pictures above by their centre.
    _colorLayer->setPosition(area.origin());
}

}  // namespace qelvar
