/*
 * Judges a composed picture by its kinds, its scenery, how fairly its places are hidden and how
 * evenly they are spread, and stops at the first fault. Most rules are a count held against a
 * minimum, with the count in the message. Round 0 is the classic round, and the rules on spread
 * and tucking look at its places alone. The estimate of draw calls is also open to other callers;
 * it slides a phone screen over the picture and takes the worst spot.
 */
#include "content/builder/pictures/Rules.h"

#include "content/builder/pictures/compose/Areas.h"
#include "content/builder/pictures/compose/CoverMap.h"
#include "content/builder/pictures/compose/Hiding.h"

namespace content {
namespace {

constexpr size_t kLeastScenery = 1500;
/// The game's own layers start at z 9999.
constexpr size_t kMostScenery = 9000;
/// This also keeps a kind below the 32 places that a saved game can tell apart.
constexpr int kLeastKinds = 12;
constexpr int kLeastPlacesInArea = 30;
/// A daily round borrows the classic places in a window of this size, anywhere in the picture.
constexpr Point kDailyWindow{kPicture.right * 0.35 - 100, kPicture.bottom * 0.35 - 100};
constexpr int kLeastPlacesInWindow = 10;
/// Of the classic places, a quarter must have a tenth covered.
constexpr int kLeastTucked = kPlacesOfRound[0] / 4;
// Slightly laxer than the 0.88 that the hiding aims for, which leaves some slack between the two
// measurements.
constexpr double kMostVisibleWhenTucked = 0.9;
constexpr double kTutorialReach = 450;
constexpr Point kPhoneScreen{750, 1670};
constexpr int kMostDrawCalls = 18;

std::string textOf(Point point) {
    return std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y));
}

/// Windows of a size, all over the picture.
std::vector<Bounds> windowsOf(Point size) {
    // Gives 13 by 13 windows, 169 in all. The first lies flush with the left and top edges and the
    // last with the right and bottom ones, since the steps divide the room that the window leaves
    // free, not the picture's full size.
    constexpr int kSteps = 12;
    std::vector<Bounds> windows;
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            const Point corner{(kPicture.right - size.x) * column / kSteps,
                               (kPicture.bottom - size.y) * row / kSteps};
            // `around` wants the middle, hence the half size added to the corner.
            windows.push_back(Bounds::around(corner + size * 0.5, size));
        }
    }
    return windows;
}

void requireAtLeast(const Picture& picture, size_t count, size_t least, const std::string& what) {
    if (count >= least) return;
    picture.source.fail("too few " + what + ": " + std::to_string(count) + " of at least " +
                        std::to_string(least));
}

// Kinds are counted for each round separately, as one kind can belong to several. No likeness may
// belong to two kinds, or a player could not tell which of them is meant.
void checkKinds(const Picture& picture) {
    for (size_t round = 0; round < kPlacesOfRound.size(); ++round) {
        const auto isInRound = [&](const Kind& kind) { return kind.rounds.contains(round); };
        requireAtLeast(picture, std::ranges::count_if(picture.kinds, isInRound), kLeastKinds,
                       "kinds in round " + std::to_string(round));
    }
    requireAtLeast(picture, std::ranges::count_if(picture.kinds, &Kind::isAnimated), 1, "animated kinds");
    std::map<std::string, const Kind*> owners;
    for (const Kind& kind : picture.kinds) {
        for (const std::string& likeness : picture.library.likenesses(kind.variant)) {
            // The first kind with a likeness owns it; a later one that shares it takes the blame,
            // and the message names the owner.
            const auto [owner, isNew] = owners.emplace(likeness, &kind);
            if (!isNew)
                kind.source->fail('"' + kind.variant.name() + "\" looks like the kind \"" +
                                  owner->second->variant.name() + '"');
        }
    }
}

void checkScenery(const Picture& picture) {
    requireAtLeast(picture, picture.scenery.size(), kLeastScenery, "scenery items");
    if (picture.scenery.size() > kMostScenery)
        picture.source.fail("more than " + std::to_string(kMostScenery) + " scenery items");
    requireAtLeast(picture, std::ranges::count_if(picture.scenery, &Item::isSkeleton), 1,
                   "things that move about");
    if (const int calls = drawCallsOf(picture); calls > kMostDrawCalls) {
        picture.source.fail(std::to_string(calls) + " draw calls, of at most " +
                            std::to_string(kMostDrawCalls) +
                            ": have fewer animated kinds, or fewer things that move about among others");
    }
}

// All scenery goes into the cover map before the first place is judged. The places themselves are
// never added, so one place hiding another is caught by the overlap test and not by the visible
// share.
void checkFairness(const Picture& picture) {
    CoverMap cover;
    for (const Item& item : picture.scenery) cover.add(item, item.z);
    int tucked = 0;
    for (const Place& place : picture.places) {
        const auto refuse = [&](const char* fault) {
            place.kind->source->fail('"' + place.kind->variant.name() + "\" at " + textOf(place.at) + ' ' +
                                     fault);
        };
        // The place's own box is worked out once, when the lambda is made. Places of different
        // rounds may overlap.
        const auto overlaps = [&, box = place.reach()](const Place& other) {
            return &other != &place && other.round == place.round && other.reach().overlaps(box);
        };
        const double visible = cover.visibleShare(place, place.z);
        if (visible < 0.5) refuse("is more than half covered");
        if (!isWithinReach(place)) refuse("is out of reach");
        if (std::ranges::any_of(picture.places, overlaps)) refuse("overlaps another place");
        // Adds 1 for a classic place that is at least a tenth covered: a visible share of 0.85
        // counts, 0.95 does not.
        tucked += place.round == 0 && visible <= kMostVisibleWhenTucked;
    }
    requireAtLeast(picture, tucked, kLeastTucked, "places partly behind scenery");
}

void checkSpread(const Picture& picture) {
    const auto countClassic = [&](const auto& isCounted) {
        return std::ranges::count_if(
            picture.places, [&](const Place& place) { return place.round == 0 && isCounted(place); });
    };
    for (int area = 0; area < kAreaCount; ++area) {
        requireAtLeast(picture, countClassic([&](const Place& place) { return areaOf(place.at) == area; }),
                       kLeastPlacesInArea, "places in area " + std::to_string(area));
    }
    // A place counts for a window by its middle alone, so it may stick out over the window's
    // border. Each of the 169 windows must have enough, so one sparse corner fails the picture.
    for (const Bounds& window : windowsOf(kDailyWindow)) {
        requireAtLeast(picture, countClassic([&](const Place& place) { return window.contains(place.at); }),
                       kLeastPlacesInWindow, "places around " + textOf(window.centre()));
    }
    // The hiding gives this id to the first place it makes, but keeps an ordinary spot if it finds
    // no better one near the start. Such a spot can be too far away, which shows here.
    const auto suitsTutorial = [](const Place& place) {
        return place.id == kTutorialPlace && (place.at - kStartPoint).length() <= kTutorialReach;
    };
    requireAtLeast(picture, countClassic(suitsTutorial), 1,
                   "places of the first kind in plain sight near " + textOf(kStartPoint));
    // Skeletons do not count, since animated kinds have a rule of their own in `checkKinds`.
    requireAtLeast(picture, countClassic([](const Place& place) {
                       return !place.isSkeleton && !place.motion.isStill();
                   }),
                   1, "places with a motion");
}

}  // namespace

void checkRules(const Picture& picture) {
    checkKinds(picture);
    checkScenery(picture);
    checkFairness(picture);
    checkSpread(picture);
}

// Neighbours in drawing order that are both skeletons, or both not, share a call, so what counts
// is how often the two sorts alternate. Plain, plain, skeleton, plain makes three runs, and four
// calls with the ground.
int drawCallsOf(const Picture& picture) {
    int most = 0;
    for (size_t round = 0; round < kPlacesOfRound.size(); ++round) {
        // The reach of each item is worked out once here, and not again for each of the 169
        // windows.
        std::vector<std::pair<Bounds, bool>> drawn;
        for (const Item* item : picture.itemsOf(round)) drawn.emplace_back(item->reach(), item->isSkeleton);
        // At zoom 0.6 a screen of 750 by 1670 shows 1250 by about 2783 of the picture.
        for (const Bounds& window : windowsOf(kPhoneScreen * (1 / kSmallestZoom))) {
            int calls = 1;  // The ground.
            // Empty until the first visible item, which therefore always starts a call, whichever
            // sort it is.
            std::optional<bool> last;
            for (const auto& [reach, isSkeleton] : drawn) {
                // Items outside the window are passed over without touching `last`, so they do not
                // break a run.
                if (!reach.overlaps(window) || last == isSkeleton) continue;
                last = isSkeleton;
                ++calls;
            }
            most = std::max(most, calls);
        }
    }
    return most;
}

}  // namespace content
