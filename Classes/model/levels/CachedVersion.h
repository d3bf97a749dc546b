#pragma once

#include <cstdint>
#include <string>

#include "framework/util/Json.h"

/// Which build of a picture's level package was put on disk. The file may have gone since.
struct CachedVersion {
    int puzzleId = 0;
    int build = 0;
    /// Where the package came from, which also names its file.
    std::string url;
    /// In Base64.
    std::string md5;
    int64_t size = 0;
    /// The package lies among the assets, not in the writable folder.
    bool builtin = false;

    /// The package's path. Empty for a built-in one that is missing.
    std::string getContentFile() const;
};

// The form in "versions.dat". Reading skips what is missing or mistyped.
void to_json(Json& json, const CachedVersion& version);
void from_json(const Json& json, CachedVersion& version);
