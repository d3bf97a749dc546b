#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays a particle effect (docs/formats/particles.md) from its origin. It has no size, starts when it
/// first runs, and waits while it is not active.
class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleEffect effect, const TextureRegion& picture);

    /// Autoreleased; null, with one log line, when the file or its picture cannot be used.
    static ParticleSystem* fromFile(const std::string& path);

    /// Ends the emission. The particles that there are live on.
    void stop() { _emitting = false; }
    /// Drops all particles and starts the effect again, as for a node that comes out of a pool.
    void reset();

    /// Whether no particle lives and none is to come.
    bool isFinished() const { return !_emitting && _particles.empty(); }
    size_t particleCount() const { return _particles.size(); }

    /// Overrules the file.
    void setRemoveWhenFinished(bool remove) { _effect.removeWhenFinished = remove; }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    /// Only its age changes: the rest follows from that, so the frame rate has no say in how an effect looks.
    struct Particle {
        float age;
        float life;
        /// Where in the world the node was at the birth.
        Vec2 origin;
        Vec2 offset;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float tumble;
        Color color;
    };

    void emit(float seconds);
    void addParticle(float age, Vec2 origin);
    Vec2 flightOf(const Particle& particle) const;
    Quad quadOf(const Particle& particle, Vec2 origin) const;

    ParticleEffect _effect;
    RefPtr<Texture> _texture;
    /// One unit wide, about the origin.
    Quad _unitQuad;
    Random _random;

    /// The oldest first.
    std::vector<Particle> _particles;
    std::vector<Quad> _quads;

    bool _emitting = true;
    bool _burstDue = true;
    double _elapsed = 0;
    /// In the world, at the last update.
    std::optional<Vec2> _lastOrigin;
};

}  // namespace engine
