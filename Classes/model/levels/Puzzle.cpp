/*
 * Answers questions about a catalogue picture by asking the player's data and the store, and reads
 * catalogue entries from JSON. The fetched and the built-in catalogue go through the same reader.
 */
#include "Classes/model/levels/Puzzle.h"

#include <nlohmann/json.hpp>

#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/UserData.h"
#include "framework/util/Records.h"

using namespace qelvar;

bool Puzzle::isLocked() const {
    // With a player's index of 3, the pictures 0 to 3 are open and 4 is locked.
    return index > UserData::shared().getPuzzleIndex();
}

bool Puzzle::isFinished() const {
    return UserData::shared().getPuzzleFinishCount(id) > 0;
}

std::string Puzzle::getStorageFile() const {
    return PuzzleStore::getStorageFile(this);
}

std::string Puzzle::getBuiltinFile() const {
    return PuzzleStore::getBuiltinFile(resource);
}

void from_json(const Json& json, Puzzle& puzzle) {
    opt_to(json, "id", puzzle.id);
    opt_to(json, "name", puzzle.names);
    opt_to(member(json, "attr"), "thumb", puzzle.thumbnail);

    // The package's fields lie in a nested object. Those that are missing leave the defaults of
    // the entry.
    const Json& package = member(json, "data");
    opt_to(package, "resource", puzzle.resource);
    opt_to(package, "md5", puzzle.digest);
    opt_to(package, "size", puzzle.size);
    opt_to(package, "buildNum", puzzle.buildNumber);
}

PuzzleList readCatalogue(const Json& document) {
    return readSharedRecords<Puzzle>(member(document, "puzzles"));
}

PuzzleList readBuiltinCatalogue() {
    return readCatalogue(parseMsgPackFile("data/puzzles"));
}
