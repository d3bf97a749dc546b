#pragma once

// How a file from the network takes its place. It is downloaded or patched to a path beside its target, and
// gets the target's name only once its size and digest are right. So a bad one never replaces a good one,
// even where two versions share an address, and with it a file name.

#include <cstdint>
#include <string>

/// False for a missing file, whatever the size.
bool fileHasSize(const std::string& path, int64_t size);
/// `md5` is in Base64.
bool fileHasContent(const std::string& path, int64_t size, const std::string& md5);

/// Where the candidate for `target` waits.
std::string candidatePath(const std::string& target);

/// Makes the candidate for `target`, of at most `size` bytes, from a patch and an old file that is not empty.
bool patchIntoCandidate(const std::string& oldFile, const std::string& patchFile, const std::string& target,
                        int64_t size);

/// Renames the candidate to `target` if it has this content, and otherwise deletes it.
bool acceptCandidate(const std::string& target, int64_t size, const std::string& md5);
