#include "content/builder/pictures/compose/Hiding.h"

#include "content/builder/pictures/compose/Areas.h"
#include "content/builder/pictures/compose/CoverMap.h"

namespace content {
namespace {

/// Of the places, those that should be partly covered, and what stays visible of such a one.
constexpr double kTuckedShare = 0.6;
constexpr double kLeastVisible = 0.6;
constexpr double kMostVisibleWhenTucked = 0.88;
/// Of the places of a kind that has "near" or "upon", those that follow it.
constexpr double kHostedShare = 0.7;
/// Of the places of a kind that has a motion, those that move.
constexpr double kMovingShare = 0.5;

constexpr int kSpotsCompared = 160;
constexpr int kMostTries = 20000;
constexpr double kGapBetweenHitBoxes = 30;

/// Daily rounds and coin hunts number their own places from 0, and would run the motions of these.
constexpr int kFirstId = 101;

/// Where a kind might lie.
struct Habitat {
    Habitat(const Picture& picture, const Kind& kind) : kind(&kind) {
        const Element& find = *kind.source;
        materials = picture.library.materialsAmong(splitWords(find.text("on", "land")), find);
        if (find.has("near")) neighbours = sceneryNamed(picture, find, "near");
        if (find.has("upon")) perches = sceneryNamed(picture, find, "upon");
        const Box box = kind.look->bitmap.visibleBox();
        middleToFoot = 0.45 * box.height / kResolution;
    }

    const Kind* kind;
    std::set<std::string> materials;
    std::vector<Item> neighbours;
    std::vector<Item> perches;
    double middleToFoot = 0;
};

class Hider {
public:
    Hider(Picture& picture, const Footprints& footprints)
        : _picture(picture), _footprints(footprints), _random(picture.random.branch("hiding")) {
        for (const Item& item : picture.scenery) _cover.add(item, item.travels ? HUGE_VAL : item.depth);
    }

    void hideRound(size_t round) {
        std::vector<Habitat> habitats;
        for (const Kind& kind : _picture.kinds) {
            if (kind.rounds.contains(round)) habitats.emplace_back(_picture, kind);
        }
        for (size_t count = 0; count < kPlacesOfRound[round] && !habitats.empty(); ++count) {
            const Habitat& habitat = habitats[count % habitats.size()];
            const Place place = newPlace(*habitat.kind, round);
            const bool isForTutorial = _picture.places.empty();
            _picture.places.push_back(isForTutorial ? tutorialPlace(habitat, place)
                                                    : bestPlace(habitat, place));
        }
    }

private:
    Place newPlace(const Kind& kind, size_t round) {
        Place place{{.look = kind.look, .motion = kind.loop, .isSkeleton = kind.isAnimated()},
                    &kind,
                    round,
                    kFirstId + static_cast<int>(_picture.places.size())};
        const Element& find = *kind.source;
        if (find.has("motion") && !kind.isAnimated() && _random.chance(kMovingShare)) {
            place.motion =
                Motion::read(_picture.library.motion(find.text("motion"), find), _random.between(0, 1));
            if (place.motion.leavesItsPlace())
                find.fail("only an animated kind can have a motion with \"move\"");
        }
        return place;
    }

    /// In plain sight, and as near to the start as can be.
    Place tutorialPlace(const Habitat& habitat, Place place) {
        const auto distance = [](const Place& spot) { return (spot.at - kStartPoint).length(); };
        Place best = bestPlace(habitat, place);
        for (int tries = 0; tries < kMostTries; ++tries) {
            if (!moveToRandomSpot(place, habitat) || distance(place) >= distance(best)) continue;
            if (isWithinReach(place) && _cover.visibleShare(place, place.depth) == 1) best = place;
        }
        best.id = kTutorialPlace;
        return best;
    }

    /// Of many spots the loneliest, with a liking for those that are covered as much as is wanted.
    Place bestPlace(const Habitat& habitat, Place place) {
        const bool wantsTucking = _random.chance(kTuckedShare);
        std::optional<Place> best;
        double bestScore = 0;
        for (int tries = 0, spots = 0; tries < kMostTries && (spots < kSpotsCompared || !best); ++tries) {
            if (!moveToRandomSpot(place, habitat) || !isWithinReach(place)) continue;
            ++spots;
            const double room = roomAround(place);
            if (room <= bestScore) continue;
            const double visible = _cover.visibleShare(place, place.depth);
            const double score = (visible <= kMostVisibleWhenTucked) == wantsTucking ? room : room * 0.5;
            if (visible < kLeastVisible || score <= bestScore) continue;
            best = place;
            bestScore = score;
        }
        if (!best)
            place.kind->source->fail("there is no room left to hide \"" + place.kind->variant.name() + '"');
        return *best;
    }

    bool moveToRandomSpot(Place& place, const Habitat& habitat) {
        const bool isHosted = _random.chance(kHostedShare);
        if (isHosted && !habitat.perches.empty()) return perch(place, _random.pick(habitat.perches));
        const Point foot = isHosted && !habitat.neighbours.empty()
                               ? spotNear(_random.pick(habitat.neighbours), _random)
                               : _random.within(kPicture);
        place.at = {std::round(foot.x), std::round(foot.y - habitat.middleToFoot)};
        place.depth = foot.y;
        return _footprints.at(foot) != Use::StoodOn &&
               _picture.ground.isAmong(habitat.materials, Bounds::around(foot, {30, 16}));
    }

    /// On the upper part of a thing, such as a roof or the crown of a tree.
    bool perch(Place& place, const Item& host) {
        const Point size = host.look->size();
        const Point spot = _random.within({size.x * 0.15, size.y * 0.15, size.x * 0.85, size.y * 0.5});
        const Point at = transformed(host.placement(), spot);
        place.at = {std::round(at.x), std::round(at.y)};
        place.depth = host.depth + 0.5;
        return host.look->covers(spot);
    }

    /// The distance to the nearest place of the round; 0 where hit boxes would touch. Its own kind seems
    /// nearer, and so does the picture's edge, along which places would otherwise gather.
    double roomAround(const Place& place) const {
        const Bounds box = place.reach().grown(kGapBetweenHitBoxes);
        const Point at = place.at;
        double room = 60 + 1.5 * std::min({at.x, at.y, kPicture.right - at.x, kPicture.bottom - at.y});
        for (const Place& other : _picture.places) {
            if (other.round != place.round) continue;
            const double distance = (other.at - at).length();
            if (distance < 3 * box.width() && box.overlaps(other.reach())) return 0;
            room = std::min(room, other.kind == place.kind ? distance / 2.5 : distance);
        }
        return room;
    }

    Picture& _picture;
    const Footprints& _footprints;
    Random _random;
    CoverMap _cover;
};

}  // namespace

void hideObjects(Picture& picture, const Footprints& footprints) {
    Hider hider(picture, footprints);
    for (size_t round = 0; round < kPlacesOfRound.size(); ++round) hider.hideRound(round);
}

bool isWithinReach(const Place& place) {
    return (place.round == 0 ? withinReachOfArea(areaOf(place.at)) : kWithinReach).contains(place.reach());
}

}  // namespace content
