#pragma once

#include "Classes/ui/pools/CacheBase.h"

/// Pools of particle effects, asked for by {file}. One that is handed out starts afresh.
class ParticleCacheImpl : public CacheBase {
public:
    void clearCacheForFile(const std::string& file) { clearPool(file); }

protected:
    engine::Node* create(Keys keys) override;
    void resetNodeStates(engine::Node* node) override;
};
