/*
 * Finds a picture's cached package, opens it, lists its images and adds up what they take once
 * decoded. The path from `packageOf` goes to `openPackage` or `textureBytesOf`, and `imagesIn`
 * gives the latter the entries to read. An invalid cache entry, an archive that does not open or
 * an image that does not decode throws, so no partial sum comes back.
 */
#include "bench/LevelPackage.h"

#include <stdexcept>

#include "Classes/model/levels/CachedVersion.h"
#include "Classes/model/levels/Puzzle.h"
#include "Classes/model/levels/PuzzleDownloader.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/Image.h"

namespace bench {

namespace {

constexpr size_t kBytesPerPixel = 4;

}  // namespace

std::string packageOf(const Puzzle& puzzle) {
    const CachedVersion* version = PuzzleDownloader::shared().findCachedVersion(puzzle.id);
    if (!PuzzleDownloader::shared().isCacheValid(version))
        throw std::runtime_error("the picture is not on disk");
    return version->getContentFile();
}

std::unique_ptr<engine::ZipArchive> openPackage(const std::string& path) {
    auto package = engine::ZipArchive::fromFile(path);
    if (!package) throw std::runtime_error("cannot open " + path);
    return package;
}

std::vector<std::string> imagesIn(const engine::ZipArchive& package) {
    std::vector<std::string> images;
    for (const std::string& name : package.names())
        if (name.ends_with(".png") || name.ends_with(".webp")) images.push_back(name);
    return images;
}

size_t textureBytesOf(const std::string& path) {
    const auto package = openPackage(path);
    size_t bytes = 0;
    for (const std::string& name : imagesIn(*package)) {
        const auto encoded = package->read(name);
        engine::Image image;
        if (!encoded || !image.decode(*encoded, name)) throw std::runtime_error("cannot decode " + name);
        // The cast comes first so that the whole product is worked out in `size_t`: 2048 by 1024
        // pixels add 8,388,608 bytes.
        bytes += static_cast<size_t>(image.width()) * image.height() * kBytesPerPixel;
    }
    return bytes;
}

}  // namespace bench
