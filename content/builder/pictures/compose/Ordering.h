#pragma once

#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// Gives every item and place its z, from 1. Of two that overlap, the nearer comes later. The rest is free,
/// and is used to gather sprites and skeletons in long runs, since each change between them costs a draw
/// call.
void assignDrawingOrder(Picture& picture);

}  // namespace content
