// Reads each input as a level's package, as the game opens a picture: its description, the names of its
// hidden objects and an extra round, and then its images and sprite sheets, which become textures as they do
// before a game starts. The input holds the three entries, in that order, between part breaks, and after
// them any further entries of the package, each a name and then its content; the sheets', tile maps' and
// skeletons' own files have targets of their own.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <string>

#include "Classes/model/levels/ExtraTreasureData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "engine/io/IoWorker.h"
#include "tests/fuzz/support/FuzzEngine.h"
#include "tests/fuzz/support/Parts.h"
#include "tests/support/Zips.h"

namespace {

constexpr const char* kEntries[] = {"data.bin", "i18n/en.json", "extra_1"};

/// The fixed entries, then the others; a name that comes twice is taken once, as a zip holds it.
tests::ZipEntries entriesOf(const std::vector<std::string_view>& parts) {
    tests::ZipEntries entries;
    std::set<std::string, std::less<>> names;
    const auto add = [&](std::string_view name, std::string_view content) {
        if (!name.empty() && names.emplace(name).second) entries.emplace_back(name, content);
    };
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        if (!parts[i].empty()) add(kEntries[i], parts[i]);
    }
    for (size_t i = std::size(kEntries); i + 1 < parts.size(); i += 2) add(parts[i], parts[i + 1]);
    return entries;
}

/// As before a game: each file is read on the worker and becomes a texture in the frame after.
void loadTextures(PuzzleData& level) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::shared();
    bool finished = false;
    level.loadTextures([&finished](bool) {
        if (finished) __builtin_trap();  // called twice
        finished = true;
    });
    while (!finished) {
        engine::IoWorker::shared().waitUntilIdle();
        engine.runFrame();
    }
    level.unloadTextures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string packagePath = fuzz::FuzzEngine::shared().scratchFolder() + "level.zip";
    tests::writeZip(packagePath, entriesOf(fuzz::partsOf(data, size, std::size(kEntries))));

    const auto level = engine::makeRef<PuzzleData>();
    level->load(packagePath);
    const auto extra = engine::makeRef<ExtraTreasureData>();
    from_json(level->getResLoader()->loadMsgPack("extra_1"), *extra);
    extra->assignTreasureImages(level.get());
    loadTextures(*level);
    return 0;
}
