#include "server/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/core/Owned.h"

namespace server {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

void replaceFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".new";
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const engine::Owned<FILE, fclose> file(descriptor < 0 ? nullptr : fdopen(descriptor, "w"));
    if (!file || std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(descriptor) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + temporary);
    }
    fs::rename(temporary, path);
}

}  // namespace server
