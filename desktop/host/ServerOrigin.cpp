/*
 * Turns a command line's server address into the text that `engine::WebAddress` gives back for it,
 * or throws.
 */
#include "desktop/host/ServerOrigin.h"

#include <stdexcept>

#include "engine/net/WebAddress.h"

namespace desktop {

std::string parseServerOrigin(const std::string& text) {
    const auto address = engine::WebAddress::fromText(text);
    if (!address) throw std::runtime_error('"' + text + "\" is not an address such as http://127.0.0.1:8080");
    return address->text();
}

}  // namespace desktop
