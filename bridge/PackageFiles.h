#pragma once

#include <string>

#include "engine/core/Bytes.h"

namespace zumbra {

/// An entry of a zip file inside the app's package. Empty when it cannot be read.
engine::Bytes readZipEntry(const std::string& zipPath, const std::string& entry);

/// Copies an asset out of the app's package into the file at `path`.
bool copyAssetToCache(const std::string& asset, const std::string& path);

}  // namespace zumbra
