#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

/// The dictionary of an XML property list, as a JSON object. Null, with one log line that names `source`,
/// for anything else. Dates and data stay the text that they are written as.
nlohmann::json parsePlist(std::string_view document, std::string_view source);

}  // namespace engine
