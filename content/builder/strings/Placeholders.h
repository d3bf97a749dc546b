#pragma once

#include <regex>
#include <set>
#include <string>

namespace content {

/// A %-form that the game's `formatText` fills in, "%%" among them.
const std::regex& formatFormPattern();

/// What a translation must keep of a text, in whatever order: its markup tags, and its %-forms, each with the
/// number of its argument. "%s has %d" and "%2$d for %1$s" have the same.
std::multiset<std::string> placeholdersOf(const std::string& text);

}  // namespace content
