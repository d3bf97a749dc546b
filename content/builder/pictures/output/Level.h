#pragma once

#include "content/builder/core/Job.h"
#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// The entries of a picture's level package. Its frames and its atlas carry the picture's id in their names,
/// since the game keeps those of all pictures and of its screens in the same caches.
Outputs levelFiles(const Picture& picture, const Bitmap& ground);

}  // namespace content
