/*
 * Finds the package file that a version record stands for, and converts the record from and to
 * JSON under short keys that both directions must share.
 */
#include "Classes/model/levels/CachedVersion.h"

#include <nlohmann/json.hpp>

#include "Classes/model/levels/PuzzleStore.h"
#include "engine/io/Files.h"

std::string CachedVersion::getContentFile() const {
    // A built-in package is found by its address alone, a fetched one by the picture's id and
    // address.
    if (builtin) return engine::Files::shared().fullPath(PuzzleStore::getBuiltinFile(url));
    return PuzzleStore::getCacheFile(puzzleId, url);
}

void to_json(Json& json, const CachedVersion& version) {
    json = {{"id", version.puzzleId}, {"v", version.build},   {"url", version.url},
            {"md5", version.md5},     {"size", version.size}, {"builtin", version.builtin}};
}

void from_json(const Json& json, CachedVersion& version) {
    opt_to(json, "id", version.puzzleId);
    opt_to(json, "v", version.build);
    opt_to(json, "url", version.url);
    opt_to(json, "md5", version.md5);
    opt_to(json, "size", version.size);
    opt_to(json, "builtin", version.builtin);
}
