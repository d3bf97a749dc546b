#pragma once

#include <nlohmann/json_fwd.hpp>

#include "content/builder/core/Files.h"

namespace content {

using Json = nlohmann::json;

/// Throws a BuildError for a file that is not JSON, or has a key twice in one object.
Json readJson(const Path& file);

std::string messagePackOf(const Json& value);

}  // namespace content
