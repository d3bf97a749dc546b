#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "engine/core/Service.h"

namespace engine {

class Image;
class Node;
class QuadBatch;
class Texture;
class View;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Bottom left, bottom right, top right, top left. Any convex shape will do; a triangle repeats a corner.
using Quad = std::array<Vertex, 4>;

/// An upright quad that shows `uv` (texture coordinates, whose origin is the top left) in `area`.
Quad makeQuad(const Rect& area, const Rect& uv, Color color);

enum class Blend { Normal, Additive };

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
};

/// How drawing uses the stencil buffer, in which each open mask has one bit.
struct StencilState {
    /// A pixel is drawn only where its `testedBits` equal those of `expectedBits`.
    uint8_t testedBits = 0;
    uint8_t expectedBits = 0;
    /// When not zero, pixels whose alpha is above the threshold set this bit and get no colour.
    uint8_t writtenBit = 0;
    float alphaThreshold = 0;

    bool operator==(const StencilState&) const = default;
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

    /// Opens a mask: what is drawn from here to `applyMask` gives its shape, where its alpha is above the
    /// threshold. Masks nest eight deep; beyond that nothing is opened, and the result is false.
    [[nodiscard]] bool beginMask(float alphaThreshold);
    /// From here to `endMask`, nothing is drawn outside the shape or, when inverted, inside it.
    void applyMask(bool inverted);
    void endMask();

    /// Replaces the texture's pixels, now, with the node as it would look in a parent of the texture's
    /// size. It may be called inside a frame or outside. False, with one log line, when that fails.
    bool drawIntoTexture(Node& node, Texture& texture);

    /// The world rectangle that drawing can reach now, clip rectangles included.
    Rect visibleArea() const;
    bool isVisible(const Rect& localBox, const Transform& toWorld) const;

    /// Pixels of the current target to one world unit.
    float pixelScale() const;
    /// The world point nearest to this one at which pixels of the current target meet.
    Vec2 nearestPixelCorner(Vec2 point) const;

private:
    friend class Texture;

    struct Clip {
        Rect area;
        StencilState stencil;
    };

    /// Drawing into one target, the frame or a texture.
    struct Pass {
        Size pixelSize;
        Transform worldToPixels{1};
        bool rasterises = false;
        /// The innermost is the last; the first is the whole target.
        std::vector<Clip> clips{Clip()};
        /// For each open mask, by its bit's number, the world box around its shape.
        std::vector<std::optional<Rect>> maskBoxes;
    };

    void beginPass(Size pixelSize, const Transform& worldToPixels, const Rect& area, bool rasterise);
    void growMask(const Rect& box);
    /// The pixels of the target that a world rectangle covers.
    Rect toPixels(const Rect& area) const;

    /// Textures watch it, to know whether the context that they were made in is still there.
    std::shared_ptr<QuadBatch> _batch;
    Pass _pass;
    FrameStats _lastStats;
    bool _reportedMaskLimit = false;
};

}  // namespace engine
