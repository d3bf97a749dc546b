#pragma once

#include <string>

namespace desktop {

/// The folder that holds the running program's "bin/", and the assets beside it. It ends in "/".
std::string buildFolder();

/// What the local server publishes, as the content builder has made it.
std::string serverContentFolder();

}  // namespace desktop
