/*
 * Reads packaged files by asking the Java platform class, whose answer is returned as the type
 * named in callJava's template argument.
 */
#include "bridge/PackageFiles.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

engine::Bytes readZipEntry(const std::string& zipPath, const std::string& entry) {
    return callJava<engine::Bytes>(kPlatformClass, "readZipEntry", zipPath, entry);
}

bool copyAssetToCache(const std::string& asset, const std::string& path) {
    return callJava<bool>(kPlatformClass, "copyAssetToCache", asset, path);
}

}  // namespace zumbra
