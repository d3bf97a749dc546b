#pragma once

// What a data folder holds of a player's progress, read past the game, and the checks that a pass makes of
// it after the game was cut off.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace soak {

class SavedGame {
public:
    /// Of the folder, which ends in "/". Only while no game writes to it: between commands, or once the
    /// game has ended. Opening a database rolls back a write that was cut off, as the game does. Checking
    /// them takes a while: while the game runs, it may be left to its end.
    static SavedGame read(const std::string& folder, bool checkDatabases = true);

    /// What went wrong in the folder itself: a database that fails its integrity check, or a file that was
    /// whole in `before` and is torn now. Empty when nothing did.
    std::vector<std::string> damage(const SavedGame& before) const;
    /// Progress that `before` held and this has lost: a find, coins or hints earned, a win.
    std::vector<std::string> losses(const SavedGame& before) const;

    int finds() const { return static_cast<int>(_finds.size()); }
    /// In the game file of that name, such as "game_1".
    int findsIn(const std::string& gameFile) const;
    /// A stored number of "properties.db", 0 where there is none.
    int64_t number(const std::string& key) const;
    /// Of every picture.
    int wins() const;
    /// Earned in all, whether spent or not.
    int earnedCoins() const;

private:
    /// The stored numbers of "properties.db".
    std::map<std::string, int64_t> _numbers;
    /// "game_ID[_eROUND] KIND INDEX".
    std::set<std::string> _finds;
    /// Path inside the folder, and content; of the files whose form can be judged.
    std::map<std::string, std::string> _files;
    /// The databases that failed their check, and why.
    std::vector<std::string> _brokenDatabases;
};

}  // namespace soak
