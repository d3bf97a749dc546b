#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// The folder skeletons/spine/gift/, with its skeleton.json and an SVG for each region, becomes
/// "spine/gift.json", "spine/gift.atlas" and "spine/gift.webp".
Jobs skeletonJobs(const Sources& sources);

}  // namespace content
