/*
 * Queues downloads and runs a limited number at once, each into a temporary file that is moved to
 * its target after a 200. A task goes from `_waiting` through `start` into `_running`, and its
 * response leads to `finish`, which frees the place, starts what waits and then calls back.
 * `_running` is keyed by target, so no two transfers of one downloader write the same temporary
 * file.
 */
#include "engine/net/Downloader.h"

#include <cerrno>

#include "engine/net/PartialFile.h"

namespace engine {
namespace {

/// Owned by a transfer's callback, so that a transfer that is dropped leaves no file behind.
struct FileGuard {
    explicit FileGuard(const std::string& path) : file(std::make_shared<PartialFile>(path)) {}
    ~FileGuard() { file->discard(); }

    const std::shared_ptr<PartialFile> file;
};

// The file's error outranks the response's. A 404 gives `Status` with 404, a full disk `Storage`
// with 640, and an HTTP status of 640 is reported as 0.
std::optional<DownloadError> errorOf(const PartialFile& file, const HttpResponse& response) {
    if (const std::error_code error = file.error()) {
        const bool isFull = error.value() == ENOSPC || error.value() == EDQUOT;
        return {{DownloadError::Storage, isFull ? DownloadError::kDiskFull : error.value(), error.message()}};
    }
    if (!response.completed) return {{DownloadError::Transfer, response.errorCode, response.errorText}};
    if (response.status == 200) return std::nullopt;
    // No server may make the disk look full.
    const int internalCode = response.status == DownloadError::kDiskFull ? 0 : response.status;
    return {{DownloadError::Status, internalCode, "HTTP status " + std::to_string(response.status)}};
}

}  // namespace

Downloader::Downloader(DownloaderOptions options) : _options(std::move(options)) {}

Downloader::~Downloader() {
    // The transfers' callbacks hold `this`, so the running ones must be cancelled.
    if (Network* network = Network::ifRunning()) {
        for (const auto& [path, id] : _running) network->cancel(id);
    }
}

void Downloader::download(DownloadTask task) {
    _waiting.push_back(std::move(task));
    startWaitingTasks();
}

void Downloader::startWaitingTasks() {
    for (auto task = _waiting.begin();
         task != _waiting.end() && _running.size() < _options.maxRunningTasks;) {
        // A blocked task keeps its place without holding up others: with A, A and B waiting and
        // two places free, the first A and B start.
        if (_running.contains(task->storagePath)) {
            ++task;
        } else {
            start(*task);
            task = _waiting.erase(task);
        }
    }
}

void Downloader::start(const DownloadTask& task) {
    const auto guard = std::make_shared<FileGuard>(task.storagePath + _options.temporarySuffix);
    HttpRequest request{.url = task.requestUrl,
                        .onResponse = [this, task, guard](const HttpResponse& response) {
                            finish(task, *guard->file, response);
                        }};
    _running[task.storagePath] = Network::shared().start(
        std::move(request), {.connect = _options.timeout, .read = _options.timeout}, guard->file);
}

void Downloader::finish(const DownloadTask& task, PartialFile& file, const HttpResponse& response) {
    std::optional<DownloadError> error = errorOf(file, response);
    // The response was good, so a failed move can get its error only from the file.
    if (!error && !file.moveTo(task.storagePath)) error = errorOf(file, response);
    // This must precede the next start: a waiting task for the same target uses the same temporary
    // name.
    file.discard();
    _running.erase(task.storagePath);
    startWaitingTasks();

    // Last, and through a copy: the callback may destroy the downloader.
    if (error) {
        if (const ErrorCallback callback = _onError) callback(task, *error);
    } else if (const SuccessCallback callback = _onSuccess) {
        callback(task);
    }
}

}  // namespace engine
