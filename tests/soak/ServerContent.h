#pragma once

// A content folder for the local server of a pass: a copy of the built one, in which a picture can be given
// a new build while the game is not running, so that the game patches or downloads it anew when the player
// next opens it.

#include <nlohmann/json.hpp>

#include <string>

namespace soak {

class ServerContent {
public:
    /// Copies the build's content folder, both ending in "/", to `folder`.
    ServerContent(const std::string& builtFolder, const std::string& folder);

    const std::string& folder() const { return _folder; }

    /// Publishes a new build of every picture, a package that differs from the last one in a few bytes at
    /// its end. With `keepOlder`, the server can patch to it from each build it held; without, it holds the
    /// new build alone, which only a whole download brings.
    void publishAll(bool keepOlder);
    /// Of the picture in the catalogue; 0 for a picture that it does not list.
    int build(int pictureId) const;

private:
    void publish(nlohmann::json& data, int pictureId, bool keepOlder);
    void saveCatalogue() const;

    std::string _folder;
    nlohmann::json _catalogue;
};

}  // namespace soak
