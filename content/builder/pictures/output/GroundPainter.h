#pragma once

#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// The picture's ground, opaque and at a pixel to the point, with the shadows of all that stands on it.
Bitmap paintGround(const Picture& picture);

}  // namespace content
