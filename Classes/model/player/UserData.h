#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Classes/model/player/UserPuzzleStatus.h"
#include "framework/util/ListenerList.h"

class Puzzle;

class CoinChangedListener {
public:
    virtual void onCoinChanged() = 0;

protected:
    ~CoinChangedListener() = default;
};

class HintChangedListener {
public:
    virtual void onHintChanged() = 0;

protected:
    ~HintChangedListener() = default;
};

/// The player's wallet and progress. When a call returns, all that it changed is on the disk, or, if the disk
/// refused, nothing has changed. Counts stop at the limits of `int`. Engine thread only.
class UserData {
public:
    static UserData& shared();

    /// Gives a new player the first hints.
    void onCreated();

    // ---- The wallet. Spending fails when the balance does not cover it or it cannot be stored, and
    // otherwise starts a cloud sync.

    int getCoin() const;
    int getTotalCoinUsed() const;
    void addCoin(int amount);
    void setCoin(int balance);
    bool useCoin(int amount);

    int getHint() const;
    int getTotalHintUsed() const;
    void addHint(int amount);
    void setHint(int balance);
    bool useHint(int amount);

    // A listener must leave before it is destroyed.
    void addCoinChangedListener(CoinChangedListener* listener) { _coinListeners.add(listener); }
    void removeCoinChangedListener(CoinChangedListener* listener) { _coinListeners.remove(listener); }
    void addHintChangedListener(HintChangedListener* listener) { _hintListeners.add(listener); }
    void removeHintChangedListener(HintChangedListener* listener) { _hintListeners.remove(listener); }

    void notifyCoinChanged();
    void notifyHintChanged();

    // ---- The way through the catalogue

    /// The catalogue index of the newest unlocked picture.
    int getPuzzleIndex() const;
    /// Ignores a negative index.
    void setPuzzleIndex(int index);
    /// Only ever moves forward.
    void updatePuzzleIndex(int index);
    bool isFirstPuzzleFinished() const;

    // ---- Each picture

    /// Wins, in any round.
    int getPuzzleFinishCount(int id) const;
    /// The wins without the first of each extra round; 1 for a picture that was never won.
    int getPuzzleClassicFinishCount(int id) const;
    /// How many of the three rounds are won.
    int getPuzzleExtraLevel(int id) const;
    /// The percentage that older versions kept of the round in play.
    int getPuzzleProgression(int id) const;

    /// Counts a win, and unlocks the next picture if this was the newest. False when it could not be stored.
    bool setPuzzleFinished(const Puzzle* puzzle);
    /// Ignores a level below the stored one or above 3. False when it could not be stored.
    bool setPuzzleExtraLevel(int id, int level);

    // ---- Finds, and the gift box that they fill. Its stage and count ignore negative values.

    int getTotalFoundCount() const;
    void addTotalFoundCount(int count);

    int getGameGiftBoxStage() const;
    int getGameGiftBoxArrived() const;
    std::time_t getGameGiftBoxStartTime() const;
    void setGameGiftBoxStage(int stage);
    void setGameGiftBoxArrived(int count);
    void setGameGiftBoxStartTime(std::time_t time);

    // ---- The account

    /// One record for each picture that has stored progress.
    std::vector<UserPuzzleStatus> getAllPuzzleStatus() const;
    /// Of each stored and each given value the larger stays. Only the first record of a picture counts.
    void updatePuzzleStatus(const std::vector<UserPuzzleStatus>& remote);

    /// The picture that a key of the property store speaks of, or -1.
    static int extractIdByKey(const std::string& key);
    static std::vector<UserPuzzleStatus>::iterator findStatusById(std::vector<UserPuzzleStatus>& list,
                                                                  int id);

    /// Leaves a new player's hints and nothing else. The coin listeners are not told.
    void clearData();

private:
    qelvar::ListenerList<CoinChangedListener> _coinListeners;
    qelvar::ListenerList<HintChangedListener> _hintListeners;
};
