#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/Request.h"

namespace server {

/// Reads what the server publishes. A path starts with "/" and may come from a request: one with a dot
/// segment, or one that a link leads out of the folder, counts as missing.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& root) : _root(root) {}

    bool has(const std::string& path) const { return locate(path).has_value(); }
    /// Throws a `Refusal` with 404 when it is missing.
    std::string read(const std::string& path) const;
    /// Null when it is missing. Throws when it is not JSON.
    Json readJson(const std::string& path) const;

private:
    std::optional<std::filesystem::path> locate(const std::string& path) const;

    const std::filesystem::path _root;
};

}  // namespace server
