/*
 * Finds each skeleton.json under skeletons and makes a job of its folder, which packs the drawings
 * into an atlas and adds the skeleton's JSON under the same stem.
 */
#include "content/builder/skeletons/SkeletonJobs.h"

#include <nlohmann/json.hpp>

#include "content/builder/core/Json.h"
#include "content/builder/graphics/Borrowing.h"
#include "content/builder/graphics/PageFiles.h"
#include "content/builder/graphics/SvgFolder.h"

namespace content {
namespace {

constexpr const char* kSkeletonFile = "skeleton.json";

Outputs makeSkeleton(const Path& folder, const std::string& stem, const Sources& sources) {
    Outputs files = atlasFiles(stem, packSvgFolder(folder, "", sources));
    // Parsing and dumping again stops at malformed JSON and drops the white space.
    files[stem + ".json"] = readJson(folder / kSkeletonFile).dump();
    return files;
}

}  // namespace

Jobs skeletonJobs(const Sources& sources) {
    const Path root = sources.folder / "skeletons";
    Jobs jobs;
    for (const Path& file : listFiles(root, ".json")) {
        if (file.filename() != kSkeletonFile) continue;
        const Path folder = file.parent_path();
        // The path below the root is kept, so skeletons/spine/gift ends in spine/gift.
        const std::string stem = kAssets + folder.lexically_relative(root).string();
        jobs.push_back({folder, andBorrowedFiles(listFiles(folder), sources.folder),
                        [=, &sources] { return makeSkeleton(folder, stem, sources); }});
    }
    return jobs;
}

}  // namespace content
