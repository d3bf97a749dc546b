/*
 * Loads a level's images and sprite sheets into the shared caches as a chain of asynchronous
 * reads. `loadTextures` claims the caches and starts the chain, in which the end of one file
 * begins the next. After each read the chain checks that its claim still holds, since another
 * level may have taken the caches meanwhile. A failure at any point releases the claim and ends
 * the chain.
 */
#include <algorithm>

#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "engine/io/Paths.h"

using namespace engine;

namespace {

constexpr char kTileMapFolder[] = "tmx/";

std::vector<std::string> listImages(ZipResLoader& package) {
    std::vector<std::string> images = package.listImageFiles(PuzzleData::kSkeletonFolder);
    std::ranges::move(package.listImageFiles(kTileMapFolder), std::back_inserter(images));
    return images;
}

// A sheet's texture lies beside its property list: "a.plist" goes with "a.webp".
std::string textureOfSheet(const std::string& path) {
    return replaceEnding(path, ".plist", ".webp");
}

}  // namespace

/// Walks through a level's images and then its sheets. The next file is read only when the last has become a
/// texture, so that no more than one decoded image is in memory. The read that is under way keeps it alive.
class PuzzleData::TextureLoad : public RefCounted {
public:
    // Copies what it needs from the level, so it can go on without it. `_package` must stay
    // declared before `_images`, whose initializer reads from it.
    TextureLoad(const PuzzleData& level, Done done)
        : _package(level._package),
          _claim(level._claim),
          _images(listImages(*_package)),
          _sheets(level._sheets),
          _done(std::move(done)) {}

    void start() {
        if (_images.empty() && _sheets.empty()) return fail();
        loadNext();
    }

private:
    void loadNext() {
        // One counter covers both lists. With 3 images and 2 sheets, 0 to 2 are images, 3 and 4
        // are sheets 0 and 1, and 5 means that all is done.
        if (_loadedCount < _images.size()) {
            loadImage(_images[_loadedCount]);
        } else if (const size_t sheet = _loadedCount - _images.size(); sheet < _sheets.size()) {
            loadSheet(_sheets[sheet]);
        } else {
            _done(true);
        }
    }

    void loadImage(const std::string& entry) {
        _package->loadImageAsync(entry, [self = RefPtr(this), entry](Image* image) {
            // Images are stored under a key with a leading slash, while the textures of sheets use
            // the bare entry name.
            if (!self->addTexture("/" + entry, image)) return self->fail();
            self->onFileLoaded();
        });
    }

    void loadSheet(const std::string& entry) {
        const std::string textureEntry = textureOfSheet(entry);
        // The texture comes before the property list, because the frames are made from the cached
        // texture.
        _package->loadImageAsync(textureEntry, [self = RefPtr(this), entry, textureEntry](Image* image) {
            if (!self->addTexture(textureEntry, image)) return self->fail();
            self->loadFrames(entry, textureEntry);
        });
    }

    void loadFrames(const std::string& entry, const std::string& textureKey) {
        _package->loadTextAsync(entry, [self = RefPtr(this), entry, textureKey](const std::string& plist) {
            // The caches may have changed hands while the text was read. Without this check the
            // frames would land among those of another level.
            if (!self->holdsCaches()) return self->fail();
            LevelCaches::shared().addSheet(plist, GameTextureCache::shared().getTexture(textureKey), entry);
            self->onFileLoaded();
        });
    }

    // Tests the claim before it creates the texture. False stands for a missing image, a lost
    // claim or a texture that could not be made.
    bool addTexture(const std::string& key, const Image* image) const {
        if (!image || !holdsCaches()) return false;
        const RefPtr<Texture> texture = Texture::fromImage(*image);
        if (texture) GameTextureCache::shared().insertTexture(key, texture);
        return texture != nullptr;
    }

    bool holdsCaches() const { return LevelCaches::shared().isHeldBy(_claim); }

    void onFileLoaded() {
        ++_loadedCount;
        loadNext();
    }

    void fail() {
        // Clears what was loaded so far, but does nothing if another level holds the caches by
        // now.
        LevelCaches::shared().release(_claim);
        _done(false);
    }

    const RefPtr<ZipResLoader> _package;
    const LevelCaches::Claim _claim;
    const std::vector<std::string> _images;
    const std::vector<std::string> _sheets;
    const Done _done;
    size_t _loadedCount = 0;
};

void PuzzleData::loadTextures(const Done& done) {
    if (!_package) return done(false);
    // The claim must precede the `TextureLoad`, which copies its number.
    _claim = LevelCaches::shared().claim(_package, skeletonAtlases());
    makeRef<TextureLoad>(*this, done)->start();
}

void PuzzleData::unloadTextures() {
    LevelCaches::shared().release(_claim);
}

// Atlases of skeleton groups are named relative to the skeleton folder. Those of hidden objects
// are taken as they stand, and an empty one means that there is none.
std::vector<std::string> PuzzleData::skeletonAtlases() const {
    std::vector<std::string> atlases;
    for (const SpineData& group : spineGroups) atlases.push_back(kSkeletonFolder + group.atlas);
    for (const TreasureImageData& image : _treasureImages) {
        if (!image.atlas.empty()) atlases.push_back(image.atlas);
    }
    return atlases;
}
