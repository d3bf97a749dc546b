#pragma once

#include <string>

#include "tests/support/Zips.h"

namespace tests {

/// A daily theme's package with so many objects, "o0", "o1", ..., named in English with the prefix and their
/// number. Each has a frame of 40 by 40, under its id and under "2x/" and its id.
ZipEntries themePackage(int objects, const std::string& namePrefix = "Object ");

/// Puts the package where a daily record finds the theme's copy, as if it had been copied before.
void placeThemeCopy(const std::string& writableFolder, int theme, const ZipEntries& package);

}  // namespace tests
