/*
 * Caches atlases by path and returns plain pointers, which the map's reference keeps valid until
 * `unload`; a failed load is not stored.
 */
#include "Classes/model/packages/kd_AtlasLoader.h"

#include "Classes/model/packages/CustomTextureLoader.h"
#include "engine/core/Singleton.h"

using namespace engine;

kd_AtlasLoader& kd_AtlasLoader::shared() {
    return singleton<kd_AtlasLoader>();
}

Atlas* kd_AtlasLoader::load(const std::string& path) {
    if (const auto entry = _atlases.find(path); entry != _atlases.end()) return entry->second;
    const RefPtr<Atlas> atlas = Atlas::fromFile(path, CustomTextureLoader());
    if (atlas) _atlases.emplace(path, atlas);
    return atlas;
}
