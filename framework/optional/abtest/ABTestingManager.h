#pragma once

// A/B tests of level content: for some levels the game server has the player play another puzzle than the
// catalogue's. Ask for tests ahead of play with `preloadTests`, tell of each level that starts with
// `startExperiment`, and ask `getVarientPuzzleId` which puzzle a level should use (0 keeps the default);
// `loadPuzzleData` gives that puzzle's bytes. While an experiment runs, every analytics event carries its id
// and group as "exp_id" and "exp_group". Engine thread only.

#include <memory>
#include <string>

namespace qelvar {

class ABTestingManagerImpl;
class DataRef;

class ABTestingManager {
public:
    /// Made on first use, which opens the experiment file; it lasts as long as the engine.
    static ABTestingManager& shared();

    ABTestingManager();
    ~ABTestingManager();

    /// Asks the server for experiments and replacements around the level, unless it is already asking or
    /// already knows of them.
    void preloadTests(int level);
    /// Starts an experiment that begins at this level and has all its puzzles, and finishes those that lie
    /// below it.
    void startExperiment(int level);

    // Of the running experiment whose scope holds the level: 0 and "" when there is none.
    int getExperimentId(int level) const;
    std::string getExperimentGroup(int level) const;

    /// A running experiment's puzzle for the level, else the server's standing replacement, else 0.
    int getVarientPuzzleId(int level);
    /// The stored bytes of a downloaded puzzle, autoreleased; null when it is not stored.
    DataRef* loadPuzzleData(int puzzleId);

    /// Its further operations, for callers that need them.
    ABTestingManagerImpl& impl() { return *_impl; }

private:
    const std::unique_ptr<ABTestingManagerImpl> _impl;
};

}  // namespace qelvar
