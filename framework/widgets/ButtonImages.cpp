/*
 * Derives picture names from the text alone, without checking files: "ok" gives "ok_nor.png",
 * "ok.png" stays itself.
 */
#include "framework/widgets/ButtonImages.h"

namespace qelvar {

ButtonImages ButtonImages::named(const std::string& name) {
    if (name.ends_with("png")) return {name, {}, {}};
    return {name + "_nor.png", name + "_click.png", name + "_disable.png"};
}

}  // namespace qelvar
