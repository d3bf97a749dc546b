#pragma once

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"

namespace qelvar {

/// The background of a button: a nine-slice picture for each look, or a solid colour. The normal picture
/// stands in for a look that has none.
class ButtonBackground {
public:
    explicit ButtonBackground(engine::Node& button) : _button(button) {}

    /// `name` is read as `ButtonImages` says. Replaces all pictures and the solid colour.
    void setImages(const std::string& name, const engine::Rect& capInsets);
    void setPressedImage(const std::string& name, const engine::Rect& capInsets);
    void tintImages(engine::Color normal, engine::Color pressed);
    void removeImages();

    /// Replaces the normal and the pressed picture.
    void setColors(engine::Color normal, engine::Color pressed);

    engine::NineSlice* normalImage() const { return _normal; }
    engine::NineSlice* pressedImage() const { return _pressed; }
    bool hasPressedLook() const { return _pressed || _colorLayer; }

    void showLook(bool pressed, bool disabled);
    void cover(const engine::Rect& area);

private:
    engine::NineSlice* addVariant(const std::string& name, const engine::Rect& capInsets);
    void refresh();

    engine::Node& _button;
    engine::RefPtr<engine::NineSlice> _normal;
    engine::RefPtr<engine::NineSlice> _pressed;
    engine::RefPtr<engine::NineSlice> _disabled;
    engine::RefPtr<engine::ColorLayer> _colorLayer;
    engine::Color _color;
    engine::Color _pressedColor;
    bool _looksPressed = false;
    bool _looksDisabled = false;
};

}  // namespace qelvar
