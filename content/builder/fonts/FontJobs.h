#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// The two faces of the game's font go from their package to "fonts/".
Jobs fontJobs(const Sources& sources);

/// Those faces, in the package.
std::vector<Path> fontFiles(const Sources& sources);

}  // namespace content
