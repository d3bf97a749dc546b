/*
 * Reads zip archives through libzip. `fromFile` opens one and builds an index of its usable names,
 * and the later calls work from that index, so an entry left out of it cannot be listed or read.
 * `readChunks` unpacks an entry piece by piece into a sink and checks its length against the
 * claimed size; `read` is built on it and gathers the pieces in memory.
 */
#include "engine/io/ZipArchive.h"

#include <zip.h>

#include <array>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// One chunk lies on the stack of `readChunks`, so a larger size needs more stack on every calling
// thread.
constexpr size_t kChunkSize = 64 * 1024;
constexpr uint64_t kMaxSizeInMemory = 128 * 1024 * 1024;

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::fromFile(const std::string& path) {
    const std::string fullPath = Files::shared().fullPath(path);
    if (fullPath.empty()) return nullptr;
    std::unique_ptr<ZipArchive> archive(new ZipArchive(path));
    return archive->open(fullPath) ? std::move(archive) : nullptr;
}

ZipArchive::~ZipArchive() {
    // Closes the archive without trying to write anything back.
    if (_zip) zip_discard(_zip);
}

bool ZipArchive::open(const std::string& fullPath) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* input = zip_source_file_create(fullPath.c_str(), 0, -1, &error);
    if (input) _zip = zip_open_from_source(input, ZIP_RDONLY, &error);
    if (_zip) {
        indexEntries();
    } else {
        logError("Cannot open the zip %s: %s", _path.c_str(), zip_error_strerror(&error));
        // An opened archive owns its source, but after a failure the source is still ours to free.
        // Null is allowed here.
        zip_source_free(input);
    }
    zip_error_fini(&error);
    return _zip != nullptr;
}

void ZipArchive::indexEntries() {
    const zip_int64_t count = zip_get_num_entries(_zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(_zip, index, ZIP_FL_ENC_RAW, &status) != 0 || !staysInFolder(status.name)) {
            // An entry that cannot be queried or whose name could leave the folder is skipped and
            // only flagged; the rest stay usable.
            _hasUnsafeNames = true;
        } else if (_entries.try_emplace(status.name, Entry{status.index, status.size}).second) {
            // Reached only for the first entry of a name, so `_names` has no duplicates and keeps
            // the archive's order.
            _names.emplace_back(status.name);
        }
    }
}

std::vector<std::string> ZipArchive::list(const std::string& folder) const {
    const std::string prefix = asFolder(folder);
    std::vector<std::string> children;
    std::unordered_set<std::string_view> seen;
    for (std::string_view name : _names) {
        if (!name.starts_with(prefix)) continue;
        name.remove_prefix(prefix.size());
        // Cut after the first slash, a deeper path becomes its top folder: in "img/",
        // "img/ui/b.png" gives "ui/", and `seen` lets it through once.
        if (const size_t slash = name.find('/'); slash != name.npos) name = name.substr(0, slash + 1);
        // The folder's own entry leaves an empty name, and a doubled slash leaves "/"; neither is
        // a child.
        if (!name.empty() && name != "/" && seen.insert(name).second) children.emplace_back(name);
    }
    return children;
}

std::optional<Bytes> ZipArchive::read(const std::string& name) {
    // Memory follows what really comes out, never the size that the archive claims.
    Bytes content;
    const bool whole = readChunks(name, [&](ByteView chunk) {
        // `readChunks` fails once more comes out than claimed, so limiting the claim limits the
        // memory. The lookup cannot fail, as the sink is called only for a name that was found.
        if (_entries.at(name).size > kMaxSizeInMemory) return failToRead(name, "it is too large");
        content.insert(content.end(), chunk.begin(), chunk.end());
        return true;
    });
    if (!whole) return std::nullopt;
    return content;
}

bool ZipArchive::readChunks(const std::string& name, const ChunkSink& sink) {
    const auto entry = _entries.find(name);
    // An unknown name fails without a log line.
    if (entry == _entries.end()) return false;
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(_zip, entry->second.index, 0));
    if (!file) return failToRead(name, zip_strerror(_zip));

    std::array<uint8_t, kChunkSize> chunk;
    uint64_t remaining = entry->second.size;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) return failToRead(name, zip_file_strerror(file.get()));
        // Compared before the subtraction, which would wrap round below zero. An entry of 100000
        // bytes may come as 65536 and 34464, which leaves exactly 0.
        if (static_cast<uint64_t>(count) > remaining) return failToRead(name, "it is longer than it claims");
        remaining -= count;
        // A sink that gives up must log its own reason.
        if (!sink(ByteView(chunk).first(count))) return false;
    }
    // The sink has already received data when this fails, so callers must discard it on false.
    return remaining == 0 || failToRead(name, "it is shorter than it claims");
}

// Returns false so that callers can log and fail in one expression.
bool ZipArchive::failToRead(const std::string& name, const char* reason) const {
    logError("Cannot read %s in the zip %s: %s", name.c_str(), _path.c_str(), reason);
    return false;
}

}  // namespace engine
