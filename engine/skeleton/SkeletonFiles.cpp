/*
 * Reads skeleton and atlas files through the reader that is set, or through a temporary plain one.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include "engine/io/Files.h"

namespace engine {

std::optional<Bytes> SkeletonFileReader::read(const std::string& path) {
    return Files::shared().read(path);
}

std::optional<Bytes> SkeletonFiles::read(const std::string& path) {
    return _reader ? _reader->read(path) : SkeletonFileReader().read(path);
}

}  // namespace engine
