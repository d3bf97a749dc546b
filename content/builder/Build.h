#pragma once

#include "content/builder/core/JobRunner.h"

namespace content {

/// Brings all that is made from the content tree up to date in the build folder. Throws when it cannot
/// start; what goes wrong with a source is in the report.
BuildReport buildContent(const Path& contentFolder, const Path& buildFolder);

}  // namespace content
