/*
 * Runs the loads that a player waits for and the preloading in the background, both on top of the
 * downloader. A load goes through the download, the reading of the package and a turn in the
 * texture queue to a single report, and its id stays in `_loadingIds` until then. The preloading
 * walks up the catalogue by index, with a timer between one answer and the next request. The
 * downloader may answer at once, so state must be set before it is called.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/levels/PuzzleDownloader.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/Stats.h"
#include "engine/core/Scheduler.h"

using namespace engine;

namespace {

constexpr char kPreloadTimer[] = "preload";
constexpr int kPreloadsPerRun = 10;
constexpr float kLongestPreloadBackOff = 60;

bool isOnDisk(PuzzleLoadResult result) {
    return result == PuzzleLoadResult::Downloaded || result == PuzzleLoadResult::Cached;
}

}  // namespace

std::optional<std::string> PuzzleStore::findPackage(int id) {
    PuzzleDownloader& downloader = PuzzleDownloader::shared();
    const CachedVersion* version = downloader.findCachedVersion(id);
    if (!downloader.isCacheValid(version)) return std::nullopt;
    return version->getContentFile();
}

void PuzzleStore::loadPuzzleData(Puzzle* puzzle) {
    if (!_loadingIds.insert(puzzle->id).second) return;
    // The `RefPtr` keeps the entry alive if the catalogue is replaced during the download.
    PuzzleDownloader::shared().loadPuzzle(
        puzzle, [this, entry = RefPtr(puzzle)](PuzzleLoadResult result) { onPackageFetched(entry, result); });
}

void PuzzleStore::onPackageFetched(Puzzle* puzzle, PuzzleLoadResult result) {
    // Even after a success the file need not be this entry's: the load may have joined the download of
    // another build, begun before the catalogue was replaced.
    const auto package = findPackage(puzzle->id);
    // A success without a usable file becomes `Failed`, while a failure such as `StorageFull`
    // keeps its own reason. If an update failed but an older build is there, the load simply goes
    // on with that.
    if (!package) {
        return notifyPuzzleLoaded(isOnDisk(result) ? PuzzleLoadResult::Failed : result, puzzle->id, nullptr);
    }

    const auto level = makeRef<PuzzleData>();
    level->load(*package);
    level->puzzle = puzzle;
    _textureQueue.push_back(level);
    // A size of 1 means that nobody else is loading. A second level makes it 2 and waits for
    // `onTexturesLoaded` to start it.
    if (_textureQueue.size() == 1) loadNextTextures();
}

void PuzzleStore::loadNextTextures() {
    // This reference keeps the level alive even if the callback comes during `loadTextures` and
    // takes it off the queue.
    const RefPtr<PuzzleData> level = _textureQueue.front();
    level->loadTextures([this](bool ok) { onTexturesLoaded(ok); });
}

void PuzzleStore::onTexturesLoaded(bool ok) {
    // It keeps its turn until all have heard, in case a listener asks for another picture.
    PuzzleData* level = _textureQueue.front();
    if (!ok) {
        Stats::onEvent("Puzzle_load_failed", {{"texture_size", Texture::maxSize()}});
        // A copy on disk counts as whole by its size alone, and one that is damaged would fail for good.
        PuzzleDownloader::shared().removeCopyIfDamaged(level->getId());
    }
    notifyPuzzleLoaded(ok ? PuzzleLoadResult::Downloaded : PuzzleLoadResult::Failed, level->getId(), level);
    _textureQueue.pop_front();
    if (!_textureQueue.empty()) loadNextTextures();
}

void PuzzleStore::notifyPuzzleLoaded(PuzzleLoadResult result, int puzzleId, PuzzleData* data) {
    // The id goes first, so that a listener can ask for the same picture again from within the
    // report.
    _loadingIds.erase(puzzleId);
    _loadListeners.notify(&PuzzleLoadListener::onPuzzleLoaded, result, puzzleId, data);
}

void PuzzleStore::startPreload() {
    Scheduler::shared().unschedule(this, kPreloadTimer);
    // Stopping the timer cancels a step that is waiting, and the new number voids the answer to a
    // download still under way. The back-off is not reset, so further failures continue from the
    // wait already reached.
    ++_preloadRun;
    _preloadCursor = UserData::shared().getPuzzleIndex();
    _preloadCount = 0;
    preloadPuzzleData();
}

void PuzzleStore::preloadPuzzleData() {
    // Finds the first index above the cursor: 4 leads to entry 5. At the end of the list or after
    // ten packages no timer is set, and the run is over.
    const auto next = std::ranges::upper_bound(_puzzles, _preloadCursor, {}, &Puzzle::index);
    if (next == _puzzles.end() || _preloadCount >= kPreloadsPerRun) return;
    PuzzleDownloader::shared().preloadPuzzle(*next, [this, run = _preloadRun](PuzzleLoadResult result) {
        if (run == _preloadRun) onPreloaded(result);
    });
}

void PuzzleStore::onPreloaded(PuzzleLoadResult result) {
    if (isOnDisk(result)) {
        _preloadBackOff = kShortestPreloadBackOff;
        ++_preloadCursor;
        ++_preloadCount;
    } else {
        // The cursor stays, so the same picture is tried again. The waits grow from 0.5 to 1, 2,
        // 4, 8, 16 and 32 seconds, and then stay at 60.
        _preloadBackOff = std::min(_preloadBackOff * 2, kLongestPreloadBackOff);
    }
    Scheduler::shared().scheduleOnce(this, kPreloadTimer, _preloadBackOff, [this] { preloadPuzzleData(); });
}
