#pragma once

// A drawing can show another one of the content tree: `<use href="drawing:sheets/main/coin/coin.svg"/>`.

#include <string>
#include <vector>

#include "content/builder/core/Files.h"

namespace content {

/// The drawing with a copy of each one that it borrows. Throws when one cannot be read.
std::string withBorrowed(const std::string& svg, const Path& contentFolder);

/// The files, and the drawings that those among them borrow: the inputs of a job that renders them.
std::vector<Path> andBorrowedFiles(const std::vector<Path>& files, const Path& contentFolder);

}  // namespace content
