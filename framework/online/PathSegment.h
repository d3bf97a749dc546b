#pragma once

#include <string>
#include <string_view>

namespace qelvar {

/// The text as one segment of a URL's path: every byte but letters, digits and "-._~" escaped, so that
/// nothing in it can end the segment or start a query. "." and ".." come out unchanged, and a client takes
/// them for steps through the path, so they cannot stand for a segment of their own.
std::string segmentEncoded(std::string_view text);

/// Whether the text, encoded, is one segment: it is neither empty, nor "." or "..".
bool canBeSegment(std::string_view text);

}  // namespace qelvar
