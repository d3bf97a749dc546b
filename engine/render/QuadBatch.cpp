#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// As many as 16-bit indices reach, short of the last index, which some drivers reserve.
constexpr size_t kMaxQuads = 0xFFFF / 4;
constexpr size_t kIndicesPerQuad = 6;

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
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void QuadBatch::setTarget(Size pixelSize, const Transform& worldToPixels, bool rasterise) {
    _projection = makeTransform({-1, -1}, 0, 2.0f / pixelSize.toVec2()) * worldToPixels;
    _rasterises = rasterise;
    if (!rasterise) return;
    glViewport(0, 0, static_cast<GLsizei>(pixelSize.width), static_cast<GLsizei>(pixelSize.height));
}

void QuadBatch::setState(const State& state) {
    if (state == _state) return;
    flush();
    _state = state;
}

void QuadBatch::add(const Quad& quad) {
    if (_quads.size() == kMaxQuads) flush();
    _quads.push_back(quad);
    for (const Vertex& vertex : quad) _hasTranslucentVertex |= vertex.color.a != 255;
}

void QuadBatch::flush() {
    if (_quads.empty()) return;
    ++_stats.drawCalls;
    _stats.quads += static_cast<int>(_quads.size());
    if (_rasterises) {
        applyState();
        submit();
    }
    _quads.clear();
    _hasTranslucentVertex = false;
}

void QuadBatch::flushIfUsing(const Texture* texture) {
    if (_state.texture == texture) flush();
}

void QuadBatch::clear(Color color) {
    if (!_rasterises) return;
    glDisable(GL_SCISSOR_TEST);
    setColorWrites(true);
    glStencilMask(0xFF);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void QuadBatch::clearStencilBit(uint8_t bit, const Rect& pixels) {
    flush();
    if (!_rasterises) return;
    setScissor(pixels);
    glStencilMask(bit);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void QuadBatch::applyState() {
    const auto& [texture, scissor, stencil] = _state;
    const bool drawsMask = stencil.writtenBit != 0;

    std::optional<Shader>& shader = _shaders[texture != nullptr][drawsMask];
    if (!shader) shader.emplace(texture != nullptr, drawsMask);
    shader->use(_projection, stencil.alphaThreshold);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->glName());

    setScissor(scissor);
    setColorWrites(!drawsMask);
    setEnabled(GL_BLEND, !drawsMask && (_hasTranslucentVertex || (texture && !texture->isOpaque())));
    setEnabled(GL_STENCIL_TEST, drawsMask || stencil.testedBits != 0);
    glStencilFunc(GL_EQUAL, stencil.expectedBits | stencil.writtenBit, stencil.testedBits);
    glStencilMask(stencil.writtenBit);
}

void QuadBatch::submit() {
    glBufferData(GL_ARRAY_BUFFER, std::span(_quads).size_bytes(), _quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_quads.size() * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                   nullptr);
}

}  // namespace engine
