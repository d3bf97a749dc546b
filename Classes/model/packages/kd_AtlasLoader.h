#pragma once

#include <string>
#include <unordered_map>

#include "engine/skeleton/Atlas.h"

/// The atlases that a level's skeletons share, by path. Their pages come from `CustomTextureLoader`.
/// Engine thread only.
class kd_AtlasLoader {
public:
    static kd_AtlasLoader& shared();

    /// Reads the atlas unless it is here. Null, with a log line, when that fails; the next call tries again.
    engine::Atlas* load(const std::string& path);
    /// Skeletons that still use the atlas keep it, and its textures, until they go.
    void unload(const std::string& path) { _atlases.erase(path); }

private:
    std::unordered_map<std::string, engine::RefPtr<engine::Atlas>> _atlases;
};
