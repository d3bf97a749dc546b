#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Service.h"

namespace engine {

/// The game's files. A relative path names an asset; an absolute one is taken as it is. Safe on any thread.
///
/// Reads, renames and deletes see every write that was queued before them.
class Files : public Service<Files> {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);

    /// The game's own folder, private to the user. It ends in "/".
    const std::string& writablePath() const;

    /// The absolute path of an existing file, or an empty text.
    std::string fullPath(const std::string& path) const;

    bool exists(const std::string& path) const;
    /// -1 for a missing file.
    int64_t size(const std::string& path) const;

    // Nothing when the file cannot be read; the caller knows whether that is worth a log line.
    std::optional<Bytes> read(const std::string& path) const;
    std::optional<std::string> readText(const std::string& path) const;

    /// Afterwards the file holds its old content or the new, never a mix, even if the process is killed.
    bool write(const std::string& path, ByteView content);
};

}  // namespace engine
