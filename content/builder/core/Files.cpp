/*
 * Reads and writes whole files and lists folders. Both listings go through `list`, which walks
 * with the iterator it is given, drops hidden names and sorts; the callers supply only the test
 * for an entry.
 */
#include "content/builder/core/Files.h"

#include <fstream>

#include "content/builder/core/BuildError.h"

namespace content {

namespace fs = std::filesystem;

namespace {

template <class Iterator, class Filter>
std::vector<Path> list(const Path& folder, const Filter& isWanted) {
    std::vector<Path> paths;
    if (!is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        // Only the names below `folder` count, so a listing still works when the folder itself
        // lies under one such as ".cache". For "a/.git/x" the middle name hides the file.
        const bool isHidden =
            std::ranges::any_of(entry.path().lexically_relative(folder),
                                [](const Path& name) { return name.string().starts_with('.'); });
        if (!isHidden && isWanted(entry)) paths.push_back(entry.path());
    }
    // Directory iterators promise no order, and whatever depends on the order of a listing would
    // otherwise vary between machines.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::string readFile(const Path& file) {
    std::error_code error;
    const uintmax_t size = file_size(file, error);
    if (error) throw BuildError(file, error.message());
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size sets the stream's fail bit, so a file that shrank
    // meanwhile throws too. An empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw BuildError(file, "cannot be read");
    }
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    create_directories(file.parent_path());
    // Beside the target, hence on the same file system, where a rename can replace the old file in
    // one step.
    const Path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closed before the check, as the last buffered bytes may fail only when they are flushed. The
    // old file is then still untouched.
    out.close();
    if (!out) throw BuildError(file, "cannot be written");
    rename(partial, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    return list<fs::recursive_directory_iterator>(folder, [&](const fs::directory_entry& entry) {
        return entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension);
    });
}

std::vector<Path> listFolders(const Path& folder) {
    return list<fs::directory_iterator>(
        folder, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

std::string nameWithin(const Path& folder, const Path& file, std::string_view extension) {
    // "a/b.svg" in "a" with ".png" gives "b.png"; an empty extension gives "b".
    return file.lexically_relative(folder).replace_extension(extension).string();
}

}  // namespace content
