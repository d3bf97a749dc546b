#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// sheets/main/dialog/bg.svg becomes the frame "dialog/bg.png" of the sheet "res/main.plist".
Jobs sheetJobs(const Sources& sources);

}  // namespace content
