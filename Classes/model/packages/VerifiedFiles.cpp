/*
 * Checks files by size and digest, and moves a candidate to its final name once it passes.
 * Downloads and patches both end in acceptCandidate, so they must write to the path that
 * candidatePath gives.
 */
#include "Classes/model/packages/VerifiedFiles.h"

#include "Classes/model/packages/bspatch.h"
#include "engine/io/Files.h"
#include "framework/util/Md5.h"

using namespace engine;

bool fileHasSize(const std::string& path, int64_t size) {
    // A negative size from a bad record matches nothing.
    return size >= 0 && Files::shared().size(path) == size;
}

bool fileHasContent(const std::string& path, int64_t size, const std::string& md5) {
    // The size is compared first, so a truncated file is turned down without computing its digest.
    return fileHasSize(path, size) && qelvar::computeFileMD5(path) == md5;
}

std::string candidatePath(const std::string& target) {
    return target + ".unverified";
}

bool patchIntoCandidate(const std::string& oldFile, const std::string& patchFile, const std::string& target,
                        int64_t size) {
    // An unreadable old file becomes an empty string, and both cases fail before the patch is
    // tried.
    const std::string old = Files::shared().readText(oldFile).value_or("");
    return !old.empty() &&
           bspatch(old.data(), std::ssize(old), candidatePath(target).c_str(), patchFile.c_str(), size) == 0;
}

bool acceptCandidate(const std::string& target, int64_t size, const std::string& md5) {
    const std::string candidate = candidatePath(target);
    if (fileHasContent(candidate, size, md5) && Files::shared().rename(candidate, target)) return true;
    // Also reached when the content was right but the rename failed, so no candidate is left
    // behind for a later attempt.
    Files::shared().remove(candidate);
    return false;
}
