#pragma once

// One run of the play of the pass "writes", in a data folder of its own: a first launch with its downloads,
// some finds and a win, while one call that changes the game's files fails (see failing_writes/), then more
// play once there is space again and a restart. It tells what it found wrong.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/host/TempFolder.h"
#include "engine/core/Random.h"
#include "tests/soak/DriveProcess.h"
#include "tests/soak/Passes.h"
#include "tests/soak/Player.h"
#include "tests/soak/SavedGame.h"

namespace soak {

/// Which call fails, and how.
struct WriteFailure {
    /// Counting from 1 over the whole run; 0 fails nothing.
    long call = 0;
    bool forever = false;
    /// EIO; else ENOSPC.
    bool io = false;

    std::string describe() const;
};

struct WriteFailureOutcome {
    /// That change files, over the whole run.
    long calls = 0;
    /// Of those, the ones made before there was space again, which alone can fail.
    long failable = 0;
    /// Whether a call did fail.
    bool failed = false;
    bool won = false;
    bool downloaded = false;
    /// Whether the game found something once there was space again and the check that it saved that ran.
    bool checkedSavesAgain = false;
    std::vector<std::string> faults;
};

class WriteFailureRun {
public:
    WriteFailureRun(const SoakOptions& options, const WriteFailure& failure);

    WriteFailureOutcome run();

private:
    std::vector<std::string> environment() const;
    bool startGame(bool failing);
    void endGame();
    void play(int steps, const std::function<bool()>& isDone);
    void play(int steps);
    /// Lets the ring of progress, which counts up to a find for a while after it, show all the finds; false
    /// when the game did not answer.
    bool settle();
    bool showsWin();
    void keepSaved();
    std::vector<std::string> report() const;
    /// The calls of the run before there was space again.
    long failable() const;
    bool hasFailed() const;
    void checkSavesAgain();
    void check(const SavedGame& now, const SavedGame& before, const std::string& when);
    void fault(const std::string& what) { _outcome.faults.push_back(what); }

    const SoakOptions& _options;
    const WriteFailure _failure;
    engine::Random _chance;
    desktop::TempFolder _root;
    std::string _folder;
    std::optional<DriveProcess> _drive;
    std::optional<Player> _player;
    /// Of the run, for the faults.
    std::string _part;
    /// As it was on disk before the first call failed.
    SavedGame _savedBefore;
    /// After the latest wait.
    SavedGame _saved;
    /// The game file of the picture played once space had returned, and how many finds it must then hold.
    std::optional<std::pair<std::string, int>> _foundWithSpace;
    /// The finds that the game made then.
    int _madeWithSpace = 0;
    /// Its wins before, for a win then deletes it.
    int64_t _winsBeforeSpace = 0;
    /// And how many finds of all time "properties.db" must then count.
    int64_t _countedWithSpace = 0;
    WriteFailureOutcome _outcome;
    /// By the games that have ended.
    long _counted = 0;
};

}  // namespace soak
