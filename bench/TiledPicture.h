#pragma once

// A picture of many times the area of a shipped one, at the same density, for rows that measure how the
// game's work grows with the picture.

#include <string>

namespace bench {

/// How many copies of a picture lie side by side.
struct Tiling {
    int across = 1;
    int up = 1;
};

/// Writes a level package made of the shipped one at `package`: its picture laid `across` by `up` times,
/// with every sprite, skeleton, tile map and hidden object in each copy, so that the picture has so many
/// times the area with the same density. The areas are the new picture's quarters, each cleared by all the
/// places in it. Gives `path`.
std::string writeTiledPackage(const std::string& package, Tiling tiling, const std::string& path);

}  // namespace bench
