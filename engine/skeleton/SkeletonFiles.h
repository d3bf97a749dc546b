#pragma once

#include <optional>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/core/Service.h"

namespace engine {

/// Fetches skeleton and atlas files. This one takes them from `Files`; a subclass may look elsewhere first.
class SkeletonFileReader {
public:
    virtual ~SkeletonFileReader() = default;

    /// Nothing when there is no such file; the caller logs that.
    virtual std::optional<Bytes> read(const std::string& path);
};

/// The one way by which skeleton and atlas files are read. Engine thread only.
class SkeletonFiles : public Service<SkeletonFiles> {
public:
    /// The reader is not owned, and must live for as long as it is set. Null restores the plain one.
    void setReader(SkeletonFileReader* reader) { _reader = reader; }

    std::optional<Bytes> read(const std::string& path);

private:
    SkeletonFileReader* _reader = nullptr;
};

}  // namespace engine
