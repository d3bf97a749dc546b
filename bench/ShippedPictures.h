#pragma once

// The pictures that the build ships, as the local server hands them out.

#include <cstddef>
#include <string>

class Puzzle;
namespace tests {
class Game;
}

namespace bench {

/// The package of this catalogue entry, as the build ships it.
std::string shippedPackage(const Puzzle& puzzle);

/// The place in the catalogue of the picture with the most sprites and hidden objects: the busiest frame
/// that the shipped content can make. The game must be running.
size_t busiestPicture();

/// Its sprites and hidden objects' places.
size_t thingsIn(const std::string& package);

/// Opens the busiest picture, as a new player first sees it, and gives its English name.
std::string playBusiestPicture(tests::Game& game);

}  // namespace bench
