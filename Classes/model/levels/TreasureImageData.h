#pragma once

#include <string>
#include <vector>

#include "framework/util/Json.h"

class ZipResLoader;

/// The look and name of one kind of hidden object.
struct TreasureImageData {
    /// For a still object, also the name of its sprite frame.
    std::string id;
    /// As the player reads it.
    std::string name;
    // For an animated object, the full paths of these entries of its package.
    std::string atlas;
    std::string skeleton;
};

void from_json(const Json& json, TreasureImageData& image);

/// Gives the images their names from the package's table for the current language, or else from its English
/// one. An image that the table does not list keeps the name it has.
void loadTreasureNames(std::vector<TreasureImageData>& images, ZipResLoader& package);
