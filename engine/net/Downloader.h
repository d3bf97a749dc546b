#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/Network.h"

namespace engine {

struct DownloadTask {
    /// As it was asked for, wherever the file came from in the end.
    std::string requestUrl;
    std::string storagePath;
    /// The caller's own; it need not be unique.
    std::string identifier;
};

struct DownloadError {
    /// The numbers are reported to analytics: keep them.
    enum Code { Transfer = 1, Status = 2, Storage = 3 };
    static constexpr int kDiskFull = 640;

    Code code = Transfer;
    /// `kDiskFull`, or else by `code`: libcurl's error, the HTTP status, or the system's error number.
    int internalCode = 0;
    std::string text;
};

struct DownloaderOptions {
    size_t maxRunningTasks = 6;
    /// How long connecting may take, and how long a download may stand still.
    std::chrono::seconds timeout{30};
    std::string temporarySuffix = ".tmp";
};

/// Fetches files into the writable folder, under the same rules as `HttpClient`. Engine thread only.
///
/// A download is written beside its target and renamed when it is whole, so a failed one, which includes any
/// status but 200, leaves the target as it was. Each task ends in one callback, in a later frame.
class Downloader {
public:
    using SuccessCallback = std::function<void(const DownloadTask&)>;
    using ErrorCallback = std::function<void(const DownloadTask&, const DownloadError&)>;

    explicit Downloader(DownloaderOptions options = {});
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    /// Drops its tasks, with no callbacks. It may be called from inside one.
    ~Downloader();

    void setOnSuccess(SuccessCallback callback) { _onSuccess = std::move(callback); }
    void setOnError(ErrorCallback callback) { _onError = std::move(callback); }

    /// The task waits its turn while too many run, or while another has the same storage path.
    /// Missing folders are made.
    void download(DownloadTask task);

private:
    void startWaitingTasks();
    void start(const DownloadTask& task);
    void finish(const DownloadTask& task, PartialFile& file, const HttpResponse& response);

    const DownloaderOptions _options;
    SuccessCallback _onSuccess;
    ErrorCallback _onError;
    std::vector<DownloadTask> _waiting;
    /// By storage path.
    std::map<std::string, Network::TransferId> _running;
};

}  // namespace engine
