#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// The recipe sounds/common/click.json becomes "sfx/common/click.mp3".
Jobs soundJobs(const Sources& sources);

/// The instruments that all recipes share: an input of every job that calls `renderSoundFile`.
Path instrumentsFile(const Sources& sources);

/// The MP3 bytes of a recipe, wherever it lies. Throws a BuildError that names the faulty file.
std::string renderSoundFile(const Path& recipe, const Sources& sources);

}  // namespace content
