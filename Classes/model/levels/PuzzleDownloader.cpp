/*
 * Fetches level packages in the background and tells the callers how it went. Requests wait in the
 * pool until a timer moves them to the running list, where a download first asks for a patch if an
 * older copy is usable. The transfer carries the picture's id, by which its end is matched to the
 * running task. A finished file is checked and recorded before the callbacks run, and a patch that
 * fails sends its task back to the pool for the full package.
 */
#include "Classes/model/levels/PuzzleDownloader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/packages/VerifiedFiles.h"
#include "Classes/online/Stats.h"
#include "bridge/Device.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/online/NetworkUtils.h"
#include "framework/text/Format.h"
#include "framework/util/Md5.h"

using namespace engine;
using qelvar::member;

namespace {

// Preloads use the picture's id as their priority, so this one goes ahead of all positive ids.
constexpr int kPlayerPriority = 0;
constexpr size_t kMaxRunningTasks = 2;
constexpr float kPumpSeconds = 0.5f;

bool isPatch(const PuzzleDownloadTask& task) {
    return !task.patchUrl.empty();
}

void reportEnd(const std::string& event, const PuzzleDownloadTask& task, Json params) {
    params["pId"] = task.puzzle->id;
    params["duration"] = static_cast<double>(Clock::shared().now() - task.startTime);
    Stats::onEvent(event, params);
}

void reportFailure(const PuzzleDownloadTask& task, const std::string& reason, Json params = {}) {
    params["network"] = zumbra::getNetworkStatus();
    params["reason"] = reason;
    reportEnd("Puzzle_DL_fail", task, std::move(params));
}

bool acceptPackage(const Puzzle* puzzle) {
    return acceptCandidate(puzzle->getStorageFile(), puzzle->size, puzzle->digest);
}

// Every request that was joined to the task gets the same result.
void notify(const PuzzleDownloadTask& task, PuzzleLoadResult result) {
    for (const auto& callback : task.callbacks) callback(result);
}

}  // namespace

PuzzleDownloader& PuzzleDownloader::shared() {
    return singleton<PuzzleDownloader>();
}

PuzzleDownloader::PuzzleDownloader() {
    loadCachedVersions();
    _downloader.setOnSuccess(std::bind_front(&PuzzleDownloader::onFileTaskSuccess, this));
    _downloader.setOnError(std::bind_front(&PuzzleDownloader::onFileTaskFailure, this));
    // A tick starts one download at most, so two waiting tasks need two ticks even when nothing is
    // running.
    Scheduler::shared().schedule(this, "active_downloader", kPumpSeconds,
                                 [this](float) { activeDownloader(); });
}

PuzzleDownloader::~PuzzleDownloader() {
    // The timer's function holds a plain `this`, so it must not outlive the downloader.
    Scheduler::shared().unscheduleAll(this);
}

// ---- Requests

void PuzzleDownloader::loadPuzzle(Puzzle* puzzle, const Callback& callback) {
    if (hasCurrentCopy(puzzle)) return callback(PuzzleLoadResult::Cached);
    request(puzzle, kPlayerPriority, callback);
}

void PuzzleDownloader::preloadPuzzle(Puzzle* puzzle, const Callback& callback) {
    // This check sees only the cached version that belongs to the id, not the build that the
    // catalogue asks for.
    if (isCacheValid(findCachedVersion(puzzle->id))) return callback(PuzzleLoadResult::Cached);
    request(puzzle, puzzle->id, callback);
}

// Keeps one task per picture. A repeated request only adds its callback to the task that is
// running or waiting.
void PuzzleDownloader::request(Puzzle* puzzle, int priority, const Callback& callback) {
    const std::string id = std::to_string(puzzle->id);
    if (PuzzleDownloadTask* running = getRunningTaskById(id)) {
        running->callbacks.push_back(callback);
    } else if (_pool.contains(id)) {
        // Priority is raised but not lowered. If picture 12 waits with priority 12, a player's
        // request makes it 0, and a later preload leaves it there.
        if (priority == kPlayerPriority) _pool.setPriority(id, priority);
        _pool.pushBackCallback(id, callback);
    } else {
        _pool.enqueue({.priority = priority, .id = id, .puzzle = puzzle, .callbacks = {callback}});
    }
}

PuzzleDownloadTask* PuzzleDownloader::getRunningTaskById(const std::string& id) {
    const auto task = std::ranges::find(_runningTasks, id, &PuzzleDownloadTask::id);
    return task == _runningTasks.end() ? nullptr : &*task;
}

// ---- Starting a download

void PuzzleDownloader::activeDownloader() {
    if (_pool.empty() || _runningTasks.size() >= kMaxRunningTasks) return;
    // The task takes up a running slot from here on, also while it still waits for the patch's
    // address.
    PuzzleDownloadTask& task = _runningTasks.emplace_back(_pool.dequeue());
    task.startTime = Clock::shared().now();
    Stats::onEvent("Puzzle_DL_start", {{"pId", task.puzzle->id}});

    const CachedVersion* version = findCachedVersion(task.puzzle->id);
    // A patch needs a valid old copy to work on, and is not tried again for a picture whose patch
    // has failed.
    if (!isCacheValid(version) || _patchFailedIds.contains(task.id)) return startTransfer(task);
    // The answer looks the task up by id instead of keeping a reference, because the list may have
    // changed by then.
    loadPatchUrl(version, [id = task.id](const std::string& url) {
        if (PuzzleDownloadTask* running = shared().getRunningTaskById(id)) {
            running->patchUrl = url;
            shared().startTransfer(*running);
        }
    });
}

void PuzzleDownloader::loadPatchUrl(const CachedVersion* version,
                                    const std::function<void(const std::string&)>& answer) {
    const std::string path =
        qelvar::formatText("puzzles/dataWithPatch/%d?build=%d", version->puzzleId, version->build);
    qelvar::NetworkUtils::GET(path, [answer](bool ok, const std::string& text) {
        const Json reply = ok ? qelvar::parseJson(text) : Json();
        // A failed request, or a reply without a patch, yields an empty address. The task then
        // counts as a full download.
        answer(opt(member(member(reply, "payload"), "patch"), "resource", ""));
    });
}

// A patch is stored in the writable folder under the MD5 of its address. A full package goes to
// the candidate path, not straight to the storage file.
void PuzzleDownloader::startTransfer(const PuzzleDownloadTask& task) {
    if (isPatch(task)) {
        _downloader.download({task.patchUrl, Files::shared().writablePath() + md5(task.patchUrl), task.id});
    } else {
        _downloader.download({task.puzzle->resource, candidatePath(task.puzzle->getStorageFile()), task.id});
    }
}

// ---- Ending one. Its task leaves the list first, so that a callback can ask for the picture again.

std::optional<PuzzleDownloadTask> PuzzleDownloader::takeRunningTask(const std::string& id) {
    const auto running = std::ranges::find(_runningTasks, id, &PuzzleDownloadTask::id);
    // A transfer whose task is no longer listed has nobody to tell, and both handlers ignore it.
    if (running == _runningTasks.end()) return std::nullopt;
    PuzzleDownloadTask task = std::move(*running);
    _runningTasks.erase(running);
    return task;
}

void PuzzleDownloader::onFileTaskSuccess(const DownloadTask& transfer) {
    const auto task = takeRunningTask(transfer.identifier);
    if (!task) return;
    if (isPatch(*task)) {
        finishPatchDownload(*task, transfer.storagePath);
    } else {
        finishFullDownload(*task);
    }
}

void PuzzleDownloader::onFileTaskFailure(const DownloadTask& transfer, const DownloadError& error) {
    const auto task = takeRunningTask(transfer.identifier);
    if (!task) return;
    reportFailure(*task, error.text,
                  {{"patch", isPatch(*task)}, {"code", error.code}, {"code2", error.internalCode}});
    const bool isDiskFull = error.internalCode == DownloadError::kDiskFull;
    const auto result = isDiskFull ? PuzzleLoadResult::StorageFull : PuzzleLoadResult::Failed;
    // The callbacks are posted to the scheduler instead of being run inside the downloader's error
    // handler. The lambda keeps its own copy of the task, which has already left the list.
    Scheduler::shared().post([task, result] { notify(*task, result); });
}

void PuzzleDownloader::finishFullDownload(const PuzzleDownloadTask& task) {
    if (acceptPackage(task.puzzle)) return succeed(task, PuzzleLoadResult::Downloaded);
    reportFailure(task, "corrupt");
    notify(task, PuzzleLoadResult::Failed);
}

// There are three ways out: the patched package is accepted, the patch could not be applied but
// the right package is already there, or the task goes back for a full download. The callbacks run
// in the first two only.
void PuzzleDownloader::finishPatchDownload(const PuzzleDownloadTask& task, const std::string& patchFile) {
    const bool patched = patchCachedCopy(task, patchFile);
    // The patch has served its purpose whether or not it could be applied.
    Files::shared().remove(patchFile);

    if (patched && acceptPackage(task.puzzle)) {
        succeed(task, PuzzleLoadResult::Downloaded);
    } else if (!patched && verifyContentFile(task.puzzle)) {
        // An earlier run fetched the package and did not get to record it.
        succeed(task, PuzzleLoadResult::PatchFailed);
    } else {
        reportFailure(task, "corrupt");
        retryWithoutPatch(task);
    }
}

bool PuzzleDownloader::patchCachedCopy(const PuzzleDownloadTask& task, const std::string& patchFile) {
    const Puzzle* puzzle = task.puzzle;
    const CachedVersion* old = findCachedVersion(puzzle->id);
    if (old && patchIntoCandidate(old->getContentFile(), patchFile, puzzle->getStorageFile(), puzzle->size)) {
        return true;
    }
    reportFailure(task, old ? "patch fail" : "missing cached file", {{"patch", true}});
    // From now on `activeDownloader` skips the patch for this picture.
    _patchFailedIds.insert(task.id);
    return false;
}

void PuzzleDownloader::succeed(const PuzzleDownloadTask& task, PuzzleLoadResult result) {
    // The version is recorded before the callbacks run, so one that asks for the picture again
    // meets the new record.
    saveNewCachedVersion(task.puzzle);
    reportEnd("Puzzle_DL_succ", task, {{"patch", isPatch(task)}});
    notify(task, result);
}

void PuzzleDownloader::retryWithoutPatch(PuzzleDownloadTask task) {
    // The fault may lie in the old copy. If not, it can still be played should the full download fail too.
    removeCopyIfDamaged(task.puzzle->id);
    // Also needed when the patch could be applied but its result was not accepted, a case that
    // `patchCachedCopy` does not mark.
    _patchFailedIds.insert(task.id);
    // Otherwise the next run would still count as a patch and fetch the same address.
    task.patchUrl.clear();
    // The callbacks travel with the task and are called when the full download ends. A failure
    // there is final, so a task is not queued again a second time.
    _pool.enqueue(task);
}
