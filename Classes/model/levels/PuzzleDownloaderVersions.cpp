// The records of the packages on disk, and the packages that come with the app.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/levels/PuzzleDownloader.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/packages/VerifiedFiles.h"
#include "bridge/PackageFiles.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

std::string versionsFile() {
    return Files::shared().writablePath() + "versions.dat";
}

}  // namespace

// The pointer leads straight into `_cachedVersions`, where adding a record can move all the
// others.
const CachedVersion* PuzzleDownloader::findCachedVersion(int puzzleId) const {
    const auto version = std::ranges::find(_cachedVersions, puzzleId, &CachedVersion::puzzleId);
    return version == _cachedVersions.end() ? nullptr : &*version;
}

// Comparing sizes is cheap enough for every lookup, but damage that leaves the length unchanged
// passes. `removeCopyIfDamaged` compares the digest as well.
bool PuzzleDownloader::isCacheValid(const CachedVersion* version) const {
    return version && fileHasSize(version->getContentFile(), version->size);
}

bool PuzzleDownloader::hasCurrentCopy(const Puzzle* puzzle) const {
    const CachedVersion* version = findCachedVersion(puzzle->id);
    // `isCacheValid` is false for null, so it must come first. With build 7 on disk, an entry of
    // build 5 or 7 is satisfied and one of build 8 is not.
    return isCacheValid(version) && version->build >= puzzle->buildNumber;
}

bool PuzzleDownloader::verifyContentFile(const Puzzle* puzzle) const {
    return fileHasContent(puzzle->getStorageFile(), puzzle->size, puzzle->digest);
}

// The saved records must be in place first, because each built-in package is weighed against them.
// Packages adopted here are recorded in memory only, and reach the file with the next
// `saveCachedVersions`.
void PuzzleDownloader::loadCachedVersions() {
    const Json document = qelvar::parseMsgPackFile(versionsFile());
    for (const Json& record : qelvar::recordsOf(qelvar::member(document, "v"))) {
        _cachedVersions.push_back(record.get<CachedVersion>());
    }
    for (const auto& puzzle : readBuiltinCatalogue()) adoptBuiltinPackage(puzzle);
}

void PuzzleDownloader::adoptBuiltinPackage(const Puzzle* puzzle) {
    // The built-in catalogue also lists pictures whose packages only the server has.
    if (!Files::shared().exists(puzzle->getBuiltinFile())) return;
    if (hasCurrentCopy(puzzle) || !copyBuiltinDataIfNeed(puzzle)) return;

    // This has to happen before `setCachedVersion`, which overwrites the same record in place.
    // When the address is unchanged, the old and new builds share one file, and removing it would
    // delete the copy just made.
    const CachedVersion* old = findCachedVersion(puzzle->id);
    if (old && old->url != puzzle->resource) Files::shared().remove(old->getContentFile());
    setCachedVersion(puzzle);
}

bool PuzzleDownloader::copyBuiltinDataIfNeed(const Puzzle* puzzle) {
    const std::string asset = puzzle->getBuiltinFile();
    const std::string copy = puzzle->getStorageFile();
    const auto isWhole = [&] { return fileHasSize(copy, puzzle->size); };

    // A digest would slow every start. It is needed only where another build has had the same file name.
    const CachedVersion* old = findCachedVersion(puzzle->id);
    // The `&&` binds tighter than the `?`, so the digest is checked only when the record has this
    // very address. Otherwise the size is enough.
    if (old && old->url == puzzle->resource ? verifyContentFile(puzzle) : isWhole()) return true;

    // The direct copy is tried first, and the fallback holds the whole asset in memory. Neither is
    // believed until the file has the expected size.
    if (zumbra::copyAssetToCache(asset, copy) && isWhole()) return true;
    const Bytes content = Files::shared().read(asset).value_or(Bytes());
    return !content.empty() && Files::shared().write(copy, content) && isWhole();
}

void PuzzleDownloader::setCachedVersion(const Puzzle* puzzle) {
    auto version = std::ranges::find(_cachedVersions, puzzle->id, &CachedVersion::puzzleId);
    // `emplace` returns the place of the new record, so both cases end in the one assignment
    // below, and a picture never gets a second record.
    if (version == _cachedVersions.end()) version = _cachedVersions.emplace(version);
    *version = {.puzzleId = puzzle->id,
                .build = puzzle->buildNumber,
                .url = puzzle->resource,
                .md5 = puzzle->digest,
                .size = puzzle->size};
}

bool PuzzleDownloader::saveCachedVersions() const {
    return Files::shared().write(versionsFile(), qelvar::toMsgPack({{"v", _cachedVersions}}));
}

void PuzzleDownloader::saveNewCachedVersion(const Puzzle* puzzle) {
    // The record is replaced before the save, because the save writes the whole list as it stands
    // in memory.
    setCachedVersion(puzzle);
    // If the list cannot be written, the next start will look for the old copy.
    if (saveCachedVersions()) PuzzleStore::cleanOldFile(puzzle);
}

void PuzzleDownloader::removeCopyIfDamaged(int puzzleId) const {
    const CachedVersion* version = findCachedVersion(puzzleId);
    if (version && !fileHasContent(version->getContentFile(), version->size, version->md5)) {
        // Only the file goes. The record stays, but `isCacheValid` now fails for it, and so the
        // next request downloads the package.
        Files::shared().remove(version->getContentFile());
    }
}
