/*
 * Plays one particle effect as a scene node. An update ages the particles, drops those whose life
 * is over, has new ones born, and may then take the node out of its parent. Drawing works out each
 * particle's place, shape and colour from its age and the values drawn at its birth, so nothing is
 * added up from frame to frame. Birth places are kept in the world and brought back into the
 * node's space on drawing, so particles stay behind a moving node unless the effect follows its
 * emitter.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/io/Paths.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Less than this makes no difference to the eye, and dividing by it would lose precision.
constexpr float kLeastDrag = 0.01f;

/// Without a texture when there is no such picture.
TextureRegion findPicture(const std::string& name, const std::string& effectPath) {
    // A shared sprite frame of that name wins; otherwise the name is that of a file, sought in the
    // effect's own folder.
    if (const SpriteFrame* frame = SpriteFrameCache::shared().find(name)) return frame->region();
    return TextureRegion::whole(TextureCache::shared().load(folderOf(effectPath) + name));
}

Quad unitQuadOf(const TextureRegion& picture) {
    const Size whole = picture.originalSize;
    // Both sides are divided by the width, so the proportions stay: 64 by 32 becomes 1 by 0.5. The
    // lower bound of 1 keeps a picture without width from dividing by zero.
    const Size unit = whole * (1 / std::max(whole.width, 1.0f));
    return picture.stretch(Rect::from({}, whole), Rect::from(-unit.center(), unit), kWhite).value_or(Quad());
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEffect effect, const TextureRegion& picture)
    : _effect(std::move(effect)),
      _texture(picture.texture),
      _unitQuad(unitQuadOf(picture)),
      _random(Chance::shared().newStream()) {
    _particles.reserve(_effect.capacity());
    _quads.reserve(_effect.capacity());
}

ParticleSystem* ParticleSystem::fromFile(const std::string& path) {
    auto effect = ParticleEffect::fromFile(path);
    if (!effect) return nullptr;
    const TextureRegion picture = findPicture(effect->texture, path);
    return picture.texture ? makeAuto<ParticleSystem>(std::move(*effect), picture) : nullptr;
}

void ParticleSystem::reset() {
    _particles.clear();
    _emitting = _burstDue = true;
    _elapsed = 0;
    _lastOrigin.reset();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The node may have been elsewhere before. Without this, the first births would be strewn
    // along the way from its old place.
    _lastOrigin.reset();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Ageing comes before the births, because `emit` gives the new ones their full age at the end
    // of this frame.
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting) emit(seconds);
    // This must stay last, since the parent may hold the only reference to the node.
    if (_effect.removeWhenFinished && isFinished()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const Vec2 origin = toWorld({});
    // Without a last place, as after `onEnter` or `reset`, the way has no length and all births of
    // this frame happen at the present origin.
    const Vec2 lastOrigin = std::exchange(_lastOrigin, origin).value_or(origin);
    if (std::exchange(_burstDue, false)) {
        for (int i = 0; i < static_cast<int>(_effect.burst); ++i) addParticle(0, origin);
    }

    // Each birth has its own moment within the frame, and its own place on the node's way, so that a fast
    // trail has no clumps. Particles that a long frame has outlived are not born at all.
    const double frameStart = std::exchange(_elapsed, _elapsed + seconds);
    // With a longest life of 1, a frame that runs from 0 to 5 seconds starts its births at 4.
    const double from = std::max(frameStart, _elapsed - _effect.life.high);
    const double to = std::min<double>(_elapsed, _effect.duration);
    // Birth number n is due at n / rate. At a rate of 10, a frame from 0.25 to 0.5 seconds has
    // births 3 and 4, with ages of 0.2 and 0.1. Number 5 is left to the next frame, which starts
    // there, so none is lost or doubled. A rate of zero never enters the loop, and so never
    // divides by zero.
    for (double birth = std::ceil(from * _effect.rate); birth < to * _effect.rate; ++birth) {
        const auto age = static_cast<float>(std::max(0.0, _elapsed - birth / _effect.rate));
        addParticle(age, glm::mix(origin, lastOrigin, age / seconds));
    }
    _emitting = _effect.rate > 0 && _elapsed < _effect.duration;
}

void ParticleSystem::addParticle(float age, Vec2 origin) {
    const auto within = [this](ParticleEffect::Range range) { return _random.real(range.low, range.high); };
    const float life = within(_effect.life);
    // The life is drawn at random and can be shorter than the age that a late birth starts with. A
    // life of zero ends here too, which keeps `quadOf` from dividing by it.
    if (age >= life) return;

    const float direction = glm::radians(within(_effect.direction));
    const int color = _random.integer(0, static_cast<int>(_effect.colors.size()) - 1);
    _particles.push_back({.age = age,
                          .life = life,
                          .origin = origin,
                          .offset = _effect.area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
                          .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(_effect.speed),
                          .size = within(_effect.size),
                          .rotation = within(_effect.rotation),
                          .spin = within(_effect.spin),
                          .tumble = within(_effect.tumble),
                          .color = _effect.colors[static_cast<size_t>(color)]});
}

/// The exact way of a body under gravity, and a drag in proportion to its speed.
Vec2 ParticleSystem::flightOf(const Particle& particle) const {
    const float age = particle.age;
    const float drag = _effect.drag;
    if (drag < kLeastDrag) return particle.velocity * age + _effect.gravity * (age * age / 2);
    // The first term is the way that one unit of starting speed covers, and it levels off at 1 /
    // drag. With a drag of 2 and an age of 1 it is about 0.43, against 1 without drag. `expm1`
    // keeps its precision where the exponent is close to zero.
    const float coasted = -std::expm1(-drag * age) / drag;
    return particle.velocity * coasted + _effect.gravity * ((age - coasted) / drag);
}

Quad ParticleSystem::quadOf(const Particle& particle, Vec2 origin) const {
    const float lived = particle.age / particle.life;
    const float size = particle.size * _effect.sizeOverLife.at(lived);
    // A curve may leave the range from 0 to 1, and the cast to a byte would not hold such a value.
    const float opacity = std::clamp(_effect.opacityOverLife.at(lived), 0.0f, 1.0f);
    const Color color =
        particle.color.withAlpha(static_cast<uint8_t>(std::lround(opacity * 255))) * displayedColor();
    // Tumbling is shown by the cosine as a factor on the height: at 90 degrees the picture is a
    // line, at 180 it is upside down.
    const Transform placement = makeTransform(
        origin + particle.offset + flightOf(particle), particle.rotation + particle.spin * particle.age,
        {size, size * std::cos(glm::radians(particle.tumble * particle.age))});

    Quad quad = _unitQuad;
    for (Vertex& vertex : quad) {
        vertex.position = transformPoint(placement, vertex.position);
        vertex.color = color;
    }
    return quad;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld, bool /*moved*/) {
    if (_particles.empty() || displayedOpacity() == 0) return;
    // Not from `toWorld`, which in a render texture is another world than that of the births.
    const Transform worldToLocal = inverted(toWorldTransform());
    // A node scaled to nothing has no inverse, so the births cannot be placed in its space.
    if (!std::isfinite(transformPoint(worldToLocal, {}).x)) return;

    _quads.clear();
    for (const Particle& particle : _particles) {
        const Vec2 origin = _effect.followsEmitter ? Vec2() : transformPoint(worldToLocal, particle.origin);
        _quads.push_back(quadOf(particle, origin));
    }
    renderer.drawQuads(_texture, _quads, toWorld, _effect.additive ? Blend::Additive : Blend::Normal);
}

}  // namespace engine
