#pragma once

// Applies patches in the BSDIFF40 format: a 32-byte header, then three bzip2 streams. The first holds steps
// of three numbers: how many bytes of the second to add to old bytes, how many of the third to copy, and how
// far to move in the old data.

#include <cstdint>
#include <limits>

/// Builds the file at `newPath`, which must be absolute, from the old data and the patch file. Gives 0, or
/// logs one line, leaves `newPath` as it was and gives -1. A patch that promises more than `maxNewSize` bytes
/// is corrupt, and none makes it use more than a fixed amount of memory.
///
/// A patch that was made for other old data gives a wrong file and no error: verify the result.
int bspatch(const char* oldData, long oldSize, const char* newPath, const char* patchPath,
            int64_t maxNewSize = std::numeric_limits<int64_t>::max());

/// Decodes a number of the format: eight bytes, least significant first, with the topmost bit as the sign.
int64_t compute_value(const char* bytes);
