#pragma once

#include <string>

namespace qelvar {

/// The pictures that an image name of a button stands for. A name that ends in "png" is the only one; any
/// other is the stem of a "_nor.png", a "_click.png" and a "_disable.png".
struct ButtonImages {
    static ButtonImages named(const std::string& name);

    std::string normal;
    // Empty when there is none.
    std::string pressed;
    std::string disabled;
};

}  // namespace qelvar
