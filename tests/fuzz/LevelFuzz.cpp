// Reads each input as a level's package, as the game opens a picture: its description, the names of its
// hidden objects and an extra round. The input holds the three entries, in that order, between part breaks;
// the sheets, tile maps and skeletons that a package also holds have targets of their own.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "Classes/model/levels/ExtraTreasureData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "tests/fuzz/support/FuzzEngine.h"
#include "tests/fuzz/support/Parts.h"
#include "tests/support/Zips.h"

namespace {

constexpr const char* kEntries[] = {"data.bin", "i18n/en.json", "extra_1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string packagePath = fuzz::FuzzEngine::shared().scratchFolder() + "level.zip";
    const auto parts = fuzz::partsOf(data, size, std::size(kEntries));
    tests::ZipEntries entries;
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        if (!parts[i].empty()) entries.emplace_back(kEntries[i], std::string(parts[i]));
    }
    tests::writeZip(packagePath, entries);

    const auto level = engine::makeRef<PuzzleData>();
    level->load(packagePath);
    const auto extra = engine::makeRef<ExtraTreasureData>();
    from_json(level->getResLoader()->loadMsgPack("extra_1"), *extra);
    extra->assignTreasureImages(level.get());
    return 0;
}
