#pragma once

// Layouts, actions and transitions are XML files, and are all read into one kind of tree. An element is an
// object that holds its name under "type", its attributes under their names, and what it encloses, if
// anything, under "children". Text is the element {"type": "Text", "text": ...}. Attributes.h reads the tree.

#include <string>

#include "framework/util/Json.h"

namespace qelvar {

/// Null, with one log line, when the file is missing or not well formed. Attribute values go through
/// `paramReplace`; one that then reads "$name" becomes a copy of that parameter, if there is one, of any
/// type.
Json xmlToJson(const std::string& path, const Json& params);
Json xmlToJson(const std::string& path);

/// Replaces each "${name}" by the parameter of that name, or by nothing unless that is a text. A parameter
/// may refer to others; references that never come to an end are left after a thousand replacements.
std::string paramReplace(std::string text, const Json& params);

}  // namespace qelvar
