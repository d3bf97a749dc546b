// Reads each input as a challenge collection's pack, as a challenge does once the pack has arrived: its
// sounds are unpacked and each object's sound is played, the looks of its objects are read from
// "treasures.bin" and the animated ones are built from the pack's atlas and skeletons, and the cover and the
// footer's picture become textures. The input holds the pack's entries, each a name and then its content,
// between part breaks.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/ui/kd_Spine.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "framework/util/Records.h"
#include "tests/fuzz/support/FuzzEngine.h"
#include "tests/fuzz/support/Parts.h"
#include "tests/support/Zips.h"

namespace {

constexpr char kPackUrl[] = "https://example.invalid/fuzz.zip";
constexpr char kTreasures[] = "treasures.bin";
constexpr char kFooterPicture[] = "progress_bg.png";
/// Long enough for an animation to pass a few keyframes.
constexpr float kFrameSeconds = 0.4f;
constexpr int kFrames = 2;

/// The engine plays in silence, so the sounds meet the decoder here, on a sound card that hears nothing.
engine::Mixer& decoder() {
    static const std::unique_ptr<engine::Mixer> mixer = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return engine::Mixer::fromDefaultDevice();
    }();
    if (!mixer) std::abort();
    return *mixer;
}

/// A name that comes twice is taken once, as a zip holds it.
tests::ZipEntries entriesOf(const std::vector<std::string_view>& parts) {
    tests::ZipEntries entries;
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].empty() && names.emplace(parts[i]).second) entries.emplace_back(parts[i], parts[i + 1]);
    }
    return entries;
}

void finishWork() {
    engine::IoWorker::shared().waitUntilIdle();
    fuzz::FuzzEngine::shared().runFrame();
}

/// Each under the one name: the mixer keeps the first, and the others are decoded and dropped.
void decodeSounds(ChallengeCollection& collection) {
    engine::Files& files = engine::Files::shared();
    for (const std::string& path : files.list(collection.getSoundsCacheDir())) {
        if (std::optional<engine::Bytes> sound = files.read(path)) decoder().load("sound", std::move(*sound));
    }
}

void playObjects(ChallengeCollection& collection) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::shared();
    ZipResLoader* reader = collection.getResLoader();
    if (!reader) return;
    collection.loadTreasureImages();
    collection.loadSounds();
    const auto looks =
        qelvar::readRecords<TreasureImageData>(qelvar::member(reader->loadMsgPack(kTreasures), "t"));
    for (const TreasureImageData& look : looks) {
        collection.playClickSound(look.id);
        const TreasureImageData* image = collection.getTreasureImage(look.id);
        if (!image || image->skeleton.empty()) continue;
        if (kd_Spine* spine = collection.makeSpine(*image)) {
            engine.scene().addChild(spine);
            for (int frame = 0; frame < kFrames; ++frame) engine.runFrame(kFrameSeconds);
            spine->removeFromParent();
        }
    }
    collection.unloadSpineTexture();
    // As the next level's textures would.
    GameTextureCache::shared().clearTextures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEngine::shared();
    engine::Files& files = engine::Files::shared();
    const auto collection = engine::makeRef<ChallengeCollection>();
    collection->pack.url = kPackUrl;
    const std::string& pack = collection->getStorageFile();
    tests::writeZip(pack, entriesOf(fuzz::partsOf(data, size, 0)));
    collection->pack.size = static_cast<int>(files.size(pack));
    files.removeFolder(collection->getSoundsCacheDir());

    collection->extractSoundsIfAny();
    finishWork();
    decodeSounds(*collection);
    playObjects(*collection);
    collection->loadCoverImage({});
    collection->loadTexture(kFooterPicture, {});
    finishWork();
    return 0;
}
