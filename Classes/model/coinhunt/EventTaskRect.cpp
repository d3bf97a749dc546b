/*
 * Tests whether a cover overlaps a coin's spot and still leaves a wide enough strip of it showing.
 */
#include "Classes/model/coinhunt/EventTaskRect.h"

bool EventTaskRect::isStacked(int spotZ, const engine::Rect& spot, float margin) const {
    // Equal depth still counts as lying over the spot.
    if (z < spotZ) return false;
    const engine::Rect cover = rect();
    if (!cover.intersects(spot)) return false;
    return cover.x - spot.x > margin || cover.y - spot.y > margin || spot.maxX() - cover.maxX() > margin ||
           spot.maxY() - cover.maxY() > margin;
}
