#include "tests/support/Zips.h"

#include <zip.h>

namespace tests {

void writeZip(const std::string& path, const ZipEntries& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) return;
    for (const auto& [name, content] : entries) {
        // The archive takes the source only when it takes the entry: a name that it holds already, or one
        // that a zero byte cuts short into one, is not taken.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (zip_file_add(archive, name.c_str(), source, 0) < 0) zip_source_free(source);
    }
    if (zip_close(archive) != 0) zip_discard(archive);
}

}  // namespace tests
