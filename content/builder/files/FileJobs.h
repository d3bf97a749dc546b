#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// Everything in files/ is an asset as it is.
Jobs fileJobs(const Sources& sources);

}  // namespace content
