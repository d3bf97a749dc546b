#pragma once

#include <string>
#include <vector>

#include "Classes/model/packages/ZipResLoader.h"
#include "engine/render/Texture.h"

/// Keeps account of what a level has put into the caches that all levels share: textures, sprite frames,
/// skeleton atlases and the package that skeletons are read from. Levels use the same names for different
/// things, so only one holds the caches at a time. Engine thread only.
class LevelCaches {
public:
    /// Stands for one level's turn. None is 0.
    using Claim = unsigned;

    static LevelCaches& shared();

    /// Clears out the level before, whether or not it still exists. `atlases` are the paths of all those that
    /// the new one may load.
    Claim claim(ZipResLoader* package, std::vector<std::string> atlases);
    bool isHeldBy(Claim claim) const { return claim != 0 && claim == _holder; }
    /// Does nothing once another level has taken over.
    void release(Claim claim);

    /// Adds the frames of one of the holder's sprite sheets. `entry` names it in the log.
    void addSheet(const std::string& plist, engine::Texture* texture, const std::string& entry);

private:
    void clear();

    Claim _holder = 0;
    Claim _lastClaim = 0;
    std::vector<std::string> _plists;
    std::vector<std::string> _atlases;
};
