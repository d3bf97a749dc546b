/*
 * Builds a larger level package by repeating a level's content on a grid of copies.
 * `writeTiledPackage` reads all zip entries into memory, hands the skeleton files to a `Tiler`,
 * lets it rewrite the description, then writes the old entries plus the moved skeletons to a new
 * zip. `Tiler` works out one offset per copy up front, and each of its steps loops over that same
 * list. The skeletons must be handed over before `tiledDescription` runs, and `copiedSkeletons` is
 * complete only after it.
 */
#include "bench/TiledPicture.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>

#include "Classes/model/levels/PuzzleData.h"
#include "engine/io/ZipArchive.h"
#include "framework/util/Json.h"
#include "tests/support/Levels.h"
#include "tests/support/Zips.h"

namespace bench {

using engine::Vec2;

namespace {

/// The bone that carries a copy of a skeleton to its copy of the picture.
constexpr char kTileBone[] = "tile placement";
// `areaOf` gives an index from 0 to 3 into a list of this length, so the two must change together.
constexpr int kAreas = 4;

struct Copy {
    int column = 0;
    int row = 0;
    /// From the first copy's origin, in the level's units, y upwards.
    Vec2 offset;
};

/// A picture and the copies that tile it.
class Tiler {
public:
    Tiler(const Json& description, Tiling tiling);

    // Not const, because placing the skeletons also adds their moved files to `_skeletons`.
    Json tiledDescription(const Json& original);
    /// The skeleton files that the copies need besides the original ones, by entry name.
    const tests::ZipEntries& copiedSkeletons() const { return _skeletons; }

    /// A skeleton file of the package, which copies are made of.
    void keepSkeleton(const std::string& entry, const std::string& content) { _originals[entry] = content; }

private:
    Json tileMaps(const Json& maps) const;
    Json sprites(const Json& items) const;
    Json skeletonGroups(const Json& groups);
    Json hiddenObjects(const Json& kinds, std::vector<int>& placesInArea) const;
    /// Skeletons are placed from the picture's top left corner, which is higher in the tiled picture.
    Vec2 skeletonOffset(const Copy& copy) const;
    std::string copySkeleton(const std::string& file, const Copy& copy);
    int areaOf(Vec2 point) const;

    Vec2 _size;
    Tiling _tiling;
    std::vector<Copy> _copies;
    // Keyed by full entry name, folder included, which is how `copySkeleton` looks them up.
    std::map<std::string, std::string> _originals;
    tests::ZipEntries _skeletons;
};

Vec2 pointIn(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Json pairOf(Vec2 point) {
    return Json::array({point.x, point.y});
}

Tiler::Tiler(const Json& description, Tiling tiling)
    : _size(description.at("w").get<float>(), description.at("h").get<float>()), _tiling(tiling) {
    // Copies go row by row from the bottom left, so the first has a zero offset. With a size of
    // 100 by 50, column 1 of row 2 is moved by (100, 100).
    for (int row = 0; row < tiling.up; ++row) {
        for (int column = 0; column < tiling.across; ++column)
            _copies.push_back({column, row, _size * Vec2(column, row)});
    }
}

Json Tiler::tiledDescription(const Json& original) {
    Json tiled = original;
    const Vec2 size = _size * Vec2(_tiling.across, _tiling.up);
    tiled["w"] = size.x;
    tiled["h"] = size.y;
    // The point is scaled with the picture rather than moved into one copy, so it keeps its
    // relative position. Without one, a quarter of the size is taken: 800 by 600 gives (200, 150),
    // which a 2 by 2 tiling turns into (400, 300).
    tiled["stPt"] =
        pairOf(pointIn(original.value("stPt", pairOf(_size / 4.0f))) * Vec2(_tiling.across, _tiling.up));
    tiled["bg"] = tileMaps(original.value("bg", Json::array()));
    tiled["items"] = sprites(original.value("items", Json::array()));
    tiled["s"] = skeletonGroups(original.value("s", Json::array()));

    // `hiddenObjects` fills these counts, so it has to run before the required counts are summed.
    std::vector<int> placesInArea(kAreas);
    tiled["t"] = hiddenObjects(original.value("t", Json::array()), placesInArea);
    Json required = Json::array();
    // Each entry is a running total, not the area's own count: 3, 5, 2 and 4 places give 3, 8, 10
    // and 14.
    for (int area = 0, cleared = 0; area < kAreas; ++area) required.push_back(cleared += placesInArea[area]);
    tiled["reqCts"] = required;
    return tiled;
}

Json Tiler::tileMaps(const Json& maps) const {
    Json tiled = Json::array();
    for (const Copy& copy : _copies) {
        // Taken by value, so every copy starts from the original map and offsets do not add up.
        for (Json map : maps) {
            map["o"] = pairOf(pointIn(map.value("o", Json::array({0, 0}))) + copy.offset);
            tiled.push_back(map);
        }
    }
    return tiled;
}

Json Tiler::sprites(const Json& items) const {
    Json tiled = Json::array();
    for (const Copy& copy : _copies) {
        for (Json item : items) {
            // Unlike a map's origin, a position is mandatory here: `at` throws when it is missing.
            item["p"] = pairOf(pointIn(item.at("p")) + copy.offset);
            tiled.push_back(item);
        }
    }
    return tiled;
}

Vec2 Tiler::skeletonOffset(const Copy& copy) const {
    // With two rows of height 100, the bottom row gets y = -100 and the top row 0. So the top left
    // copy is the one that does not move.
    return {copy.offset.x, copy.offset.y - (_tiling.up - 1) * _size.y};
}

Json Tiler::skeletonGroups(const Json& groups) {
    Json tiled = groups;
    for (Json& group : tiled) {
        Json skeletons = Json::array();
        for (const Copy& copy : _copies) {
            for (Json skeleton : group.value("m", Json::array())) {
                const Vec2 offset = skeletonOffset(copy);
                Json& bounds = skeleton["bb"];
                // The first two numbers are shifted and the rest of the box is left as it is.
                bounds[0] = bounds[0].get<float>() + offset.x;
                bounds[1] = bounds[1].get<float>() + offset.y;
                skeleton["s"] = copySkeleton(skeleton.at("s").get<std::string>(), copy);
                skeletons.push_back(skeleton);
            }
        }
        // Replaced only after the loop, since every copy reads the group's original list.
        group["m"] = skeletons;
    }
    return tiled;
}

/// The same skeleton under a new root bone that moves all of it.
std::string Tiler::copySkeleton(const std::string& file, const Copy& copy) {
    const Vec2 offset = skeletonOffset(copy);
    // The copy that does not move keeps using the original file, so no entry is added for it.
    if (offset == Vec2(0, 0)) return file;
    const auto original = _originals.find(PuzzleData::kSkeletonFolder + file);
    if (original == _originals.end()) throw std::runtime_error("the package has no skeleton " + file);

    Json skeleton = Json::parse(original->second);
    // The new bone stands first, ahead of the bones that name it as their parent.
    Json bones = Json::array({{{"name", kTileBone}, {"at", pairOf(offset)}}});
    for (Json bone : skeleton.value("bones", Json::array())) {
        // Only root bones are attached to it; the others follow through their own parents, and
        // would be moved twice if they were attached as well.
        if (!bone.contains("parent")) bone["parent"] = kTileBone;
        bones.push_back(bone);
    }
    skeleton["bones"] = bones;

    // The grid position keeps names apart: "cat.json" in column 1 of row 0 becomes "cat-1-0.json".
    const std::string name = file.substr(0, file.rfind('.')) + "-" + std::to_string(copy.column) + "-" +
                             std::to_string(copy.row) + ".json";
    _skeletons.emplace_back(PuzzleData::kSkeletonFolder + name, skeleton.dump());
    return name;
}

Json Tiler::hiddenObjects(const Json& kinds, std::vector<int>& placesInArea) const {
    // One more than the largest id of all kinds together, so that ids of different copies cannot
    // meet. With a largest id of 11 the step is 12, and id 3 becomes 27 in the copy with index 2.
    int idsPerCopy = 1;
    for (const Json& kind : kinds) {
        for (const Json& place : kind.value("m", Json::array()))
            idsPerCopy = std::max(idsPerCopy, place.value("id", 0) + 1);
    }
    Json tiled = kinds;
    for (Json& kind : tiled) {
        Json places = Json::array();
        for (int index = 0; const Copy& copy : _copies) {
            for (Json place : kind.value("m", Json::array())) {
                const Vec2 point = pointIn(place.at("p")) + copy.offset;
                place["p"] = pairOf(point);
                place["id"] = place.value("id", 0) + index * idsPerCopy;
                // The area follows from the moved point in the whole tiled picture; the original
                // area is overwritten.
                place["g"] = areaOf(point);
                ++placesInArea[areaOf(point)];
                places.push_back(place);
            }
            ++index;
        }
        kind["m"] = places;
    }
    return tiled;
}

/// Lower left, lower right, upper left, upper right.
int Tiler::areaOf(Vec2 point) const {
    const Vec2 half = _size * Vec2(_tiling.across, _tiling.up) / 2.0f;
    // A point exactly on a middle line counts as right or upper. For two 100 by 100 copies side by
    // side, the middle is (100, 50), and that point itself gives 1 + 2 = 3.
    return (point.x >= half.x ? 1 : 0) + (point.y >= half.y ? 2 : 0);
}

std::string textOf(const engine::Bytes& bytes) {
    return std::string(engine::asText(bytes));
}

}  // namespace

std::string writeTiledPackage(const std::string& package, Tiling tiling, const std::string& path) {
    const auto zip = engine::ZipArchive::fromFile(package);
    if (!zip) throw std::runtime_error("cannot read " + package);
    tests::ZipEntries entries;
    for (const std::string& name : zip->names()) {
        // Folder entries have no content to read.
        if (name.ends_with('/')) continue;
        const auto content = zip->read(name);
        if (!content) throw std::runtime_error("cannot read " + name + " in " + package);
        entries.emplace_back(name, textOf(*content));
    }
    const auto description =
        std::ranges::find(entries, PuzzleData::kDescriptionEntry, &tests::ZipEntries::value_type::first);
    if (description == entries.end()) throw std::runtime_error(package + " has no description");

    const Json original = qelvar::parseMsgPack(engine::asBytes(description->second));
    Tiler tiler(original, tiling);
    for (const auto& [name, content] : entries)
        if (name.starts_with(PuzzleData::kSkeletonFolder) && name.ends_with(".json"))
            tiler.keepSkeleton(name, content);
    // `description` points into `entries`, so it is written before the skeletons are appended,
    // which could invalidate it.
    description->second = tests::packed(tiler.tiledDescription(original));
    std::ranges::copy(tiler.copiedSkeletons(), std::back_inserter(entries));
    tests::writeZip(path, entries);
    return path;
}

}  // namespace bench
