#include "tests/support/Zips.h"

#include <zip.h>

namespace tests {

void writeZip(const std::string& path, const ZipEntries& entries) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    zip_close(archive);
}

}  // namespace tests
