#include "Classes/model/daily/DailyTaskPuzzleData.h"

#include <algorithm>
#include <numeric>

#include "Classes/model/levels/PuzzleData.h"
#include "engine/core/Random.h"
#include "framework/util/Shuffle.h"

using namespace engine;

namespace {

/// The kinds and the objects hidden in each round.
const std::vector<GenerateDetail> kRounds = {
    {3, 5, 5, ""}, {6, 10, 10, ""}, {6, 10, 10, ""}, {6, 10, 15, ""}};

/// The part of each side of the picture that the window takes: less in the first round, which is smaller.
constexpr float kFirstWindowFraction = 0.32f;
constexpr float kWindowFraction = 0.35f;
/// Objects are hidden this far inside the window, so that none sits on its edge.
constexpr float kZoneInset = 50;
/// How often a window is drawn before one is made around a hiding place.
constexpr int kWindowDraws = 8;

struct Spot {
    int z = 0;
    Vec2 position{0, 0};
};

std::vector<Spot> spotsOf(const PuzzleData& level) {
    std::vector<Spot> spots;
    for (const TreasureData* kind : level.treasures) {
        for (const TreasureItemData& place : kind->places) spots.push_back({place.z, place.position});
    }
    return spots;
}

std::vector<Spot> spotsIn(const Rect& zone, const std::vector<Spot>& spots) {
    std::vector<Spot> inside;
    std::ranges::copy_if(spots, std::back_inserter(inside),
                         [&](const Spot& spot) { return zone.contains(spot.position); });
    return inside;
}

Rect zoneOf(const Rect& window) {
    return {window.x + kZoneInset, window.y + kZoneInset, window.width - 2 * kZoneInset,
            window.height - 2 * kZoneInset};
}

}  // namespace

DailyTaskPuzzleData::DailyTaskPuzzleData() : generateDetails(kRounds) {
    qelvar::registerLanguageChangeListener(this);
}

DailyTaskPuzzleData::~DailyTaskPuzzleData() {
    qelvar::removeLanguageChangeListener(this);
}

void DailyTaskPuzzleData::setPuzzleIds(const std::vector<int>& ids) {
    puzzleIds = ids;
    round = 0;
}

Vec2 DailyTaskPuzzleData::getStartPoint() const {
    return window.center();
}

int DailyTaskPuzzleData::getNextPuzzeId() const {
    return round >= 0 && round < std::ssize(puzzleIds) ? puzzleIds[static_cast<size_t>(round)] : -1;
}

bool DailyTaskPuzzleData::generatePuzzle(const PuzzleData* level) {
    if (!level || images.empty() || round < 0 || round >= std::ssize(generateDetails)) return false;
    const std::vector<Spot> all = spotsOf(*level);
    if (all.empty()) return false;

    std::vector<Spot> spots;
    for (int draw = 0; draw < kWindowDraws && spots.empty(); ++draw) {
        chooseWindow(*level);
        spots = spotsIn(zoneOf(window), all);
    }
    if (spots.empty()) {
        // A round must have something to find: the window goes round a place, kept on the picture.
        const Spot& centre =
            all[static_cast<size_t>(Chance::shared().random().integer(0, std::ssize(all) - 1))];
        window.x = std::clamp(centre.position.x - window.width / 2, 0.0f,
                              std::max(level->width - window.width, 0.0f));
        window.y = std::clamp(centre.position.y - window.height / 2, 0.0f,
                              std::max(level->height - window.height, 0.0f));
        spots = spotsIn(zoneOf(window), all);
        if (spots.empty()) spots = {centre};
    }
    qelvar::shuffle(spots.begin(), spots.end());

    const GenerateDetail& detail = generateDetails[static_cast<size_t>(round)];
    chooseKinds(detail);
    if (treasures.empty()) return false;
    for (int i = 0; i < detail.count && !spots.empty(); ++i) {
        const Spot spot = spots.back();
        spots.pop_back();
        treasures[static_cast<size_t>(i) % treasures.size()]->places.push_back({spot.position, spot.z, i, 0});
    }
    return true;
}

void DailyTaskPuzzleData::chooseWindow(const PuzzleData& level) {
    const float fraction = round == 0 ? kFirstWindowFraction : kWindowFraction;
    Random& random = Chance::shared().random();
    const float u1 = random.real(0, 1);
    const float u2 = random.real(0, 1);
    window = {level.width * (1 - fraction) * u1, level.height * (1 - fraction) * u2, level.width * fraction,
              level.height * fraction};
}

void DailyTaskPuzzleData::chooseKinds(const GenerateDetail& detail) {
    const int kinds = Chance::shared().random().integer(detail.min, detail.max);
    if (kinds <= 0) return;

    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), size_t{0});
    qelvar::shuffle(order.begin(), order.end());
    order.resize(std::min(order.size(), static_cast<size_t>(kinds)));

    treasures.clear();
    for (const size_t index : order) {
        auto kind = makeRef<TreasureData>();
        // The game tells kinds apart, and finds their frames, by this id.
        kind->imageId = images[index].id;
        kind->image = &images[index];
        treasures.push_back(kind);
    }
}
