#pragma once

#include <string>

#include "Classes/model/packages/OnlineFile.h"
#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

/// One version of a named resource package: a zip of MessagePack entries. It never changes.
class ResourcePkg : public engine::RefCounted {
public:
    enum class Source { Downloaded, Builtin };

    /// `meta` is a meta file's content or a record from the server. What is missing or mistyped is skipped.
    ResourcePkg(std::string name, const Json& meta, Source source = Source::Downloaded);

    const std::string& getName() const { return _name; }
    int getDataVersion() const { return _dataVersion; }
    const OnlineFile& getResource() const { return _resource; }
    bool isBuiltin() const { return _source == Source::Builtin; }

    /// The content of its meta file.
    Json toMeta() const;

    /// The zip's path.
    std::string getDataFile() const;
    /// Whether the zip is there, with the right size.
    bool isCached() const;
    /// Null when the entry is missing or unreadable.
    Json loadMsgpack(const std::string& entry) const;

private:
    const std::string _name;
    const int _dataVersion;
    const OnlineFile _resource;
    const Source _source;
};
