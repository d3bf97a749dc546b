/*
 * Resolves an address in steps: builtin callback, builtin prefix, image cache, download. loadUrl
 * answers the first three on the spot; for a download it parks the callback in `_runningTasks`,
 * and the downloader's success or error handler passes the result to finishTask, which tells
 * everyone who waited.
 */
#include "framework/images/UrlImageLoader.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/images/FileCache.h"
#include "framework/util/Md5.h"

namespace qelvar {

using namespace engine;

UrlImageLoader::UrlImageLoader() {
    _downloader.setOnSuccess([this](const DownloadTask& task) {
        // Done before the listeners hear of the file; checkQuota spares the newest one.
        FileCache::getImages().checkQuota();
        finishTask(task.requestUrl, true, task.storagePath);
    });
    _downloader.setOnError(
        [this](const DownloadTask& task, const DownloadError&) { finishTask(task.requestUrl, false, {}); });
}

UrlImageLoader& UrlImageLoader::getInstance() {
    return singleton<UrlImageLoader>();
}

void UrlImageLoader::setBuiltinCache(std::string prefix, std::string dir) {
    _builtinPrefix = std::move(prefix);
    _builtinDir = std::move(dir);
}

std::string UrlImageLoader::getBuiltinFile(const std::string& url) const {
    if (_builtinCallback) {
        if (std::string path = _builtinCallback(url); !path.empty()) return path;
    }
    // An empty prefix would match every address, so it means that none is set.
    if (_builtinPrefix.empty() || !url.starts_with(_builtinPrefix)) return {};
    const std::string rest = url.substr(_builtinPrefix.size());
    // Addresses come from servers, and must not lead out of the folder.
    const bool isPackaged = staysInFolder("./" + rest) && Files::shared().exists(_builtinDir + rest);
    return isPackaged ? _builtinDir + rest : "";
}

void UrlImageLoader::loadUrl(const std::string& url, Callback callback) {
    if (url.empty()) return callback(false, {});
    if (const std::string builtin = getBuiltinFile(url); !builtin.empty()) return callback(true, builtin);

    const FileCache& cache = FileCache::getImages();
    // The hash gives any address a name of fixed length without slashes.
    const std::string name = md5(url);
    if (cache.isExists(name)) return callback(true, cache.getFullName(name));

    const auto [task, isNew] = _runningTasks.try_emplace(url);
    // Queued before the download starts, so that no answer can miss it. Later requests for the
    // same address only join the queue.
    task->second.push_back(std::move(callback));
    if (isNew) _downloader.download({.requestUrl = url, .storagePath = cache.getFullName(name)});
}

void UrlImageLoader::finishTask(const std::string& url, bool ok, const std::string& path) {
    // Off the list first: a listener may ask for the same address again.
    const auto task = _runningTasks.extract(url);
    if (!task) return;
    for (const Callback& listener : task.mapped()) listener(ok, path);
}

}  // namespace qelvar
