/*
 * Turns the description in a level's package into the lists that the game plays with. Loading
 * opens the package, reads the description, adds names in the current language and then binds the
 * hidden objects to their images. The package stays open afterwards, because names are read from
 * it again when the language changes.
 */
#include "Classes/model/levels/PuzzleData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/util/Records.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr int kLastExtraLevel = 2;
/// Of the picture's width and height.
constexpr float kDefaultStart = 0.25f;

// Tests the larger of the two distances, so both coordinates must be practically zero.
bool isOrigin(Vec2 point) {
    return std::max(std::abs(point.x), std::abs(point.y)) < std::numeric_limits<float>::epsilon();
}

std::unordered_map<std::string, RefPtr<AnimationData>> readAnimations(const Json& object) {
    std::unordered_map<std::string, RefPtr<AnimationData>> animations;
    // If a name occurs twice, the later animation replaces the earlier one.
    for (const auto& [name, timelines] : members(object)) {
        animations[name] = makeRef<AnimationData>();
        from_json(timelines, *animations[name]);
    }
    return animations;
}

}  // namespace

PuzzleData::PuzzleData() {
    // Paired with the removal in the destructor, so that no language change reaches a level that
    // is gone.
    registerLanguageChangeListener(this);
}

PuzzleData::~PuzzleData() {
    removeLanguageChangeListener(this);
}

void PuzzleData::load(const std::string& zipPath) {
    _package = makeRef<ZipResLoader>(zipPath);
    from_json(_package->loadMsgPack(kDescriptionEntry), *this);
    onLanguageChanged();

    // Possible only now that `_treasureImages` is filled. The objects point into that list, so it
    // must not be changed while they are in use.
    for (TreasureData* treasure : treasures) treasure->assignImage(this);
    std::erase_if(treasures,
                  [](const TreasureData* treasure) { return !treasure->image || treasure->places.empty(); });
}

void PuzzleData::onLanguageChanged() {
    if (_package && !_treasureImages.empty()) loadTreasureNames(_treasureImages, *_package);
}

void PuzzleData::setExtraLevel(int level) {
    // 0, 1 and 2 are kept; 3 or -1 becomes 0.
    _extraLevel = level >= 0 && level <= kLastExtraLevel ? level : 0;
}

// With counts of 5, 12 and 20, area 1 needs 12, while areas 7 and -1 both give 20. Without any
// areas the answer is 0.
int PuzzleData::getRequiredCount(int area) const {
    if (area >= 0 && area < getGroupCount()) return _requiredCounts[static_cast<size_t>(area)];
    return _requiredCounts.empty() ? 0 : _requiredCounts.back();
}

const TreasureImageData* PuzzleData::getTreasureImage(const std::string& imageId) const {
    const auto found = std::ranges::find(_treasureImages, imageId, &TreasureImageData::id);
    return found == _treasureImages.end() ? nullptr : &*found;
}

void from_json(const Json& json, PuzzleData& level) {
    opt_to(json, "w", level.width);
    opt_to(json, "h", level.height);
    opt_to(json, "scale", level.scale);
    opt_to(json, "minScale", level.minScale);
    opt_to(json, "maxScale", level.maxScale);
    level.tileMaps = readRecords<TileMapData>(member(json, "bg"));
    level._sheets = listOf<std::string>(member(json, "atlas"));
    level.imageItems = readImageItems(member(json, "items"));
    level._requiredCounts = listOf<int>(member(json, "reqCts"));
    level._treasureImages = readRecords<TreasureImageData>(member(json, "ti"));
    level.treasures = readSharedRecords<TreasureData>(member(json, "t"));
    level.spineGroups = readRecords<SpineData>(member(json, "s"));
    level.animations = readAnimations(member(json, "a"));

    // A start at the origin counts as not given. A picture of 2000 by 1000 then starts at (500,
    // 250), which is why width and height are read before this.
    const Vec2 start = opt(json, "stPt", Vec2(0, 0));
    level._startPoint = isOrigin(start) ? Vec2(level.width, level.height) * kDefaultStart : start;
}
