#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

/// The renderer's way to GL: gathers quads for as long as one draw call can take them.
class QuadBatch {
public:
    /// What all quads of one draw call share.
    struct State {
        const Texture* texture = nullptr;
        /// In whole pixels of the target.
        Rect scissor;
        StencilState stencil;

        bool operator==(const State&) const = default;
    };

    QuadBatch();
    ~QuadBatch();

    /// Describes the framebuffer that is bound. Without `rasterise`, draw calls are only counted.
    void setTarget(Size pixelSize, const Transform& worldToPixels, bool rasterise);
    void setState(const State& state);

    /// In world space, with premultiplied colours.
    void add(const Quad& quad);

    void flush();
    /// Draws what waits if it shows this texture, which is about to change or go.
    void flushIfUsing(const Texture* texture);

    /// Fills the whole target, and empties its stencil buffer.
    void clear(Color color);
    void clearStencilBit(uint8_t bit, const Rect& pixels);

    FrameStats stats() const { return _stats; }
    void setStats(FrameStats stats) { _stats = stats; }

private:
    void applyState();
    void submit();

    /// By whether they are textured and test alpha; each is compiled when it is first needed.
    std::optional<Shader> _shaders[2][2];
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;

    Transform _projection{1};
    bool _rasterises = false;
    State _state;
    std::vector<Quad> _quads;
    bool _hasTranslucentVertex = false;
    FrameStats _stats;
};

}  // namespace engine
