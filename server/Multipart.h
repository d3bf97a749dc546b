#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/Request.h"

namespace server {

/// The parts of a multipart form by their names, as far as the body holds whole ones. Whatever comes before
/// the first delimiter is a preamble, and is skipped.
std::map<std::string, FormPart> parseMultipartForm(std::string_view body, std::string_view contentType);

}  // namespace server
