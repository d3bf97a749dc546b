/*
 * Keeps files in named folders and trims each folder by age. The constructor prepares the folder,
 * callers store files at the paths from getFullName, and checkQuota has to be called after a
 * write, since nothing here watches the folder. The folder itself is the only record: sizes and
 * ages are read afresh on each check.
 */
#include "framework/images/FileCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/net/Downloader.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr int64_t kMebibyte = 1 << 20;

// singleton() is asked by type, so each cache needs a type of its own.
struct ImageCache : FileCache {
    ImageCache() : FileCache("imgCache", 20 * kMebibyte) {}
};

struct LevelCache : FileCache {
    LevelCache() : FileCache("lvCache", 2 * kMebibyte) {}
};

struct CachedFile {
    std::string path;
    int64_t size;
    std::chrono::nanoseconds changeTime;
};

// Matches the suffix of a downloader with default options.
bool isUnfinishedDownload(const std::string& path) {
    return path.ends_with(DownloaderOptions().temporarySuffix);
}

std::vector<CachedFile> filesNewestFirst(const std::string& folder) {
    const Files& files = Files::shared();
    std::vector<CachedFile> found;
    for (const std::string& path : files.list(folder)) {
        const int64_t size = files.size(path);
        if (size <= 0 || isUnfinishedDownload(path)) continue;
        // A file whose time can't be read counts as the oldest and is among the first to go.
        found.push_back({path, size, files.changeTime(path).value_or(std::chrono::nanoseconds::zero())});
    }
    std::ranges::stable_sort(found, std::greater(), &CachedFile::changeTime);
    return found;
}

}  // namespace

FileCache::FileCache(std::string name, int64_t quota) : _name(std::move(name)), _quota(quota) {
    Files& files = Files::shared();
    files.createFolder(folder());
    for (const std::string& path : files.list(folder())) {
        if (isUnfinishedDownload(path)) files.remove(path);
    }
}

FileCache& FileCache::getImages() {
    return singleton<ImageCache>();
}

FileCache& FileCache::getLevels() {
    return singleton<LevelCache>();
}

std::string FileCache::folder() const {
    return Files::shared().writablePath() + _name + '/';
}

std::string FileCache::getFullName(const std::string& fileName) const {
    return folder() + fileName;
}

bool FileCache::isExists(const std::string& fileName) const {
    return Files::shared().exists(getFullName(fileName));
}

void FileCache::checkQuota() {
    std::vector<CachedFile> cached = filesNewestFirst(folder());
    int64_t total = 0;
    for (const CachedFile& file : cached) total += file.size;
    // With a quota of 20 MiB and files of 12, 6 and 5 MiB from new to old, the 5 goes and 18
    // remain.
    for (; total > _quota && cached.size() > 1; cached.pop_back()) {
        Files::shared().remove(cached.back().path);
        total -= cached.back().size;
    }
}

}  // namespace qelvar
