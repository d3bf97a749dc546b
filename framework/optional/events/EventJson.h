#pragma once

// The readers that the event modules share.

#include <string>

#include "framework/util/Json.h"

namespace qelvar {

/// The JSON in a file, read through the engine's files. Null for a missing or empty file, and, with a log
/// line, for one that is not strict JSON.
Json parseJsonFile(const std::string& path);

/// A number, or a flag as 0 or 1; 0 for anything else.
int integerOrFlag(const Json& value);

}  // namespace qelvar
