#pragma once

// Work on a drawing's text, before it is parsed.

#include <set>
#include <string>
#include <string_view>

namespace content {

/// What follows each `opening`, such as `href=` or `url(`, without its quotes.
std::set<std::string_view> valuesAfter(std::string_view text, std::string_view opening);

/// Has each id, and each reference to one, start with `owner`, so that it clashes with no other drawing's.
std::string withOwnIds(std::string text, const std::string& owner);

/// Turns each `href` that starts with `scheme` into a reference to the id that is spelt the same, and adds
/// the elements that have those ids. They go at the end, so that the line numbers in errors stay true.
std::string withDefinitions(std::string text, std::string_view scheme, const std::string& elements);

}  // namespace content
