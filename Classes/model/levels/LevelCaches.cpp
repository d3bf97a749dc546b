/*
 * Gives the shared caches to one level at a time and empties them between two levels. What was
 * added is remembered in lists, so that clearing can undo it by name.
 */
#include "Classes/model/levels/LevelCaches.h"

#include "Classes/model/packages/CustomSpineExtension.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "engine/core/Singleton.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

LevelCaches& LevelCaches::shared() {
    return singleton<LevelCaches>();
}

LevelCaches::Claim LevelCaches::claim(ZipResLoader* package, std::vector<std::string> atlases) {
    // Must come first, as it also resets the package and the holder that are set below.
    clear();
    CustomSpineExtension::shared().setResLoader(package);
    _atlases = std::move(atlases);
    // Numbers are not reused in turn: after claims 1 and 2, a late `release(1)` finds holder 2 and
    // does nothing.
    _holder = ++_lastClaim;
    return _holder;
}

void LevelCaches::release(Claim claim) {
    if (isHeldBy(claim)) clear();
}

void LevelCaches::addSheet(const std::string& plist, Texture* texture, const std::string& entry) {
    // A sheet that was not added is not listed, so `clear` won't try to remove it.
    if (SpriteFrameCache::shared().addSheetText(plist, texture, entry)) _plists.push_back(plist);
}

void LevelCaches::clear() {
    for (const std::string& plist : std::exchange(_plists, {}))
        SpriteFrameCache::shared().removeSheetText(plist);
    for (const std::string& atlas : std::exchange(_atlases, {})) kd_AtlasLoader::shared().unload(atlas);
    GameTextureCache::shared().clearTextures();
    CustomSpineExtension::shared().setResLoader(nullptr);
    _holder = 0;
}
