#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// What a particle file says. docs/formats/particles.md describes each field under the same name.
struct ParticleEffect {
    struct Range {
        float low = 0;
        float high = 0;
    };

    struct Curve {
        /// `age` is a share of the particle's life.
        float at(float age) const;

        /// Never empty.
        std::vector<float> values{1};
    };

    /// Nothing, with one log line, for a file that is missing or wrong.
    static std::optional<ParticleEffect> fromFile(const std::string& path);

    /// How many particles can live at a time.
    size_t capacity() const;

    std::string texture;
    bool additive = false;

    float burst = 0;
    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();
    bool followsEmitter = false;
    bool removeWhenFinished = true;

    Range life{1, 1};
    Vec2 area;
    Range direction{0, 360};
    Range speed;
    Vec2 gravity;
    float drag = 0;

    Range size{16, 16};
    Range rotation;
    Range spin;
    Range tumble;
    /// Never empty.
    std::vector<Color> colors{kWhite};
    Curve sizeOverLife;
    Curve opacityOverLife;
};

}  // namespace engine
