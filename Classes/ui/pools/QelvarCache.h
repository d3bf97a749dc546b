#pragma once

#include <map>
#include <memory>

#include "Classes/ui/pools/CacheBase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/skeleton/SpineAnimation.h"

/// The game's pools of short-lived decorations; `CacheBase` tells how a node is taken and given back.
class QelvarCache {
public:
    enum class Type { Particle = 0, SpineAnimation = 1, Sprite = 2 };

    QelvarCache();

    static QelvarCache& shared();

    // Null when the file cannot be used.
    static engine::ParticleSystem* getParticle(const std::string& plistFile);
    static engine::Sprite* getSprite(const std::string& name);
    /// Never null. It still has the tracks and the callback of its last user.
    static qelvar::SpineAnimation* getSpineAnimation(const std::string& skeletonPath,
                                                     const std::string& atlasPath = {});
    static engine::Node* getCachedObject(CacheBase::Keys keys, Type type);

    static void preloadParticle(const std::string& plistFile, int count);
    static void preloadSpineAnimation(const std::string& skeletonPath, int count);
    static void preload(CacheBase::Keys keys, Type type, int count);
    static void preloadCachedObject(CacheBase::Keys keys, Type type, int count) {
        preload(keys, type, count);
    }

    static void setParticleResetCallback(CacheBase::ResetCallback callback);
    static void setSpineAnimationResetCallback(CacheBase::ResetCallback callback);
    static void setSpriteResetCallback(CacheBase::ResetCallback callback);

    static void clearAll();
    static void clearAllCachedObjects() { clearAll(); }

private:
    /// Null for a number that is no type.
    static CacheBase* bucket(Type type);

    std::map<Type, std::unique_ptr<CacheBase>> _cacheEngineBuckets;

    /// The registry, made on first use; it goes with the engine, as the nodes in its pools do.
    static inline QelvarCache* _qelvarCache = nullptr;
};
