#include "content/builder/pictures/compose/Ordering.h"

namespace content {
namespace {

struct Entry {
    Item* item;
    Bounds reach;
    /// Those that it must be drawn over.
    std::vector<Entry*> behind = {};
    /// Even runs hold sprites, and odd ones skeletons.
    std::optional<int> run = {};
};

/// The item's depth where it comes nearest to the other; nothing if it never touches that.
std::optional<double> depthOnMeeting(const Item& item, const Entry& other) {
    if (!item.travels) return item.depth;
    std::optional<double> depth;
    double nearest = HUGE_VAL;
    for (const Pose& pose : item.motion.poses) {
        const double distance = (item.at + pose.offset - other.item->at).length();
        if (distance >= nearest || !item.bounds(pose).overlaps(other.reach)) continue;
        nearest = distance;
        depth = item.depth + pose.offset.y;
    }
    return depth;
}

void link(Entry& first, Entry& second) {
    if (!first.reach.overlaps(second.reach)) return;
    const std::optional<double> firstDepth = depthOnMeeting(*first.item, second);
    const std::optional<double> secondDepth = depthOnMeeting(*second.item, first);
    if (!firstDepth || !secondDepth) return;
    if (*firstDepth <= *secondDepth) {
        second.behind.push_back(&first);
    } else {
        first.behind.push_back(&second);
    }
}

/// Puts the entry in the earliest run that it can have, after all that is behind it. A traveller can be both
/// before and behind a group of things; such a circle is cut where it closes.
void settle(Entry& entry, std::vector<Entry*>& settled) {
    if (entry.run) return;
    entry.run = 0;
    int run = 0;
    for (Entry* other : entry.behind) {
        settle(*other, settled);
        run = std::max(run, *other->run);
    }
    entry.run = run + (run % 2 != entry.item->isSkeleton);
    settled.push_back(&entry);
}

}  // namespace

void assignDrawingOrder(Picture& picture) {
    std::vector<Entry> entries;
    for (Item& item : picture.scenery) entries.push_back({&item, item.reach()});
    for (Place& place : picture.places) entries.push_back({&place, place.reach().grown(kRoomAroundPlaces)});
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.item->depth; });
    for (size_t second = 0; second < entries.size(); ++second) {
        for (size_t first = 0; first < second; ++first) link(entries[first], entries[second]);
    }

    std::vector<Entry*> order;
    // Travellers first: a circle is then cut at one of them, and what stands still keeps its true order.
    for (const bool travellers : {true, false}) {
        for (Entry& entry : entries) {
            if (entry.item->travels == travellers) settle(entry, order);
        }
    }
    std::ranges::stable_sort(order, {}, &Entry::run);
    int z = 0;
    for (Entry* entry : order) entry->item->z = ++z;
}

}  // namespace content
