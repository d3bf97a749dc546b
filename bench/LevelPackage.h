#pragma once

// The package of a picture as the level's load reads it: its images become the level's textures. The engine
// must be running.

#include <memory>
#include <string>
#include <vector>

class Puzzle;
namespace engine {
class ZipArchive;
}

namespace bench {

/// The path of the picture's package on disk. Throws when there is none.
std::string packageOf(const Puzzle& puzzle);
/// Throws when it cannot be opened.
std::unique_ptr<engine::ZipArchive> openPackage(const std::string& path);
/// The PNG and WebP entries.
std::vector<std::string> imagesIn(const engine::ZipArchive& package);
/// What the package's images take as textures, four bytes a pixel. Throws when one does not decode.
size_t textureBytesOf(const std::string& path);

}  // namespace bench
