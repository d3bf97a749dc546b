#pragma once

#include <string>
#include <string_view>

namespace qelvar {

/// What follows the last "/". Empty unless the path has both a "/" and a ".".
std::string baseFileName(std::string_view path);

}  // namespace qelvar
