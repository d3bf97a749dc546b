#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// The topics in strings/ are merged into "i18n/<code>.json", and those in strings/zumbra/ into
/// "zumbra/i18n/<code>.json". A key is defined once, in every language, with the placeholders of its English,
/// and its lines break only where each language allows (see `shownText`).
Jobs stringJobs(const Sources& sources);

}  // namespace content
