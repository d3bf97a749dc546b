#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/model/levels/CachedVersion.h"
#include "Classes/model/levels/PuzzleDownloadTaskPool.h"
#include "engine/net/Downloader.h"

/// Brings level packages onto the disk: from the assets, by a patch to an older build, or whole. A good copy
/// stays until its successor has been verified. Engine thread only.
///
/// A request's callback runs exactly once: at once with `Cached`, or when the download ends. Requests for one
/// picture share a download, and a callback may ask for that picture again.
class PuzzleDownloader {
public:
    using Callback = PuzzleDownloadTask::Callback;

    static PuzzleDownloader& shared();

    PuzzleDownloader();
    ~PuzzleDownloader();

    /// For a player who waits: it goes before every preload, and an older build on disk is updated.
    void loadPuzzle(Puzzle* puzzle, const Callback& callback);
    /// In the background, lowest id first. Any build on disk will do.
    void preloadPuzzle(Puzzle* puzzle, const Callback& callback);

    /// Null when there is none. It is good until the next download ends.
    const CachedVersion* findCachedVersion(int puzzleId) const;
    /// Whether the record's file is there, with the recorded size. False for null.
    bool isCacheValid(const CachedVersion* version) const;
    /// Whether the entry's storage file has the entry's size and digest.
    bool verifyContentFile(const Puzzle* puzzle) const;
    /// Deletes the picture's copy on disk unless it has its recorded digest, so that it is fetched again.
    void removeCopyIfDamaged(int puzzleId) const;

    PuzzleDownloadTask* getRunningTaskById(const std::string& id);

private:
    // ---- The records: PuzzleDownloaderVersions.cpp

    bool hasCurrentCopy(const Puzzle* puzzle) const;
    void loadCachedVersions();
    void adoptBuiltinPackage(const Puzzle* puzzle);
    /// Whether the storage file holds the package afterwards.
    bool copyBuiltinDataIfNeed(const Puzzle* puzzle);
    void setCachedVersion(const Puzzle* puzzle);
    bool saveCachedVersions() const;
    /// Also deletes the picture's other files.
    void saveNewCachedVersion(const Puzzle* puzzle);

    // ---- The downloads

    void request(Puzzle* puzzle, int priority, const Callback& callback);
    void activeDownloader();
    /// The answer is empty when the server names no patch.
    void loadPatchUrl(const CachedVersion* version, const std::function<void(const std::string&)>& answer);
    void startTransfer(const PuzzleDownloadTask& task);

    std::optional<PuzzleDownloadTask> takeRunningTask(const std::string& id);
    void onFileTaskSuccess(const engine::DownloadTask& transfer);
    void onFileTaskFailure(const engine::DownloadTask& transfer, const engine::DownloadError& error);
    void finishFullDownload(const PuzzleDownloadTask& task);
    void finishPatchDownload(const PuzzleDownloadTask& task, const std::string& patchFile);
    bool patchCachedCopy(const PuzzleDownloadTask& task, const std::string& patchFile);
    void succeed(const PuzzleDownloadTask& task, PuzzleLoadResult result);
    void retryWithoutPatch(PuzzleDownloadTask task);

    std::vector<CachedVersion> _cachedVersions;
    /// No patch is asked for these again while the program runs.
    std::set<std::string> _patchFailedIds;
    PuzzleDownloadTaskPool _pool;
    std::vector<PuzzleDownloadTask> _runningTasks;
    engine::Downloader _downloader;
};
