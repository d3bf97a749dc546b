/*
 * Ranks the catalogue's pictures by how much their shipped packages hold, and opens the fullest.
 * Each package is loaded into a `PuzzleData` of its own just to be counted. The winner travels as
 * a catalogue index, so the catalogue must keep its order until the name is read.
 */
#include "bench/ShippedPictures.h"

#include <stdexcept>

#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "desktop/host/BuildFolder.h"
#include "server/Addresses.h"
#include "tests/play/Game.h"

namespace bench {

std::string shippedPackage(const Puzzle& puzzle) {
    // The path starts with "/", and the folder ends in one.
    return desktop::serverContentFolder() + server::levelPath(puzzle.id, puzzle.buildNumber).substr(1);
}

size_t thingsIn(const std::string& package) {
    const auto level = engine::makeRef<PuzzleData>();
    level->load(package);
    size_t things = level->imageItems.size();
    // A kind counts once for each place: 40 image items and kinds with 3 and 5 places make 48.
    for (const auto& kind : level->treasures) things += kind->places.size();
    return things;
}

size_t busiestPicture() {
    const PuzzleList& pictures = PuzzleStore::shared().getPuzzles();
    // One past the last index means none found; a tie keeps the earlier picture.
    size_t busiest = pictures.size();
    size_t most = 0;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const size_t things = thingsIn(shippedPackage(*pictures[index]));
        if (things > most) {
            most = things;
            busiest = index;
        }
    }
    if (busiest == pictures.size()) throw std::runtime_error("no shipped picture has anything in it");
    return busiest;
}

std::string playBusiestPicture(tests::Game& game) {
    const size_t busiest = busiestPicture();
    game.play(busiest);
    return PuzzleStore::shared().getPuzzles().at(busiest)->names.at("en");
}

}  // namespace bench
