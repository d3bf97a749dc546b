#pragma once

#include <string>
#include <string_view>

#include "framework/util/Json.h"
#include "tests/support/Zips.h"

namespace tests {

/// A collection's pack: a cover, the footer's ring picture, and one animated look "bee" whose tap sounds
/// "buzz". Its sound table also names sounds for "lost", which has no file, and for "escape", which would
/// lie outside the sounds folder.
ZipEntries packEntries();
/// Its bytes.
std::string packZip();

/// The catalogue's record of a collection named "Forest", whose pack is at that address.
Json collectionRecord(int id, const std::string& url, std::string_view pack);

}  // namespace tests
