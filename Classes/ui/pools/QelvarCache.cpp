/*
 * Sends each request to the cache for its type, through one shared registry. The typed getters
 * cast without a check, so the type they pass must match what that cache creates. Requests for an
 * unknown type yield null or do nothing.
 */
#include "Classes/ui/pools/QelvarCache.h"

#include "Classes/ui/pools/ParticleCacheImpl.h"
#include "Classes/ui/pools/SpineAnimationCache.h"
#include "Classes/ui/pools/SpriteCache.h"
#include "engine/core/Singleton.h"

using namespace engine;

QelvarCache::QelvarCache() {
    // A new type needs an entry here, or its requests find no cache.
    _cacheEngineBuckets[Type::Particle] = std::make_unique<ParticleCacheImpl>();
    _cacheEngineBuckets[Type::SpineAnimation] = std::make_unique<SpineAnimationCache>();
    _cacheEngineBuckets[Type::Sprite] = std::make_unique<SpriteCache>();
}

QelvarCache& QelvarCache::shared() {
    if (!_qelvarCache) {
        _qelvarCache = &singleton<QelvarCache>();
        // The pointer must not outlive the registry; once it is null, the next call asks for the
        // singleton again.
        atEngineEnd([] { _qelvarCache = nullptr; });
    }
    return *_qelvarCache;
}

CacheBase* QelvarCache::bucket(Type type) {
    const auto& buckets = shared()._cacheEngineBuckets;
    // Indexing the map instead would add an empty entry for an unknown type.
    const auto entry = buckets.find(type);
    return entry == buckets.end() ? nullptr : entry->second.get();
}

ParticleSystem* QelvarCache::getParticle(const std::string& plistFile) {
    return static_cast<ParticleSystem*>(getCachedObject({plistFile}, Type::Particle));
}

Sprite* QelvarCache::getSprite(const std::string& name) {
    return static_cast<Sprite*>(getCachedObject({name}, Type::Sprite));
}

qelvar::SpineAnimation* QelvarCache::getSpineAnimation(const std::string& skeletonPath,
                                                       const std::string& atlasPath) {
    // The skeleton path alone names the pool; the atlas path is used only when a new animation is
    // made.
    return static_cast<qelvar::SpineAnimation*>(
        getCachedObject({skeletonPath, atlasPath}, Type::SpineAnimation));
}

Node* QelvarCache::getCachedObject(CacheBase::Keys keys, Type type) {
    CacheBase* pools = bucket(type);
    return pools ? pools->get(keys) : nullptr;
}

void QelvarCache::preloadParticle(const std::string& plistFile, int count) {
    preload({plistFile}, Type::Particle, count);
}

void QelvarCache::preloadSpineAnimation(const std::string& skeletonPath, int count) {
    preload({skeletonPath}, Type::SpineAnimation, count);
}

void QelvarCache::preload(CacheBase::Keys keys, Type type, int count) {
    if (CacheBase* pools = bucket(type)) pools->preload(keys, count);
}

void QelvarCache::setParticleResetCallback(CacheBase::ResetCallback callback) {
    // No null check is needed, as the constructor fills this entry and nothing removes it.
    bucket(Type::Particle)->setResetCallback(std::move(callback));
}

void QelvarCache::setSpineAnimationResetCallback(CacheBase::ResetCallback callback) {
    bucket(Type::SpineAnimation)->setResetCallback(std::move(callback));
}

void QelvarCache::setSpriteResetCallback(CacheBase::ResetCallback callback) {
    bucket(Type::Sprite)->setResetCallback(std::move(callback));
}

void QelvarCache::clearAll() {
    // Only the pools are emptied: the caches and their reset callbacks stay, so nodes can be asked
    // for again at once.
    for (const auto& [type, pools] : shared()._cacheEngineBuckets) pools->clear();
}
