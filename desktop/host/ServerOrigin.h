#pragma once

#include <string>

namespace desktop {

/// Reads a command line's "http://127.0.0.1:8080". Throws `std::runtime_error`, with a message for the user,
/// for a text that is no http or https address.
std::string parseServerOrigin(const std::string& text);

}  // namespace desktop
