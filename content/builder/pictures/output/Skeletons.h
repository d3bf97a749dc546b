// The skeletons (docs/formats/skeletons.md) of a picture. Each shows one region, named like its look.
#pragma once

#include "content/builder/core/Json.h"
#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// For a piece of scenery that moves about. Its origin is the picture's top left.
Json skeletonOfPart(const Item& item);

/// For an animated kind. Its origin is the middle of its hit box.
Json skeletonOfKind(const Kind& kind);

/// Short in a file, and finer than can be seen.
double rounded(double number);

}  // namespace content
