// Unpacking an event's zip, on the input/output worker.
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "framework/optional/events/EventAssetManager.h"

namespace qelvar {

using namespace engine;

namespace {

/// The longest entry name that a package may have, and one more.
constexpr size_t kNameLimit = 512;

bool isFolderEntry(const std::string& name) {
    return name.ends_with('/');
}

bool unpackEntry(ZipArchive& archive, const std::string& name, const std::string& folder) {
    const std::string full = folder + '/' + name;
    Files& files = Files::shared();
    if (isFolderEntry(name)) return files.createFolder(basename(full));
    // A short write, or an entry that does not match its checksum, fails the write and leaves no file.
    return files.createFolder(basename(full)) &&
           files.writeChunks(full, [&](const ChunkSink& sink) { return archive.readChunks(name, sink); });
}

}  // namespace

bool EventAssetManager::unpack(const std::string& zipPath, const std::string& folder) {
    const auto archive = ZipArchive::fromFile(zipPath);
    if (!archive) return false;
    // Entries that would land outside the folder are left out of the list, so the whole package is refused
    // before anything is written.
    if (archive->hasUnsafeNames()) {
        logError("Refused the zip %s: an entry would leave its folder", zipPath.c_str());
        return false;
    }
    for (const std::string& name : archive->names()) {
        if (name.size() >= kNameLimit || !unpackEntry(*archive, name, folder)) return false;
    }
    return true;
}

}  // namespace qelvar
