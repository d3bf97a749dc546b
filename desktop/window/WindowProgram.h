#pragma once

#include <jni.h>

#include <string>

namespace desktop {

/// Runs the application that `appInit` makes in a window, as the command line asks, and gives the process's
/// exit code. What keeps it from starting is told in one line on standard error.
int runWindowProgram(int argc, const char* const* argv, void (*appInit)(JNIEnv*),
                     const std::string& assetFolder);

}  // namespace desktop
