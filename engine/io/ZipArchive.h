#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Bytes.h"

struct zip;

namespace engine {

/// Reads a zip file. Entries whose names would climb out of a folder that they were unpacked into are treated
/// as absent. Any thread may use it, but only one at a time.
class ZipArchive {
public:
    /// The path is resolved by `Files`. Null for a missing file, and, with a log line, for a damaged one.
    static std::unique_ptr<ZipArchive> fromFile(const std::string& path);

    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    /// The full names of the entries, in the archive's order; those of folders end in "/".
    const std::vector<std::string>& names() const { return _names; }
    /// Whether any entry was left out for its name.
    bool hasUnsafeNames() const { return _hasUnsafeNames; }

    /// What lies directly in a folder ("a", "a/", or "" for the top), relative to it and in the archive's
    /// order. Folders end in "/", and need no entry of their own.
    std::vector<std::string> list(const std::string& folder) const;

    // These fail silently for a missing entry, and with a log line for a damaged one.

    /// Also refuses an entry that is too large to hold in memory.
    std::optional<Bytes> read(const std::string& name);
    /// The checksum is known only at the end: what the sink got is worthless unless the result is true.
    bool readChunks(const std::string& name, const ChunkSink& sink);

private:
    struct Entry {
        uint64_t index = 0;
        /// As the archive claims.
        uint64_t size = 0;
    };

    explicit ZipArchive(std::string path) : _path(std::move(path)) {}

    bool open(const std::string& fullPath);
    void indexEntries();
    bool failToRead(const std::string& name, const char* reason) const;

    /// As it was asked for.
    std::string _path;
    zip* _zip = nullptr;
    std::vector<std::string> _names;
    std::unordered_map<std::string, Entry> _entries;
    bool _hasUnsafeNames = false;
};

}  // namespace engine
