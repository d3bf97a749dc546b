#pragma once

#include <string>

namespace desktop {

/// The folder that holds the running program's "bin/", and the assets beside it. It ends in "/".
std::string buildFolder();

}  // namespace desktop
