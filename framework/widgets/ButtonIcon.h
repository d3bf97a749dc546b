#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/widgets/ButtonPart.h"

namespace qelvar {

/// An icon of a button, with its picture and tint for the normal and the pressed look.
class ButtonIcon final : public ButtonPart {
public:
    explicit ButtonIcon(engine::Node& button) : ButtonPart(button) {}

    engine::Sprite* sprite() const { return static_cast<engine::Sprite*>(node()); }

    /// Replaces the sprite. With no pressed name, `name` is read as `ButtonImages` says.
    void setImages(const std::string& name, const std::string& pressedName);
    void setPressedImage(const std::string& name) { _pressedImage = name; }
    const std::string& normalImage() const { return _normalImage; }
    bool hasPressedImage() const { return !_pressedImage.empty(); }

    /// Takes effect when it is next placed. Only a scale above 0 counts.
    void setScale(float scale);

    // The alpha of a colour is the sprite's opacity.
    void tint(engine::Color color);
    void setColor(engine::Color color);
    /// From now on, each look tints the sprite.
    void setPressedColor(engine::Color color) { _pressedColor = color; }

    void showLook(bool pressed);

    engine::Size size() const override;
    void place(engine::Vec2 center, bool mirrored) override;

private:
    const std::string& imageOfLook() const;
    void tintForLook();

    std::string _normalImage;
    std::string _pressedImage;
    engine::Color _color;
    std::optional<engine::Color> _pressedColor;
    float _scale = 1;
    bool _pressed = false;
};

}  // namespace qelvar
