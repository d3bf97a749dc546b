/*
 * Maps picture ids and package addresses to paths, and clears out superseded packages. Each
 * picture has a folder named by its id, and a package's file name is the hash of its address.
 * Another address therefore gives another file, while a new build at the same address takes over
 * the old name.
 */
#include "Classes/model/levels/PuzzleStore.h"
#include "engine/io/Files.h"
#include "framework/util/Md5.h"

using namespace engine;

namespace {

std::string packagesFolder() {
    return Files::shared().writablePath() + "puzzle_cache";
}

}  // namespace

std::string PuzzleStore::getCacheFile() {
    return Files::shared().writablePath() + "puzzles.dat";
}

std::string PuzzleStore::getCacheDir(int id) {
    return packagesFolder() + "/" + std::to_string(id);
}

std::string PuzzleStore::getCacheFile(int id, const std::string& url) {
    const std::string folder = getCacheDir(id);
    Files::shared().createFolder(folder);
    return folder + "/" + md5(url) + ".zip";
}

std::string PuzzleStore::getStorageFile(const Puzzle* puzzle) {
    return getCacheFile(puzzle->id, puzzle->resource);
}

std::string PuzzleStore::getBuiltinFile(const std::string& url) {
    return "data/" + md5(url);
}

void PuzzleStore::cleanOldFile(const Puzzle* puzzle) {
    const std::string current = getStorageFile(puzzle);
    for (const std::string& path : Files::shared().list(getCacheDir(puzzle->id))) {
        // Paths are compared as text, so `list` must spell them as `getStorageFile` does, or the
        // current package would be deleted too.
        if (path != current && !path.ends_with('/')) Files::shared().remove(path);
    }
}

void PuzzleStore::prepareDataCache() {
    Files::shared().createFolder(packagesFolder());
}

void PuzzleStore::saveCache(const Json& payload) {
    Files::shared().write(getCacheFile(), qelvar::toMsgPack(payload));
}
