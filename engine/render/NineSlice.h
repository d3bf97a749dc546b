#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that keeps its corners as they are, and stretches only its edges and its middle. In a box too
/// small for the corners, they shrink to fit.
class NineSlice : public Sprite {
public:
    using Sprite::Sprite;

    /// Autoreleased; null when `setImage` fails.
    static NineSlice* fromImage(const std::string& name, const Rect& capInsets = {});

    /// The middle that stretches, in pixels from the top left of the untrimmed picture. The zero rectangle
    /// stands for the middle third. It stays when the picture changes.
    const Rect& capInsets() const { return _capInsets; }
    void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    /// In the picture's own space.
    Rect middle() const;

    Rect _capInsets;
};

}  // namespace engine
