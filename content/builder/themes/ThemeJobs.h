#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// Each themes/*.json becomes the package of a daily theme among the assets: "daily_task/" and the MD5 of
/// "theme_<id>", a zip of "data.bin", "daily_treasures.plist" and ".webp", and "i18n/<code>.json". The game
/// hides the theme's objects on the hiding places of its own pictures.
Jobs themeJobs(const Sources& sources);

}  // namespace content
