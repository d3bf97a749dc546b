#pragma once

// Reads the elements that `xmlToJson` makes. Every value is a text: one of another type reads as an empty
// text, and a number that cannot be read is 0. A fallback stands in for a missing attribute.

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "framework/util/Json.h"

namespace qelvar {

/// The element's name.
std::string elementType(const Json& element);
/// In document order, text included.
JsonRefs childElements(const Json& element);
void childElements(Json&&) = delete;

bool hasAttribute(const Json& element, std::string_view key);

/// A backslash followed by "n" becomes a line break.
std::string getString(const Json& element, std::string_view key);
float getFloat(const Json& element, std::string_view key, float fallback = 0);
int getInt(const Json& element, std::string_view key, int fallback = 0);
/// The fallback also stands in for anything but "true", "True", "false" and "False".
bool getBool(const Json& element, std::string_view key, bool fallback = false);

// As `parseVec2` and `parseSize` read them; what is not given is 0.
engine::Vec2 getVec2(const Json& element, std::string_view key);
engine::Size getSize(const Json& element, std::string_view key);

/// "x,y,width,height"; any other count of fields gives the zero rectangle.
engine::Rect getRect(const Json& element, std::string_view key);
/// As `toColor4B` reads it, so opaque white when missing.
engine::Color getColor(const Json& element, std::string_view key);

// Two numbers and a comma, where "50%" is half the screen on that axis. What is not given is left as it is.
void parseVec2(std::string_view text, engine::Vec2& point);
void parseSize(std::string_view text, engine::Size& size);

}  // namespace qelvar
