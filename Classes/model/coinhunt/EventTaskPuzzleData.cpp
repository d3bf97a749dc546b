#include "Classes/model/coinhunt/EventTaskPuzzleData.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <numeric>

#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/coinhunt/EventTaskRect.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/util/Shuffle.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr char kCoinName[] = "Coin";
/// The coins of the hunt, from the most valuable: fewest, most, worth, look.
const std::vector<GenerateDetail> kCoinRushCoins{
    {0, 1, 10, "event_task/img_coin_4.png"},
    {1, 2, 5, "event_task/img_coin_3.png"},
    {1, 3, 3, "event_task/img_coin_2.png"},
    {61, 71, 1, "event_task/img_coin_1.png"},
};

/// Coins keep this far from the window's edges.
constexpr float kZoneInset = 50;
/// Above everything in a picture.
constexpr int kTopZ = 10000;
/// How much of a coin must show beside what covers it.
constexpr float kShowingMargin = 25;
/// Between coins that nothing covers.
constexpr float kOpenSpotDistance = 300;
constexpr int kGridColumns = 7;
constexpr int kGridRows = 11;
/// Coins worth this much or more are hidden first.
constexpr int kBigCoinValue = 2;

/// From 0 up to 1, from one draw of 32 bits.
float unitDraw(engine::Random& random) {
    constexpr double kScale = 0x1p-32;
    return static_cast<float>(static_cast<double>(random()) * kScale);
}

const engine::SpriteFrame* findFrame(const std::string& name) {
    return engine::SpriteFrameCache::shared().find(name);
}

int lowestZ(const PuzzleData& picture) {
    int lowest = kTopZ;
    for (const TreasureData* kind : picture.treasures)
        for (const TreasureItemData& place : kind->places) lowest = std::min(lowest, place.z);
    return lowest;
}

/// What is drawn over the picture's hidden objects within the window.
std::vector<EventTaskRect> findCovers(const PuzzleData& picture, const Rect& window) {
    const int lowest = lowestZ(picture);
    std::vector<EventTaskRect> covers;
    for (const ImageItemData& item : picture.imageItems) {
        const engine::SpriteFrame* frame = item.z > lowest ? findFrame(item.frameName) : nullptr;
        if (!frame) continue;
        const EventTaskRect cover{item.position, frame->rect().size(), item.z};
        if (cover.rect().intersects(window)) covers.push_back(cover);
    }
    return covers;
}

struct HidingSpots {
    /// Half under something.
    std::vector<EventTaskRect> covered;
    /// In the open, well apart.
    std::vector<EventTaskRect> open;

    bool crowds(Vec2 center) const {
        const auto near = [center](const EventTaskRect& spot) {
            return glm::distance(spot.center, center) < kOpenSpotDistance;
        };
        return std::ranges::any_of(covered, near) || std::ranges::any_of(open, near);
    }
};

/// The places of the picture's own hidden objects within the zone, where a coin would look at home.
HidingSpots findHidingSpots(const PuzzleData& picture, const Rect& window, const Rect& zone) {
    const std::vector<EventTaskRect> covers = findCovers(picture, window);
    HidingSpots spots;
    for (const TreasureData* kind : picture.treasures) {
        const engine::SpriteFrame* frame = findFrame(kind->image ? kind->image->id : kind->imageId);
        if (!frame) continue;
        for (const TreasureItemData& place : kind->places) {
            if (!zone.contains(place.position)) continue;
            const EventTaskRect spot{place.position, frame->rect().size(), place.z};
            const auto hides = [&spot](const EventTaskRect& cover) {
                return cover.isStacked(spot.z, spot.rect(), kShowingMargin);
            };
            if (std::ranges::any_of(covers, hides)) {
                spots.covered.push_back(spot);
            } else if (!spots.crowds(spot.center)) {
                spots.open.push_back(spot);
            }
        }
    }
    qelvar::shuffle(spots.covered.begin(), spots.covered.end());
    qelvar::shuffle(spots.open.begin(), spots.open.end());
    return spots;
}

/// The zone's cells, in a random order.
class Grid {
public:
    explicit Grid(const Rect& zone)
        : _zone(zone),
          _cell(zone.width / kGridColumns, zone.height / kGridRows),
          _pool(kGridColumns * kGridRows) {
        std::iota(_pool.begin(), _pool.end(), 0);
        qelvar::shuffle(_pool.begin(), _pool.end());
    }

    /// A random point of the cell that the coin's number picks.
    Vec2 pointFor(int coinNumber, engine::Random& random) const {
        const int cell = _pool[coinNumber % _pool.size()];
        const Vec2 within(cell % kGridColumns + unitDraw(random), cell / kGridColumns + unitDraw(random));
        return _zone.origin() + within * _cell;
    }

    /// Keeps other coins out of the cell that holds the point. The last cell always stays.
    void take(Vec2 point) {
        const Vec2 index = (point - _zone.origin()) / _cell;
        const int column = std::clamp(static_cast<int>(index.x), 0, kGridColumns - 1);
        const int row = std::clamp(static_cast<int>(index.y), 0, kGridRows - 1);
        const auto found = std::ranges::find(_pool, row * kGridColumns + column);
        if (found != _pool.end() && _pool.size() > 1) _pool.erase(found);
    }

private:
    Rect _zone;
    Vec2 _cell;
    std::vector<int> _pool;
};

/// Takes the last spot of the first list that has one.
bool takeSpot(HidingSpots& spots, TreasureItemData& place) {
    for (std::vector<EventTaskRect>* list : {&spots.covered, &spots.open}) {
        if (list->empty()) continue;
        place.position = list->back().center;
        place.z = list->back().z;
        list->pop_back();
        return true;
    }
    return false;
}

}  // namespace

EventTaskPuzzleData::EventTaskPuzzleData() = default;

void EventTaskPuzzleData::setEventTask(EventTaskPuzzle* task) {
    eventTask = task;
    if (task && task->id == EventTaskManager::kCoinRushId) coinTable = kCoinRushCoins;
    for (const GenerateDetail& row : coinTable) coinImages.push_back({.id = row.picture, .name = kCoinName});
}

int EventTaskPuzzleData::getItemValue(const std::string& picture) const {
    const auto row = std::ranges::find(coinTable, picture, &GenerateDetail::picture);
    return row == coinTable.end() ? 0 : row->count;
}

void EventTaskPuzzleData::generatePuzzle(PuzzleData* picture) {
    if (!picture || coinImages.empty()) return;
    engine::Random& random = engine::Chance::shared().random();

    const float width = picture->width / 2;
    const float height = picture->height / 2;
    const float x = unitDraw(random) * width;
    const float y = unitDraw(random) * height;
    window = {x, y, width, height};
    const Rect zone{x + kZoneInset, y + kZoneInset, width - 2 * kZoneInset, height - 2 * kZoneInset};

    HidingSpots spots = findHidingSpots(*picture, window, zone);
    Grid grid(zone);
    coins.clear();
    int coinNumber = 0;
    for (const GenerateDetail& row : coinTable) {
        const int count = random.integer(row.min, row.max);
        const auto image = std::ranges::find(coinImages, row.picture, &TreasureImageData::id);
        if (count < 1 || image == coinImages.end()) continue;

        auto kind = engine::makeRef<TreasureData>();
        kind->imageId = image->id;
        kind->image = &*image;
        const bool big = row.count >= kBigCoinValue;
        for (int i = 0; i < count; ++i) {
            TreasureItemData place{.id = ++coinNumber, .group = 0};
            if (!big || !takeSpot(spots, place)) {
                place.position = grid.pointFor(coinNumber, random);
                place.z = kTopZ;
            }
            if (big) grid.take(place.position);
            kind->places.push_back(place);
        }
        coins.push_back(kind);
    }
}
