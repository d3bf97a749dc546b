#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace desktop {

struct Options {
    std::string dataFolder;
    std::string serverOrigin;
    bool offline = false;
    /// None: as large as fits the screen.
    std::optional<engine::Size> size;
    std::string languageTag;
    bool verbose = false;
};

/// The options, with the defaults filled in; or the exit code, once the help, the version or a complaint
/// has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
