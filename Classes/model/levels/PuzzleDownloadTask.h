#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "Classes/model/levels/Puzzle.h"
#include "Classes/model/levels/PuzzleLoadResult.h"
#include "engine/core/RefCounted.h"

/// The download of one picture's level package, queued or running.
struct PuzzleDownloadTask {
    using Callback = std::function<void(PuzzleLoadResult)>;

    /// The lowest runs first.
    int priority = 0;
    /// 0 until it first starts.
    std::time_t startTime = 0;
    /// The picture's id in decimal.
    std::string id;
    /// Empty unless this run of the task fetches a patch.
    std::string patchUrl;
    engine::RefPtr<Puzzle> puzzle;
    /// In the order of their requests.
    std::vector<Callback> callbacks;
};
