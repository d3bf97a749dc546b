#include "server/ContentFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "server/Disk.h"
#include "server/Reply.h"

namespace server {

namespace fs = std::filesystem;

namespace {

bool isPlain(const fs::path& path) {
    return path.native().find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == "." || part == ".."; });
}

bool isInside(const fs::path& file, const fs::path& folder) {
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

}  // namespace

std::string ContentFolder::read(const std::string& path) const {
    const std::optional<fs::path> file = locate(path);
    std::optional<std::string> content = file ? readFile(*file) : std::nullopt;
    if (!content) throw Refusal{kNotFound, "no such file"};
    return std::move(*content);
}

Json ContentFolder::readJson(const std::string& path) const {
    return has(path) ? Json::parse(read(path)) : Json();
}

std::optional<fs::path> ContentFolder::locate(const std::string& path) const {
    if (!isPlain(path)) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(_root, error);
    if (error) return std::nullopt;
    fs::path file = fs::canonical(root.string() + path, error);
    if (error || !isInside(file, root)) return std::nullopt;
    return file;
}

}  // namespace server
