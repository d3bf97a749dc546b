#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// Each pictures/*.xml (docs/pictures.md) becomes a level package and a thumbnail in "server/", and among the
/// assets too if it is built in, an entry of the catalogue in both, and a view in "previews/".
Jobs pictureJobs(const Sources& sources);

}  // namespace content
