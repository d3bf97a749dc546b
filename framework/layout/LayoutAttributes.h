#pragma once

// Attributes that several element types of a layout read alike.

#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/ScrollView.h"
#include "framework/xml/Attributes.h"

namespace qelvar {

/// "size", where a negative side stands for the screen's.
engine::Size getNodeSize(const Json& element);

/// The attribute as a key of the string tables.
std::string getLocalizedText(const Json& element, std::string_view key);

/// "font", or else the default font in the weight that "bold" asks for.
std::string getFontName(const Json& element);

/// "shadowOffset", or a little way down when that is zero.
engine::Vec2 getShadowOffset(const Json& element);

/// "dir"; nothing when it is absent or unknown.
std::optional<engine::ScrollView::Direction> getDirection(const Json& element);

/// Whether the flag is set and the language is written from right to left.
bool isMirrored(const Json& element, std::string_view flag = "enableRTL");

}  // namespace qelvar
