#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

/// The renderer's way to GL: gathers quads for as long as one draw call can take them. A quad may join an
/// earlier draw call of its state when it overlaps nothing that is drawn between, which leaves every pixel
/// as it would be in the order given; so interleaved textures, such as an atlas and labels side by side,
/// still share draw calls.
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
    /// That of the quads that follow.
    void setState(const State& state) { _state = state; }

    /// In world space, with premultiplied colours; `box` is around it.
    void add(const Quad& quad, const Rect& box);

    /// Draws all that waits.
    void flush();
    /// Draws what waits if it shows this texture, which is about to change or go.
    void flushIfUsing(const Texture* texture);

    /// Fills the whole target, and empties its stencil buffer.
    void clear(Color color);
    void clearStencilBit(uint8_t bit, const Rect& pixels);

    FrameStats stats() const { return _stats; }
    void setStats(FrameStats stats) { _stats = stats; }

private:
    /// The quads of one draw call, in order.
    struct Run {
        State state;
        std::vector<Quad> quads;
        /// In world space, around each quad.
        std::vector<Rect> boxes;
        bool hasTranslucentVertex = false;
    };

    /// The run that a quad with this box can join, if any: the last of its state, when nothing that lies
    /// between overlaps the box.
    Run* runToJoin(const Rect& box);
    void applyState(const Run& run);
    void submit();

    /// By whether they are textured and test alpha; each is compiled when it is first needed.
    std::optional<Shader> _shaders[2][2];
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;

    Transform _projection{1};
    /// A pixel of the target, in world units: boxes that come closer than this count as overlapping.
    float _pixel = 1;
    bool _rasterises = false;
    State _state;
    /// In drawing order. Those that are left empty by a flush keep their memory.
    std::vector<Run> _runs;
    size_t _runCount = 0;
    size_t _quadCount = 0;
    FrameStats _stats;
};

}  // namespace engine
