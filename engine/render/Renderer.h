#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "engine/core/Service.h"

namespace engine {

class Image;
class Texture;
class View;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// An upright quad that shows `uv` (texture coordinates, whose origin is the top left) in `area`.
Quad makeQuad(const Rect& area, const Rect& uv, Color color);

enum class Blend { Normal, Additive };

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
};

/// Draws what the nodes hand it, in that order. Runs that share a texture become one draw call.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Without `rasterise`, everything is batched and counted but nothing reaches the screen.
    void beginFrame(const View& view, bool rasterise);
    void endFrame();

    /// Of the last frame that ended.
    FrameStats stats() const;
    /// The last frame's pixels.
    RefPtr<Image> readFrame();

    /// Positions are in the node's space. A null texture draws plain colour. Quads that lie outside the
    /// visible area or the clip rectangle are dropped.
    void drawQuads(Texture* texture, std::span<const Quad> quads, const Transform& toWorld,
                   Blend blend = Blend::Normal);
    void drawQuad(Texture* texture, const Quad& quad, const Transform& toWorld, Blend blend = Blend::Normal) {
        drawQuads(texture, {&quad, 1}, toWorld, blend);
    }

    /// Until the matching pop, nothing is drawn outside this world rectangle. Clips nest.
    void pushClipRect(const Rect& area);
    void popClipRect();

    /// The world rectangle that drawing can reach now, clip rectangles included.
    Rect visibleArea() const;
    bool isVisible(const Rect& localBox, const Transform& toWorld) const;

    /// Pixels of the current target to one world unit.
    float pixelScale() const;
};

}  // namespace engine
