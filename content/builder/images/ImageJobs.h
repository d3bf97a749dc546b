#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// images/res/logo.svg becomes the loose image "res/logo.png".
Jobs imageJobs(const Sources& sources);

}  // namespace content
