#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One variant of the renderer's GL program. Each does no more for a pixel than it must.
class Shader {
public:
    enum Attribute : unsigned { kPosition, kUv, kColor };

    Shader(bool textured, bool testsAlpha);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// `projection` takes world points to the square from -1 to 1.
    void use(const Transform& projection, float alphaThreshold) const;

private:
    unsigned _program;
    int _projectionLocation = -1;
    int _thresholdLocation = -1;
};

}  // namespace engine
