#pragma once

#include "content/builder/pictures/compose/Item.h"

namespace content {

/// Darkens the ground under and beside the items, as a high sun at the left would. Where shadows meet they
/// get no darker.
void paintShadows(cairo_t* ground, const std::vector<Item>& items);

}  // namespace content
