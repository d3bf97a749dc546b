/*
 * Reads the looks of hidden objects, then replaces their names with translated ones from the
 * package.
 */
#include "Classes/model/levels/TreasureImageData.h"

#include <nlohmann/json.hpp>

#include "Classes/model/packages/ZipResLoader.h"
#include "framework/text/Language.h"

void from_json(const Json& json, TreasureImageData& image) {
    opt_to(json, "i", image.id);
    opt_to(json, "n", image.name);
    opt_to(json, "a", image.atlas);
    opt_to(json, "s", image.skeleton);
}

void loadTreasureNames(std::vector<TreasureImageData>& images, ZipResLoader& package) {
    // Despite its extension, the entry is parsed as MessagePack. English replaces a whole missing
    // table, not single names missing from one.
    Json names = package.loadMsgPack("i18n/" + qelvar::getLanguageCode() + ".json");
    if (names.is_null()) names = package.loadMsgPack("i18n/en.json");
    for (TreasureImageData& image : images) opt_to(names, image.id, image.name);
}
