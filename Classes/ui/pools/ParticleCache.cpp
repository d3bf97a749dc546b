/*
 * Hands out particle effects from one shared instance; the cast relies on its pools making nothing
 * else.
 */
#include "Classes/ui/pools/ParticleCache.h"

#include "engine/core/Singleton.h"

using namespace engine;

ParticleCache& ParticleCache::shared() {
    return singleton<ParticleCache>();
}

ParticleSystem* ParticleCache::getParticle(const std::string& plistFile) {
    return static_cast<ParticleSystem*>(_pools.get({plistFile}));
}
