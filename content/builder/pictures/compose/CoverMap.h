#pragma once

#include "content/builder/pictures/compose/Grid.h"
#include "content/builder/pictures/compose/Item.h"

namespace content {

/// For each spot of the picture, the rank of the foremost item that ever covers it. What moves counts as
/// being in all its poses at once.
class CoverMap {
public:
    void add(const Item& item, double rank);

    /// The share of an item's pixels that nothing of a higher rank covers, in its worst pose.
    double visibleShare(const Item& item, double rank) const;

private:
    Grid<float, 2> _ranks{-HUGE_VALF};
};

}  // namespace content
