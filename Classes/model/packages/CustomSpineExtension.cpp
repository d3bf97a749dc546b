/*
 * Puts itself between the engine and its skeleton files, so that the current package is asked
 * first.
 */
#include "Classes/model/packages/CustomSpineExtension.h"

#include "engine/core/Singleton.h"

using namespace engine;

CustomSpineExtension::CustomSpineExtension() {
    SkeletonFiles::shared().setReader(this);
}

CustomSpineExtension::~CustomSpineExtension() {
    // The engine was given a plain pointer to this object, which must not stay registered once it
    // is gone.
    SkeletonFiles::shared().setReader(nullptr);
}

CustomSpineExtension& CustomSpineExtension::shared() {
    return singleton<CustomSpineExtension>();
}

std::optional<Bytes> CustomSpineExtension::read(const std::string& path) {
    if (ZipResLoader* package = getResLoader()) {
        // An empty entry counts as missing and falls through to the usual files.
        if (Bytes content = package->loadData(path); !content.empty()) return content;
    }
    return SkeletonFileReader::read(path);
}
