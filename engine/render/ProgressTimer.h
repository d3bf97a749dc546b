#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, and is anchored at its centre. The sprite is no child: it gives the
/// picture, its flips and a tint. Its place, scale and opacity are not used; the timer's own are.
class ProgressTimer : public Node {
public:
    enum class Type {
        /// Sweeps clockwise about the midpoint, from the top.
        Radial,
        /// Grows out of the midpoint.
        Bar,
    };

    explicit ProgressTimer(Sprite* sprite = nullptr);

    Sprite* sprite() const { return _sprite; }
    /// Also takes the sprite's content size.
    void setSprite(Sprite* sprite);

    /// Radial unless set.
    Type type() const { return _type; }
    void setType(Type type) { _type = type; }

    /// Kept within 0 to 100.
    float percentage() const { return _percentage; }
    void setPercentage(float percentage);

    /// As a fraction of the size, from the bottom left; the centre unless set.
    Vec2 midpoint() const { return _midpoint; }
    void setMidpoint(Vec2 midpoint);

    /// How much of a bar's width and height depends on the percentage, from 0 to 1; all unless set.
    void setBarChangeRate(Vec2 rate);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    /// The part of the content box that a bar covers.
    Rect barArea() const;

    RefPtr<Sprite> _sprite;
    Type _type = Type::Radial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
};

}  // namespace engine
