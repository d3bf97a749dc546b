#pragma once

// What the damage pass's server publishes: the built content, which a player's first hour is played on, and
// then a newer build of a picture and a newer version of each package with the same bytes, so that a player
// who comes back asks for patches and downloads them.

#include <string>

namespace soak {

struct ContentUpdate {
    /// In the catalogue, of the picture that has a newer build.
    size_t pictureIndex = 0;
};

/// Into `folder`, ending in "/", which must not exist yet.
void copyBuiltContent(const std::string& folder);

/// Makes the catalogue's last picture and every package one build newer. Throws when the content holds no
/// picture.
ContentUpdate publishNewerBuilds(const std::string& folder);

}  // namespace soak
