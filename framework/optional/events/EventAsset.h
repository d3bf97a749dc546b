#pragma once

#include <cstdint>
#include <string>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

namespace qelvar {

/// One event that the game server announces, with the zip package that holds its files. Its record is kept
/// by `EventAssetManager`, which changes it on the engine thread only.
class EventAsset : public engine::RefCounted {
public:
    enum State : int32_t {
        /// Not downloaded yet.
        Announced = 0,
        Downloading = 1,
        /// The download or the unpacking failed, or the run ended during the download.
        Failed = 2,
        /// Unpacked into its folder.
        Ready = 3,
        /// Its files are deleted and it is off the list.
        Removed = 4,
    };

    ~EventAsset() override = default;

    /// The folder that the package is unpacked into when `sub` is empty, and otherwise a path in it.
    virtual std::string getPath(const std::string& sub = "") const;

    int32_t id = 0;
    std::string name;
    /// The address of the zip package.
    std::string resource;
    State st = Announced;
};

// As "id", "name", "resource" and "st". Reading skips what is missing or mistyped.
void to_json(Json& json, const EventAsset& asset);
void from_json(const Json& json, EventAsset& asset);

}  // namespace qelvar
