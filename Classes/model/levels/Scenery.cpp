/*
 * Fills the descriptions of a level's tile maps, sprites and skeletons from short-named JSON
 * members. A skeleton group reads its own atlas and then its items as nested records.
 */
#include "Classes/model/levels/Scenery.h"

#include "framework/util/Records.h"

using namespace qelvar;

void from_json(const Json& json, TileMapData& map) {
    opt_to(json, "t", map.file);
    opt_to(json, "o", map.offset);
}

void from_json(const Json& json, ImageItemData& item) {
    opt_to(json, "n", item.frameName);
    opt_to(json, "p", item.position);
    opt_to(json, "z", item.z);
    opt_to(json, "id", item.id);
    opt_to(json, "fx", item.flippedX);
    opt_to(json, "fy", item.flippedY);
    // One "s" sets both axes, so 2 gives a scale of (2, 2), and "sx" and "sy" are then not looked
    // at.
    const bool isEven = hasMember(json, "s");
    opt_to(json, isEven ? "s" : "sx", item.scale.x);
    opt_to(json, isEven ? "s" : "sy", item.scale.y);
    opt_to(json, "a", item.rotation);
}

void from_json(const Json& json, SpineItemData& item) {
    opt_to(json, "s", item.skeleton);
    opt_to(json, "z", item.z);
    opt_to(json, "bb", item.bounds);
}

void from_json(const Json& json, SpineData& group) {
    opt_to(json, "a", group.atlas);
    group.items = readRecords<SpineItemData>(member(json, "m"));
}

std::vector<ImageItemData> readImageItems(const Json& array) {
    std::vector<ImageItemData> items;
    for (const Json& record : recordsOf(array)) {
        // This ends the list instead of skipping one record: if the second of three is bad, only
        // the first is returned.
        if (hasMember(record, "s") && !valueOf<float>(member(record, "s"))) break;
        from_json(record, items.emplace_back());
    }
    return items;
}
