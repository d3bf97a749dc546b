/*
 * Cuts the file name from a path. The dot may stand in a folder: "a.b/c" gives "c".
 */
#include "framework/util/Paths.h"

namespace qelvar {

std::string baseFileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos || path.find('.') == path.npos) return {};
    return std::string(path.substr(slash + 1));
}

}  // namespace qelvar
