#pragma once

/// How the fetching or loading of a picture ended.
enum class PuzzleLoadResult {
    /// To a load listener this is the one success, wherever the package came from.
    Downloaded = 0,
    /// The package was on disk already. Only the downloader says so.
    Cached = 1,
    Failed = 2,
    StorageFull = 3,
    PatchFailed = 4,
};
