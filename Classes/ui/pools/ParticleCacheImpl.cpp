/*
 * Makes particle effects from their file and restarts them after the reset callback has run.
 */
#include "Classes/ui/pools/ParticleCacheImpl.h"

#include "engine/particles/ParticleSystem.h"

using namespace engine;

Node* ParticleCacheImpl::create(Keys keys) {
    return ParticleSystem::fromFile(*keys.begin());
}

void ParticleCacheImpl::resetNodeStates(Node* node) {
    CacheBase::resetNodeStates(node);
    static_cast<ParticleSystem*>(node)->reset();
}
