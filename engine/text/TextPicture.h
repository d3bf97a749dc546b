#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Renderer;
class TextLayout;

/// Draws a `TextLayout` through a texture, which it paints only when the text is on screen.
///
/// At rest, one pixel of the texture is one pixel of the target. While the text grows or shrinks the texture
/// is stretched, and painted again only when it has become too coarse.
class TextPicture {
public:
    /// The owner calls this when it changes the layout.
    void invalidate() { _texture = nullptr; }

    const TextEffects& effects() const { return _effects; }
    /// One of no width takes the outline away.
    void setOutline(TextOutline outline);
    void setShadow(TextShadow shadow);

    /// Shows only this part of the layout.
    void setWindow(const Rect& window);

    /// `topLeft` is where the layout's corner lies in the space that `toWorld` maps.
    void draw(Renderer& renderer, const TextLayout& layout, Vec2 topLeft, const Transform& toWorld,
              Color tint);

    /// How often it has been painted.
    int paintCount() const { return _paintCount; }

private:
    /// Nothing when the present texture will do.
    std::optional<float> scaleToPaintAt(float shownScale, float targetScale);
    void paint(const TextLayout& layout, const Rect& box, float scale);

    TextEffects _effects;
    std::optional<Rect> _window;

    RefPtr<Texture> _texture;
    /// What the texture covers of the layout.
    Rect _area;
    /// Pixels to a point, as asked for; a very large text gets fewer.
    float _paintedScale = 0;
    int _paintCount = 0;

    // At the last drawing.
    float _shownScale = 0;
    float _targetScale = 0;
    int _drawsUntilRest = 0;
};

}  // namespace engine
