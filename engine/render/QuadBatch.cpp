/*
 * Gathers quads into runs, one draw call each, and sends them to GL on a flush. A flush comes from
 * the caller, from a full index range, from a change to a texture in use or before a stencil bit
 * is cleared. The constructor binds both buffers and sets the vertex layout and the blending once;
 * later draws rely on them without binding again, so other code must leave them as they are.
 */
#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// As many as 16-bit indices reach, short of the last index, which some drivers reserve.
constexpr size_t kMaxQuads = 0xFFFF / 4;
constexpr size_t kIndicesPerQuad = 6;
/// How far back a quad looks for a draw call to join: past so many draw calls and so many quads of theirs.
/// Enough for a row of tiles that each have a picture and a label, and far less work than a draw call.
constexpr size_t kRunsToLookBack = 8;
constexpr size_t kQuadsToPass = 64;

// Each quad becomes the triangles 0 1 2 and 0 2 3, so its corners must go round the shape in
// order. The pattern is the same for every quad, so one static buffer serves all flushes. The
// highest index is 16383 * 4 - 1 = 65531.
std::vector<GLushort> makeIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * kIndicesPerQuad);
    for (size_t first = 0; first < kMaxQuads * 4; first += 4) {
        for (size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    return indices;
}

void describeAttribute(Shader::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised: colour bytes from 0 to 255 reach the shader as 0 to
    // 1. The offset counts from the start of the array buffer that is bound during this call.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setScissor(const Rect& pixels) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
              static_cast<GLsizei>(pixels.height));
}

void setColorWrites(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

/// Whether they overlap, or come nearer than `margin`.
bool comeClose(const Rect& a, const Rect& b, float margin) {
    // With a margin above zero, boxes that merely share an edge count as close too.
    return a.x < b.maxX() + margin && b.x < a.maxX() + margin && a.y < b.maxY() + margin &&
           b.y < a.maxY() + margin;
}

}  // namespace

QuadBatch::QuadBatch() {
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const std::vector<GLushort> indices = makeIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeAttribute(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Shader::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    // Premultiplied blending also keeps an opaque target opaque.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Where the test passes, the reference value is stored, but only in the bits that
    // `glStencilMask` lets through. Ordinary quads have a mask of 0 and so change nothing.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

// Quads that still wait would be drawn with the new projection, so they must be flushed before
// this call.
void QuadBatch::setTarget(Size pixelSize, const Transform& worldToPixels, bool rasterise) {
    // Pixels from 0 to the target's size become -1 to 1: in a width of 800, pixel 400 lands on 0.
    _projection = makeTransform({-1, -1}, 0, 2.0f / pixelSize.toVec2()) * worldToPixels;
    _pixel = 1 / std::abs(worldToPixels[0][0]);
    _rasterises = rasterise;
    if (!rasterise) return;
    glViewport(0, 0, static_cast<GLsizei>(pixelSize.width), static_cast<GLsizei>(pixelSize.height));
}

void QuadBatch::add(const Quad& quad, const Rect& box) {
    // This comes before a run is chosen, because a flush empties the runs and starts their count
    // again.
    if (_quadCount == kMaxQuads) flush();
    Run* run = runToJoin(box);
    if (!run) {
        // Growing the vector may move the runs, so the pointer is taken only afterwards. A reused
        // run still has its old state, which is replaced below.
        if (_runCount == _runs.size()) _runs.emplace_back();
        run = &_runs[_runCount++];
        run->state = _state;
    }
    run->quads.push_back(quad);
    run->boxes.push_back(box);
    // One such vertex makes the whole run blend. Additive quads arrive with an alpha of 0, so they
    // count as well.
    for (const Vertex& vertex : quad) run->hasTranslucentVertex |= vertex.color.a != 255;
    ++_quadCount;
}

// Goes back from the newest run. Joining an older run means being drawn before all the runs after
// it, so each of those is checked for quads near the box.
QuadBatch::Run* QuadBatch::runToJoin(const Rect& box) {
    size_t passed = 0;
    for (size_t index = _runCount; index > 0 && _runCount - index < kRunsToLookBack; --index) {
        Run& run = _runs[index - 1];
        if (run.state == _state) return &run;
        passed += run.boxes.size();
        // With 40 quads in the newest run and 30 in the one before, the count reaches 70 and the
        // search gives up. That may cost a draw call, but the order stays right.
        if (passed > kQuadsToPass) return nullptr;
        for (const Rect& other : run.boxes)
            if (comeClose(box, other, _pixel)) return nullptr;
    }
    return nullptr;
}

void QuadBatch::flush() {
    if (_quadCount == 0) return;
    _stats.drawCalls += static_cast<int>(_runCount);
    _stats.quads += static_cast<int>(_quadCount);
    if (_rasterises) submit();
    for (size_t index = 0; index < _runCount; ++index) {
        Run& run = _runs[index];
        run.quads.clear();
        run.boxes.clear();
        // `add` only ever sets this flag, so a reused run would go on blending without the reset.
        run.hasTranslucentVertex = false;
    }
    _runCount = 0;
    _quadCount = 0;
}

// One hit flushes every run, since the runs must reach the target in their order.
void QuadBatch::flushIfUsing(const Texture* texture) {
    for (size_t index = 0; index < _runCount; ++index)
        if (_runs[index].state.texture == texture) return flush();
}

void QuadBatch::clear(Color color) {
    if (!_rasterises) return;
    // Scissor, colour mask and stencil mask all limit `glClear`, and an earlier draw may have left
    // them narrowed.
    glDisable(GL_SCISSOR_TEST);
    setColorWrites(true);
    glStencilMask(0xFF);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void QuadBatch::clearStencilBit(uint8_t bit, const Rect& pixels) {
    // Waiting quads may still test this bit, so they are drawn before it goes. The stencil mask
    // below spares the bits of the other masks.
    flush();
    if (!_rasterises) return;
    setScissor(pixels);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void QuadBatch::applyState(const Run& run) {
    const auto& [texture, scissor, stencil] = run.state;
    const bool drawsMask = stencil.writtenBit != 0;

    std::optional<Shader>& shader = _shaders[texture != nullptr][drawsMask];
    if (!shader) shader.emplace(texture != nullptr, drawsMask);
    shader->use(_projection, stencil.alphaThreshold);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->glName());

    setScissor(scissor);
    setColorWrites(!drawsMask);
    setEnabled(GL_BLEND, !drawsMask && (run.hasTranslucentVertex || (texture && !texture->isOpaque())));
    setEnabled(GL_STENCIL_TEST, drawsMask || stencil.testedBits != 0);
    // The comparison looks only at the tested bits, while the value stored is the whole reference.
    // For a mask inside another, tested 1, expected 1 and written 2 give a reference of 3: it
    // passes where bit 1 is set, and bit 2 is then stored.
    glStencilFunc(GL_EQUAL, stencil.expectedBits | stencil.writtenBit, stencil.testedBits);
    glStencilMask(stencil.writtenBit);
}

/// One upload for all the runs, and a draw call for each from its own part of it.
void QuadBatch::submit() {
    // Null data asks for fresh storage, so the driver need not wait for earlier draws that still
    // read the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadCount * sizeof(Quad)), nullptr,
                 GL_STREAM_DRAW);
    size_t first = 0;
    for (size_t index = 0; index < _runCount; ++index) {
        const Run& run = _runs[index];
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Quad)),
                        static_cast<GLsizeiptr>(std::span(run.quads).size_bytes()), run.quads.data());
        first += run.quads.size();
    }
    first = 0;
    for (size_t index = 0; index < _runCount; ++index) {
        const Run& run = _runs[index];
        applyState(run);
        // The offset into the indices selects the run's quads: a run that begins at quad 10 starts
        // at byte 10 * 6 * 2 = 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads.size() * kIndicesPerQuad),
                       GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(first * kIndicesPerQuad * sizeof(GLushort)));
        first += run.quads.size();
    }
}

}  // namespace engine
