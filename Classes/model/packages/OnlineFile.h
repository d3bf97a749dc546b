#pragma once

#include <string>

#include "framework/util/Json.h"

/// A file that can be downloaded, and what it must turn out to be.
struct OnlineFile {
    std::string url;
    /// In Base64.
    std::string md5;
    int size = 0;
};

// As "resource", "resourceMD5" and "resourceSize". Reading skips what is missing or mistyped.
void to_json(Json& json, const OnlineFile& file);
void from_json(const Json& json, OnlineFile& file);
