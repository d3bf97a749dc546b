/*
 * Intersects rectangles and builds, applies and inverts transforms, whose first two columns are
 * the images of the axes and whose third is the translation.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Spans 0 to 2 and 5 to 6 give 2 - 5 = -3, which is raised to 0.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect transformRect(const Transform& transform, const Rect& rect) {
    // Summing absolute columns covers every corner: 4 by 2 turned by 90 degrees gives 2 by 4.
    const Vec2 extent =
        glm::abs(Vec2(transform[0]) * rect.width) + glm::abs(Vec2(transform[1]) * rect.height);
    return Rect::from(transformPoint(transform, rect.center()) - extent / 2.0f, {extent.x, extent.y});
}

Transform makeTransform(Vec2 translation, float degrees, Vec2 scale) {
    const float sine = degrees == 0 ? 0 : glm::sin(glm::radians(degrees));
    const float cosine = degrees == 0 ? 1 : glm::cos(glm::radians(degrees));
    // With y up, 90 degrees takes (1, 0) to (0, -1), which is clockwise.
    return {glm::vec3(cosine, -sine, 0) * scale.x, glm::vec3(sine, cosine, 0) * scale.y,
            glm::vec3(translation, 1)};
}

Transform inverted(const Transform& transform) {
    return glm::inverse(transform);
}

}  // namespace engine
