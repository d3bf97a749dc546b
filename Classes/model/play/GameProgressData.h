#pragma once

#include <map>
#include <string>
#include <vector>

/// How many of the hiding places of one round of a picture are found.
struct GameProgress {
    /// 0 is the classic round.
    int round = 0;
    int found = 0;
    int total = 0;

    bool operator==(const GameProgress&) const = default;
};

/// The progress of every round of every picture, for the progress bars. It is kept in the file
/// "game_progress"; one that cannot be read holds no records. Engine thread only.
class GameProgressData {
public:
    static GameProgressData& shared();

    GameProgressData();

    static std::string getDataFile();
    void load();
    /// Writes in the background.
    void save() const;

    /// Gives a picture that has no records its three, with what older versions kept of its progress.
    /// True if it did; the caller then saves.
    bool setDefaultValueIfNeeded(int puzzleId);

    /// Replaces the picture's record of that round, if it has one, and saves.
    void setGameProgress(int puzzleId, const GameProgress& progress);

    // Found and total; 0 where there is no record.
    int getNumerator(int puzzleId, int round) const;
    int getDenominator(int puzzleId, int round) const;

    /// How full to draw a bar: 0 before the first find, then from `margin` up to 95 - `margin`.
    float getFixedPercentage(int puzzleId, int round, float margin) const;

    /// Forgets what was found, keeps the totals, and saves.
    void clearData();

private:
    /// All zero where there is no record.
    GameProgress progressOf(int puzzleId, int round) const;

    std::map<int, std::vector<GameProgress>> _pictures;
};
