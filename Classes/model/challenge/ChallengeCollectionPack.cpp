// What a collection reads from its pack.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/packages/CustomSpineExtension.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/kd_Spine.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/Texture.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Records.h"

using namespace engine;

namespace {

constexpr char kCover[] = "cover.png";
constexpr char kTreasures[] = "treasures.bin";
constexpr char kSoundTable[] = "sfx_config";
constexpr char kSoundsFolder[] = "sfx";
// The sound table names its sounds without an extension; loadSounds adds this one before it checks
// the name.
constexpr char kSoundExtension[] = ".mp3";

/// A name that the pack gives to a sound must stay a file of the sounds folder. Stricter than
/// `engine::staysInFolder`: the sounds lie directly in the folder, so a name holds no separator at all (the
/// name of a folder in the pack ends in one), and ':' and NUL, which some systems read as a drive or an end,
/// are refused too.
bool isPlainFileName(const std::string& name) {
    // "tap.mp3" passes, while "../tap.mp3" and "sub/" do not. NUL needs a search of its own,
    // because the list given to find_first_of is a C string and ends at the first NUL.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

RefPtr<Texture> textureOf(const Image* image) {
    return image ? Texture::fromImage(*image) : nullptr;
}

}  // namespace

// Unpacks the sounds on the worker. The paths are worked out before the task is queued, so the
// task works on its own copies, and `self` keeps the collection alive until it has run.
void ChallengeCollection::extractSoundsIfAny() {
    const std::string pack = getStorageFile();
    const std::string folder = getSoundsCacheDir();
    IoWorker::shared().enqueue([self = RefPtr(this), pack, folder] {
        Files& files = Files::shared();
        // A folder that is already there counts as unpacked, so the pack is opened for its sounds
        // only when the folder is new.
        if (files.isFolder(folder) || !files.createFolder(folder)) return;

        const std::unique_ptr<ZipArchive> zip = ZipArchive::fromFile(pack);
        if (!zip) return;
        for (const std::string& name : zip->list(kSoundsFolder)) {
            if (!isPlainFileName(name)) continue;
            // The entry "sfx/tap.mp3" becomes the file "tap.mp3" directly in the folder, the same
            // path that loadSounds builds.
            if (const std::optional<Bytes> sound = zip->read(std::string(kSoundsFolder) + "/" + name))
                files.write(folder + name, *sound);
        }
    });
}

// Made at the first call that finds the pack in its place, then kept. Until then each call gives
// null and the next one looks again, so callers must check. The collection owns the loader.
ZipResLoader* ChallengeCollection::getResLoader() {
    if (!_resLoader && isCached()) _resLoader = makeRef<ZipResLoader>(getStorageFile());
    return _resLoader.get();
}

void ChallengeCollection::loadCoverImage(const TextureCallback& callback) {
    ZipResLoader* reader = getResLoader();
    if (!reader) {
        if (callback) callback(nullptr);
        return;
    }
    // The image comes later; `self` holds the collection, and through it the loader, until then.
    reader->loadImageAsync(kCover, [self = RefPtr(this), callback](Image* image) {
        const RefPtr<Texture> texture = textureOf(image);
        if (texture && callback) callback(texture.get());
    });
}

void ChallengeCollection::loadTexture(const std::string& entry, const TextureCallback& callback) {
    ZipResLoader* reader = getResLoader();
    if (!reader) {
        if (callback) callback(nullptr);
        return;
    }
    reader->loadImageAsync(entry, [self = RefPtr(this), callback](Image* image) {
        // This reference ends with the lambda, so a receiver that keeps the texture must take its
        // own.
        const RefPtr<Texture> texture = textureOf(image);
        if (callback) callback(texture.get());
    });
}

// True only when this call has read the table, which ChallengePuzzleData::setCollection takes as
// the sign to read the sounds too. Once filled, the list is not read again, so the pointers that
// getTreasureImage hands out stay good.
bool ChallengeCollection::loadTreasureImages() {
    if (!_images.empty()) return false;
    ZipResLoader* reader = getResLoader();
    if (!reader) return false;

    const Json table = reader->loadMsgPack(kTreasures);
    opt_to(table, "img", _texturePath);
    opt_to(table, "atlas", _atlasPath);
    _images = qelvar::readRecords<TreasureImageData>(qelvar::member(table, "t"));
    return true;
}

void ChallengeCollection::loadSounds() {
    ZipResLoader* reader = getResLoader();
    if (!_sounds.empty() || !reader) return;

    const std::string folder = getSoundsCacheDir();
    const Json table = reader->loadMsgPack(kSoundTable);
    for (const auto& [imageId, value] : qelvar::members(table)) {
        const std::optional<std::string> name = qelvar::valueOf<std::string>(value);
        // An entry that is no string or no plain file name is left out, and playClickSound falls
        // back to the default tap for that image.
        if (name && isPlainFileName(*name + kSoundExtension))
            _sounds[imageId] = folder + *name + kSoundExtension;
    }
}

void ChallengeCollection::playClickSound(const std::string& imageId) const {
    const auto sound = _sounds.find(imageId);
    if (sound == _sounds.end()) {
        Sounds::playEffect(Sounds::EffectType::CHALLENGE_DEFAULT_TAP);
    } else {
        Sounds::playEffect(sound->second);
    }
}

// The order matters: the page's texture is registered first, then the atlas that looks for it is
// loaded, then the skeleton is built on the atlas. Null when the pack, the picture or the atlas
// cannot be had.
kd_Spine* ChallengeCollection::makeSpine(const TreasureImageData& image) {
    ZipResLoader* reader = getResLoader();
    if (!reader) return nullptr;

    if (!_textureRegistered) {
        const RefPtr<Image> picture = reader->loadImage(_texturePath);
        // Leaves before the flag is set, so the next call tries the picture again.
        if (!picture) return nullptr;
        // The atlas finds its page there.
        if (const RefPtr<Texture> texture = Texture::fromImage(*picture))
            GameTextureCache::shared().insertTexture("/" + _texturePath, texture);
        _textureRegistered = true;
    }

    // The atlas and the skeleton are read from the pack.
    CustomSpineExtension& extension = CustomSpineExtension::shared();
    // The extension is shared by all spines, so its loader is borrowed for these two loads and put
    // back, also when the atlas has failed. Returning in between would leave later spines reading
    // from this pack.
    ZipResLoader* previous = extension.getResLoader();
    extension.setResLoader(reader);
    Atlas* atlas = kd_AtlasLoader::shared().load(_atlasPath);
    kd_Spine* spine = atlas ? qelvar::create<kd_Spine>(image.skeleton, atlas, Rect()) : nullptr;
    extension.setResLoader(previous);
    return spine;
}

void ChallengeCollection::unloadSpineTexture() {
    kd_AtlasLoader::shared().unload(_atlasPath);
    // Has the next makeSpine read and register the picture again before it loads the atlas.
    _textureRegistered = false;
}

// The pointer leads into the collection's own list and is good only while the collection lives.
const TreasureImageData* ChallengeCollection::getTreasureImage(const std::string& imageId) const {
    const auto image = std::ranges::find(_images, imageId, &TreasureImageData::id);
    return image == _images.end() ? nullptr : &*image;
}
