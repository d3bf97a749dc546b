#pragma once

#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// Other modes put objects of their own, which may be larger, at a place and its z: they are drawn in the
/// right order as long as they keep within this of the place's reach.
inline constexpr double kRoomAroundPlaces = 12;

/// Gives every item and place its z, from 1. Of two that overlap, the nearer comes later. The rest is free,
/// and is used to gather sprites and skeletons in long runs, since each change between them costs a draw
/// call.
void assignDrawingOrder(Picture& picture);

}  // namespace content
