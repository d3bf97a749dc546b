#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

namespace desktop {

struct Options {
    std::string dataFolder;
    /// When empty, a local server is started, unless `offline` is set: then there is no server at all.
    std::string serverOrigin;
    bool offline = false;
    /// None: as large as fits the screen.
    std::optional<engine::Size> size;
    std::string languageTag;
    bool verbose = false;
    /// Opened once the game has started, as a link from outside would be.
    std::string link;
};

/// The options, with the defaults filled in; or the exit code, once the help or the version has been printed.
/// Throws `std::runtime_error`, with a message for the user, for a command line that is wrong.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
