#pragma once

// A content folder for the local server of a pass: a copy of the built one, in which pictures and packages
// can be published anew while the game is not running, so that the game patches or downloads them when the
// player next asks.

#include <nlohmann/json.hpp>

#include <string>

namespace soak {

class ServerContent {
public:
    /// Copies the build's content folder, both ending in "/", to `folder`, which must not exist yet.
    ServerContent(const std::string& builtFolder, const std::string& folder);

    const std::string& folder() const { return _folder; }

    /// Publishes a new build of every picture, a package that differs from the last one in a few bytes at
    /// its end. With `keepOlder`, the server can patch to it from each build it held; without, it holds the
    /// new build alone, which only a whole download brings.
    void publishAll(bool keepOlder);
    /// Publishes the catalogue's last picture and every package one build newer, with the same bytes, and
    /// gives the picture's index in the catalogue. Throws when the content holds no picture.
    size_t publishSameBytesAnew();
    /// Of the picture in the catalogue; 0 for a picture that it does not list.
    int build(int pictureId) const;

private:
    void publish(nlohmann::json& data, int pictureId, bool keepOlder);
    void publishPackageAnew(const std::string& name);
    /// The address of the file at `to`, a copy of the one at `from`; both start with "/".
    std::string copyWithin(const std::string& from, const std::string& to) const;
    void saveCatalogue() const;

    std::string _folder;
    nlohmann::json _catalogue;
};

}  // namespace soak
