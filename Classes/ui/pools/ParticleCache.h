#pragma once

#include "Classes/ui/pools/ParticleCacheImpl.h"
#include "engine/particles/ParticleSystem.h"

/// Pools of particle effects that are apart from those of `QelvarCache`.
class ParticleCache {
public:
    static ParticleCache& shared();

    /// Null when the file cannot be used.
    engine::ParticleSystem* getParticle(const std::string& plistFile);
    void preload(const std::string& plistFile, int count) { _pools.preload({plistFile}, count); }

private:
    ParticleCacheImpl _pools;
};
