#include "content/builder/challenges/Places.h"

#include "content/builder/pictures/compose/CoverMap.h"
#include "content/builder/pictures/compose/Ordering.h"
#include "content/builder/pictures/output/View.h"

namespace content {
namespace {

/// In the window's points: the round buttons of the top corners above, and the footer below, which a player
/// never gets past, even at the smallest zoom.
constexpr double kSideMargin = 60;
constexpr double kTopMargin = 150;
constexpr double kBottomMargin = 320;
constexpr double kGapBetweenThings = 24;

/// Nothing that is drawn later ever covers any pixel of it, whatever either does, and nothing that moves
/// about passes it. And it stands on dry ground: what the collections hide would not float.
class ClearView {
public:
    explicit ClearView(const Picture& picture) : _ground(picture.ground) {
        for (const Item& item : picture.scenery) _cover.add(item, item.travels ? HUGE_VAL : item.z);
        const Library& library = picture.library;
        _dry = library.materialsAmong({"any"}, picture.source);
        for (const std::string& wet : library.materialsAmong({"water"}, picture.source)) _dry.erase(wet);
    }

    bool isClear(const Item& shown) const { return _cover.visibleShare(shown, shown.z) == 1; }
    bool isDry(Point foot) const { return _ground.isAmong(_dry, Bounds::around(foot, kFootprint)); }

private:
    /// Of a thing that stands at a point.
    static constexpr Point kFootprint{30, 16};

    const Ground& _ground;
    std::set<std::string> _dry;
    CoverMap _cover;
};

/// The item at the place, if it can be seen and tapped there and is drawn in the right order.
std::optional<Item> shownAt(const Place& place, const Item& look, const Bounds& reach,
                            const ClearView& view) {
    Item shown = look;
    shown.at = place.at;
    shown.depth = place.depth;
    shown.z = place.z;
    const Bounds box = shown.reach();
    if (!reach.contains(box) || !place.reach().grown(kRoomAroundPlaces).contains(box)) return {};
    if (!view.isDry({place.at.x, place.depth}) || !view.isClear(shown)) return {};
    return shown;
}

double distanceToNearest(Point point, const std::vector<ChallengePlace>& chosen) {
    double nearest = HUGE_VAL;
    for (const ChallengePlace& other : chosen) nearest = std::min(nearest, (other.shown.at - point).length());
    return nearest;
}

bool overlapsAny(const Item& shown, const std::vector<ChallengePlace>& chosen) {
    const Bounds box = shown.reach().grown(kGapBetweenThings);
    return std::ranges::any_of(
        chosen, [&](const ChallengePlace& other) { return box.overlaps(other.shown.reach()); });
}

}  // namespace

Bounds withinReachOfBorder(const Bounds& border) {
    return {border.left + kSideMargin, border.top + kTopMargin, border.right - kSideMargin,
            border.bottom - kBottomMargin};
}

Bounds borderOf(const Challenge& challenge) {
    return windowAround(challenge.around, kBorderSize);
}

std::vector<ChallengePlace> placeChallenge(const Picture& picture, const Challenge& challenge,
                                           const std::map<std::string, Item>& looks, size_t count) {
    const ClearView view(picture);
    const Bounds border = borderOf(challenge);
    const Bounds reach = withinReachOfBorder(border);
    std::vector<ChallengePlace> chosen;
    for (size_t index = 0; index < count; ++index) {
        const ChallengeItem* item = challenge.items[index % challenge.items.size()];
        const Item& look = looks.at(item->id);
        std::optional<Item> best;
        double bestRoom = -1;
        for (const Place& place : picture.places) {
            const std::optional<Item> shown = shownAt(place, look, reach, view);
            if (!shown || overlapsAny(*shown, chosen)) continue;
            // The first goes nearest the middle, where the game starts; the others then fill the window.
            const double room = chosen.empty() ? -(shown->at - border.centre()).length()
                                               : distanceToNearest(shown->at, chosen);
            if (best && room <= bestRoom) continue;
            best = shown;
            bestRoom = room;
        }
        if (!best) {
            challenge.source->fail("the picture has room for only " + std::to_string(chosen.size()) +
                                   " things in plain sight here; move \"around\" or hide fewer");
        }
        chosen.push_back({item, *best});
    }
    return chosen;
}

}  // namespace content
