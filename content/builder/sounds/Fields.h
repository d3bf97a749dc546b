#pragma once

// Strict reading of the objects in a recipe, where a slip of the pen would otherwise pass unheard.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "content/builder/core/Json.h"

namespace content {

/// Throws unless this is an object with none but these keys. "about", a remark for the reader, may be in any.
void allowKeys(const Json& object, std::initializer_list<std::string_view> keys);

/// Throws when it is missing and has no fallback, is no number, or is out of range.
double numberIn(const Json& object, const std::string& key, double least, double most,
                std::optional<double> fallback = {});

}  // namespace content
