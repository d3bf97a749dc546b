/*
 * Describes one version of a package and leaves the choice of its path to OnlineResManager, the
 * checks and reading to helpers.
 */
#include "Classes/model/packages/ResourcePkg.h"

#include <nlohmann/json.hpp>

#include "Classes/model/packages/OnlineResManager.h"
#include "Classes/model/packages/VerifiedFiles.h"

// "build" takes precedence over "dataVersion", and 0 stands in for both. A record with build 12 is
// saved by toMeta as "dataVersion" 12 and read back the same.
ResourcePkg::ResourcePkg(std::string name, const Json& meta, Source source)
    : _name(std::move(name)),
      _dataVersion(opt(meta, "build", opt(meta, "dataVersion", 0))),
      _resource(meta.get<OnlineFile>()),
      _source(source) {}

Json ResourcePkg::toMeta() const {
    Json meta = _resource;
    meta["dataVersion"] = _dataVersion;
    return meta;
}

std::string ResourcePkg::getDataFile() const {
    return OnlineResManager::shared().getDataFile(this);
}

// Compares the size alone, which avoids a digest of the whole zip on each call.
bool ResourcePkg::isCached() const {
    return fileHasSize(getDataFile(), _resource.size);
}

Json ResourcePkg::loadMsgpack(const std::string& entry) const {
    return qelvar::loadMsgpackInZip(getDataFile(), entry);
}
