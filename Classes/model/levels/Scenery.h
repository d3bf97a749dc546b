#pragma once

// What a level's picture is made of, besides its hidden objects. Lengths are in the picture's units.

#include <string>
#include <vector>

#include "framework/util/Json.h"

/// One background tile map.
struct TileMapData {
    /// Below "tmx/" in the package.
    std::string file;
    engine::Vec2 offset{0, 0};
};

/// One sprite.
struct ImageItemData {
    /// Also the name of its animation, if the level has one.
    std::string frameName;
    engine::Vec2 position{0, 0};
    int z = 0;
    int id = -1;
    bool flippedX = false;
    bool flippedY = false;
    engine::Vec2 scale{1, 1};
    /// Degrees.
    float rotation = 0;
};

/// One skeleton.
struct SpineItemData {
    /// Below "spine/" in the package.
    std::string skeleton;
    int z = 0;
    /// It need not be drawn while this is out of sight. All zero for none.
    engine::Rect bounds;
};

/// The skeletons that share an atlas.
struct SpineData {
    /// Below "spine/" in the package.
    std::string atlas;
    std::vector<SpineItemData> items;
};

void from_json(const Json& json, TileMapData& map);
void from_json(const Json& json, ImageItemData& item);
void from_json(const Json& json, SpineItemData& item);
void from_json(const Json& json, SpineData& group);

/// The elements up to the first that is no object, or whose "s" is no number.
std::vector<ImageItemData> readImageItems(const Json& array);
