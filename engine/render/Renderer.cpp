/*
 * Moves the nodes' quads into world space, drops those that cannot be seen, premultiplies their
 * colours and hands the rest to the batch. A Pass describes the current target, and the last entry
 * of its clip stack governs what is drawn. A mask goes through three steps: quads first write a
 * stencil bit, later quads test it, and the end clears it. Clips and masks must close in the
 * reverse order of opening, leaving one clip when the frame ends. Drawing into a texture sets the
 * outer Pass aside and brings it back afterwards.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

constexpr size_t kStencilBits = 8;

Rect rectBetween(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 topRight(const Rect& rect) {
    return {rect.maxX(), rect.maxY()};
}

/// Whether the two share some area. Never when one is empty or holds a NaN.
bool overlap(const Rect& a, const Rect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.maxX() && b.x < a.maxX() &&
           a.y < b.maxY() && b.y < a.maxY();
}

Rect boxAround(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return rectBetween(glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
                       glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position)));
}

bool isTransparent(const Quad& quad) {
    return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a == 0; });
}

/// A premultiplied colour without alpha hides nothing behind it, so adding needs no draw call of its own.
Color premultiplied(Color color, Blend blend) {
    // Alpha has to be multiplied in before additive blending drops it, or a faded quad would add
    // its full colour. A red of 200 at alpha 128 becomes about 100.
    if (color.a != 255) color = color * Color{color.a, color.a, color.a, 255};
    return blend == Blend::Additive ? color.withAlpha(0) : color;
}

uint8_t maskBit(size_t number) {
    return static_cast<uint8_t>(1u << number);
}

}  // namespace

// Positions count up from the bottom and texture coordinates down from the top, so the lower
// corners take `uv.maxY()`.
Quad makeQuad(const Rect& area, const Rect& uv, Color color) {
    return {{{{area.x, area.y}, {uv.x, uv.maxY()}, color},
             {{area.maxX(), area.y}, {uv.maxX(), uv.maxY()}, color},
             {{area.maxX(), area.maxY()}, {uv.maxX(), uv.y}, color},
             {{area.x, area.maxY()}, {uv.x, uv.y}, color}}};
}

Renderer::Renderer() : _batch(std::make_shared<QuadBatch>()) {}

Renderer::~Renderer() = default;

// ---- Frames and targets

void Renderer::beginFrame(const View& view, bool rasterise) {
    beginPass(view.frameSize(), makeTransform(view.viewport().origin(), 0, Vec2(view.scale())),
              Rect::from({}, view.designSize()), rasterise);
    _batch->setStats({});
    // This needs the target set above, which also tells the batch whether to clear at all.
    _batch->clear(kBlack);
}

void Renderer::endFrame() {
    assert(_pass.clips.size() == 1 && "a clip or mask was left open");
    // Draw calls are counted as they are flushed, so the stats are read after this.
    _batch->flush();
    _lastStats = _batch->stats();
}

FrameStats Renderer::stats() const {
    return _lastStats;
}

RefPtr<Image> Renderer::readFrame() {
    const int width = static_cast<int>(_pass.pixelSize.width);
    const int height = static_cast<int>(_pass.pixelSize.height);
    const size_t stride = static_cast<size_t>(width) * 4;
    Bytes pixels(stride * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL returns the bottom row first, so rows are swapped from the outside in. Of five rows, 0
    // trades with 4 and 1 with 3, and the middle one stays.
    const auto row = [&](int index) { return pixels.data() + index * stride; };
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
    return makeRef<Image>(width, height, std::move(pixels));
}

bool Renderer::drawIntoTexture(Node& node, Texture& texture) {
    // What waits belongs to the outer target, so it is drawn while that one is still bound.
    _batch->flush();
    const Framebuffer framebuffer(texture);
    if (!framebuffer.isUsable()) {
        logError("Cannot draw into a texture of %dx%d pixels", texture.width(), texture.height());
        return false;
    }
    // The fresh Pass keeps the outer clips and open masks from cutting into the node's picture.
    Pass outer = std::exchange(_pass, {});
    // Upside down, because a texture's first row is its top one.
    const Size size = texture.size();
    beginPass(size, makeTransform({0, size.height}, 0, {1, -1}), Rect::from({}, size), true);
    _batch->clear(kTransparent);
    node.visitElsewhere(*this, Transform(1));
    _batch->flush();

    _pass = std::move(outer);
    // The batch holds one projection and GL one viewport, and both still describe the texture.
    _batch->setTarget(_pass.pixelSize, _pass.worldToPixels, _pass.rasterises);
    return true;
}

void Renderer::beginPass(Size pixelSize, const Transform& worldToPixels, const Rect& area, bool rasterise) {
    _pass.pixelSize = pixelSize;
    _pass.worldToPixels = worldToPixels;
    _pass.rasterises = rasterise;
    // The base clip, whose stencil state neither tests nor writes a bit.
    _pass.clips.assign(1, {area});
    _batch->setTarget(pixelSize, worldToPixels, rasterise);
}

float Renderer::pixelScale() const {
    return _pass.worldToPixels[0][0];
}

Vec2 Renderer::nearestPixelCorner(Vec2 point) const {
    // At two pixels to a unit, with both origins together, 1.3 lies at pixel 2.6, goes to 3 and
    // comes back as 1.5. A pixel position of 2.5 goes down to 2.
    const Vec2 pixel = transformPoint(_pass.worldToPixels, point);
    // Not quite one half: centred things often lie just there, and rounding errors would make them tremble.
    return transformPoint(inverted(_pass.worldToPixels), glm::floor(pixel + 0.49f));
}

Rect Renderer::toPixels(const Rect& area) const {
    const auto nearestPixel = [this](Vec2 point) {
        const Vec2 pixel = transformPoint(_pass.worldToPixels, point);
        // Clamping keeps far-off corners within the target. Two areas that share an edge round it
        // to the same pixel, so they leave no gap between them.
        return glm::floor(glm::clamp(pixel, Vec2(0), _pass.pixelSize.toVec2()) + 0.5f);
    };
    const Vec2 a = nearestPixel(area.origin());
    const Vec2 b = nearestPixel(topRight(area));
    // The transform for a texture is upside down and swaps low and high, so they are sorted again.
    return rectBetween(glm::min(a, b), glm::max(a, b));
}

// ---- Quads

void Renderer::drawQuads(Texture* texture, std::span<const Quad> quads, const Transform& toWorld,
                         Blend blend) {
    const Clip& clip = _pass.clips.back();
    bool isFirst = true;
    for (Quad quad : quads) {
        // This test must come before `premultiplied`, which gives additive colours an alpha of 0
        // and would have them all dropped.
        if (isTransparent(quad)) continue;
        for (Vertex& vertex : quad) vertex.position = transformPoint(toWorld, vertex.position);
        const Rect box = boxAround(quad);
        if (!overlap(box, clip.area)) continue;

        // The state is set once, at the first quad that survives; all quads of the call share it.
        if (std::exchange(isFirst, false)) _batch->setState({texture, toPixels(clip.area), clip.stencil});
        if (clip.stencil.writtenBit) growMask(clip.area.intersection(box));
        for (Vertex& vertex : quad) vertex.color = premultiplied(vertex.color, blend);
        _batch->add(quad, box);
    }
}

// ---- Clipping

void Renderer::pushClipRect(const Rect& area) {
    // The copy carries the stencil state along, so a clip inside a mask still obeys that mask.
    Clip clip = _pass.clips.back();
    clip.area = clip.area.intersection(area);
    _pass.clips.push_back(clip);
}

void Renderer::popClipRect() {
    assert(_pass.clips.size() > 1);
    _pass.clips.pop_back();
}

Rect Renderer::visibleArea() const {
    return _pass.clips.back().area;
}

bool Renderer::isVisible(const Rect& localBox, const Transform& toWorld) const {
    return overlap(transformRect(toWorld, localBox), visibleArea());
}

bool Renderer::beginMask(float alphaThreshold) {
    if (_pass.maskBoxes.size() == kStencilBits) {
        if (!std::exchange(_reportedMaskLimit, true)) logError("Masks nest only %zu deep", kStencilBits);
        return false;
    }
    // The copied bits keep testing the outer masks, so the new shape is written only inside them.
    Clip clip = _pass.clips.back();
    // The number of open masks is also the number of the next free bit: the third mask gets number
    // 2, value 4.
    clip.stencil.writtenBit = maskBit(_pass.maskBoxes.size());
    clip.stencil.alphaThreshold = alphaThreshold;
    _pass.clips.push_back(clip);
    _pass.maskBoxes.emplace_back();
    return true;
}

void Renderer::growMask(const Rect& box) {
    // A pixel wider, so that no rounding leaves some of the shape outside.
    const Vec2 margin(1 / pixelScale());
    Vec2 low = box.origin() - margin;
    Vec2 high = topRight(box) + margin;
    // Found by the written bit, not taken from the end of the list: an inner mask can be applied
    // while an outer shape is still being drawn, and its content then belongs to the outer box.
    std::optional<Rect>& maskBox = _pass.maskBoxes[std::countr_zero(_pass.clips.back().stencil.writtenBit)];
    if (maskBox) {
        low = glm::min(low, maskBox->origin());
        high = glm::max(high, topRight(*maskBox));
    }
    maskBox = rectBetween(low, high);
}

void Renderer::applyMask(bool inverted) {
    // Read before the pop, which takes away the clip that holds it and uncovers the one from
    // before `beginMask`.
    const uint8_t bit = _pass.clips.back().stencil.writtenBit;
    const std::optional<Rect>& box = _pass.maskBoxes.back();
    popClipRect();
    // Narrowing to the shape's box spares the pixels, and the quads, that the stencil would refuse.
    pushClipRect(inverted ? visibleArea() : box.value_or(Rect()));
    // Nothing was drawn as the shape, so no stencil test is needed: the normal mask already has an
    // empty clip, and the inverted one hides nothing.
    if (!box) return;
    StencilState& stencil = _pass.clips.back().stencil;
    stencil.testedBits |= bit;
    // An inverted mask leaves the expected bit at 0, so pixels outside the shape pass. Inside a
    // normal mask with bit 1, an inverted one with bit 2 gives tested 3 and expected 1.
    if (!inverted) stencil.expectedBits |= bit;
}

void Renderer::endMask() {
    // Takes off the clip that `beginMask` pushed, or the one that `applyMask` put in its place.
    popClipRect();
    const std::optional<Rect> box = _pass.maskBoxes.back();
    _pass.maskBoxes.pop_back();
    // After the pop, the size is the closed mask's bit number again. The bit is cleared because
    // the next mask at this depth will use it; a mask without a shape has set nothing.
    if (box) _batch->clearStencilBit(maskBit(_pass.maskBoxes.size()), toPixels(*box));
}

}  // namespace engine
