#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/coinhunt/EventTaskPuzzleData.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/levels/ExtraTreasureData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/play/GameMode.h"

namespace engine {
class SpriteFrameCache;
}

/// One running game: what is played, what is found, and for how long. A classic game is kept in a file (see
/// docs/formats/saved-games.md); in the other modes nothing here touches the disk. Engine thread only.
class GameData : public engine::RefCounted {
public:
    /// The round that the level is set to, as it was last saved; autoreleased. The classic round stands in
    /// for an extra one that has nothing to find. Whatever the file holds, only places that exist count as
    /// found, and a game that would start complete starts afresh. A mode's record, of which at most one is
    /// given, makes it a game of that mode.
    static GameData* load(PuzzleData* level, ChallengePuzzleData* challenge = nullptr,
                          DailyTaskPuzzleData* dailyTask = nullptr, EventTaskPuzzleData* eventTask = nullptr);

    // ---- Hidden objects. `index` counts within a kind's places.

    const TreasureList& getTreasures() const;
    /// Where the frames of the hidden objects are.
    engine::SpriteFrameCache* getSpriteFrameCache() const;

    void setFound(const TreasureData* kind, int index);
    bool isFound(const TreasureData* kind, int index) const;
    int getFoundCount(const TreasureData* kind) const;
    bool isAllFound(const TreasureData* kind) const;

    int getTotalFoundCount() const;
    /// What the finds are worth in a coin hunt; 0 in any other game.
    int getTotalFoundValue() const;
    /// A challenge is won by its required count of finds.
    int getTreasureTotalCount() const;
    bool isAllTreasuresFound() const { return getTotalFoundCount() == getTreasureTotalCount(); }
    /// From 0 to 100.
    float getProgression() const;

    // ---- Areas. They open one by one in a first play; any other game has them all open.

    /// The last open area, from 0; the number of areas once none is left to open or clear.
    int getCurrentGroupIndex() const;
    bool isLastGroup() const;
    /// The finds, from the start of the game, that clear what is open.
    int getCurrentRequireCount() const;
    int getCurrentLeftCount() const;
    /// Whether the latest find has cleared what was open.
    bool isCurrentGroupFound() const;

    // ---- Time

    void update(float seconds);
    float getCountDown() const { return countDown; }
    bool isTimeout() const { return mode != GameMode::Classic && elapsed >= countDown; }
    /// Allows more time.
    void revive();
    bool shouldShowAdBreak() const;

    // ---- The picture

    int getPuzzleId() const { return puzzleData->getId(); }
    /// Its place in the catalogue.
    int getPuzzleIndex() const { return puzzleData->puzzle->index; }
    float getInitScale() const;
    float getMinScale() const;
    float getMaxScale() const;
    engine::Vec2 getStartPoint() const;
    /// The part of the picture that is played on.
    engine::Rect getBorder() const;

    // ---- Files

    /// Empty unless the game is a classic one.
    std::string getDataFile(int ofRound) const;
    /// Writes in the background.
    void save() const;
    /// Deletes the file, for good: a save that is still under way does not bring it back.
    void clean() const;
    /// Forgets the finds, the time and the hints, and deletes the file.
    void reset();
    /// Counts the round as won and then deletes the file. Where the win cannot be stored, as on a full disk,
    /// the file stays, every place found, and a classic round's win counts when it is next loaded. False
    /// then.
    bool storeWin() const;
    /// Tells `GameProgressData` how far the round has got. A save of the file that has not been seen to reach
    /// the disk, as on a full one, is made again first, so that the finds are not lost once there is space.
    void saveProgression() const;

    /// Deletes the saved games of all pictures, and the file of their progress.
    static void clearData();

    GameMode mode = GameMode::Classic;
    /// Never null.
    const engine::RefPtr<PuzzleData> puzzleData;
    /// Null except in an extra round.
    engine::RefPtr<ExtraTreasureData> extraData;
    // Each is null outside its mode.
    const engine::RefPtr<ChallengePuzzleData> challengeData;
    const engine::RefPtr<DailyTaskPuzzleData> dailyTaskData;
    const engine::RefPtr<EventTaskPuzzleData> eventTaskData;
    /// 0 is the classic round, 1 "Adventure" and 2 "Mastermind".
    int round = 0;
    /// The classic round of a picture that was never finished.
    bool firstPlay = false;

    // Seconds played, and in a timed mode those allowed, revives included.
    float elapsed = 0;
    float countDown = 0;
    int reviveCount = 0;
    int hintsUsed = 0;

    /// Seconds since the last advertisement.
    float adBreakTimer = 0;
    /// No break comes before the player has found this many objects, over all games.
    int adBreakFirst = 20;
    /// Seconds between breaks; 0 for none.
    int adBreakInterval = 90;

    /// The indexes of the places found, by the kind's image id.
    std::unordered_map<std::string, std::set<int>> foundMap;

private:
    GameData(PuzzleData* level, ChallengePuzzleData* challenge, DailyTaskPuzzleData* dailyTask,
             EventTaskPuzzleData* eventTask);

    /// Of the saves of the file. The outcome of one may come after the game is gone.
    struct Saves {
        uint64_t latest = 0;
        /// Whether the latest has been made, or the file deleted since.
        bool isStored = true;
    };

    void applyStoredFile();
    void moveMisplacedFile() const;
    /// False when that round had nothing left to find, and was reset.
    bool resumeRound(int wantedRound);
    void readFile();
    void fixFoundIfUpdated();

    const std::shared_ptr<Saves> _saves = std::make_shared<Saves>();
};
