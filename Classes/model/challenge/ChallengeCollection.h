#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/model/challenge/ChallengePuzzle.h"
#include "Classes/model/levels/TreasureImageData.h"
#include "Classes/model/packages/OnlineFile.h"
#include "Classes/model/packages/ZipResLoader.h"
#include "framework/text/Strings.h"
#include "framework/util/Json.h"

class kd_Spine;
namespace engine {
class Texture;
}

/// One collection of challenges, and its pack: a zip with the cover, the looks, skeletons and sounds of the
/// objects, and the picture inside the challenge footer's ring. The pack lies in
/// `ChallengeManager::getCacheDir()`, named by the digest of its address; until it is there with the
/// catalogue's size, nothing is read from it. Engine thread only, but for the work that it hands to the
/// worker, which holds the collection until it has run.
class ChallengeCollection : public engine::RefCounted {
public:
    using Done = std::function<void(bool ok)>;
    using TextureCallback = std::function<void(engine::Texture* texture)>;
    using PuzzlesCallback = std::function<void(const ChallengePuzzleList& challenges)>;

    // ---- The pack

    /// Where the pack belongs.
    const std::string& getStorageFile();
    /// Where its sounds go; it ends in "/".
    std::string getSoundsCacheDir();
    /// Whether the pack is there with the catalogue's size.
    bool isCached();
    /// Copies the pack that the app comes with, if it has one. `done` follows in a later frame.
    void downloadFromBuiltin(const Done& done);
    /// Unpacks the sounds once: a folder that is there already is left as it is.
    void extractSoundsIfAny();
    /// Null until the pack is there whole.
    ZipResLoader* getResLoader();

    /// In a later frame, and only when there is a cover. A callback that keeps the texture holds it.
    void loadCoverImage(const TextureCallback& callback);
    /// In a later frame, or at once when there is no pack; null when the image is missing.
    void loadTexture(const std::string& entry, const TextureCallback& callback);
    void unloadCoverImage() {}

    // ---- The objects

    /// Reads the looks once; true only when they were read by this call.
    bool loadTreasureImages();
    /// Reads which sound each object makes, once.
    void loadSounds();
    /// The object's own sound, or the usual one.
    void playClickSound(const std::string& imageId) const;
    /// The skeleton of an animated object, read from the pack, with no parent; null when it cannot be read.
    kd_Spine* makeSpine(const TreasureImageData& image);
    /// The next game reads the atlas afresh.
    void unloadSpineTexture();
    /// Null when the pack has no such look.
    const TreasureImageData* getTreasureImage(const std::string& imageId) const;

    // ---- The challenges

    int getUnlockedPuzzleCount() const;
    /// Whether more challenges are open than at the player's last visit.
    bool hasNewPuzzle() const;
    bool hasUnfinishedPuzzle() const;
    /// Remembers how many challenges are open now.
    void visit();
    /// Reads them from the catalogue unless they have been read. The callback may come at once.
    void loadPuzzles(const PuzzlesCallback& callback);
    /// Null outside the list.
    ChallengePuzzle* getPuzzle(int index) const;

    std::string getName() const { return qelvar::getLocalizedString(names); }
    std::string getNameEN() const;
    /// A format with the required finds and the seconds allowed, in this order.
    std::string getDescription() const { return qelvar::getLocalizedString(descriptions); }

    int id = 0;
    qelvar::LocalizedText names;
    qelvar::LocalizedText descriptions;
    OnlineFile pack;
    ChallengePuzzleList challenges;

private:
    std::string _storageFile;
    engine::RefPtr<ZipResLoader> _resLoader;
    bool _textureRegistered = false;
    std::string _atlasPath;
    std::string _texturePath;
    std::vector<TreasureImageData> _images;
    /// Sound files by image id.
    std::unordered_map<std::string, std::string> _sounds;
};

using ChallengeCollectionList = std::vector<engine::RefPtr<ChallengeCollection>>;

/// What is missing or mistyped is skipped.
void from_json(const Json& json, ChallengeCollection& collection);
