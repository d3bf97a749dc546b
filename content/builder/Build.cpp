#include "content/builder/Build.h"

#include "content/builder/Sources.h"
#include "content/builder/challenges/ChallengeJobs.h"
#include "content/builder/core/BuildError.h"
#include "content/builder/files/FileJobs.h"
#include "content/builder/fonts/FontJobs.h"
#include "content/builder/graphics/Svg.h"
#include "content/builder/images/ImageJobs.h"
#include "content/builder/pictures/PictureJobs.h"
#include "content/builder/sheets/SheetJobs.h"
#include "content/builder/skeletons/SkeletonJobs.h"
#include "content/builder/sounds/SoundJobs.h"
#include "content/builder/strings/StringJobs.h"
#include "content/builder/themes/ThemeJobs.h"

namespace content {
namespace {

/// Says what is to be made from one kind of source. It runs in every build, so the work is in its jobs.
using Maker = Jobs (*)(const Sources& sources);

constexpr Maker kMakers[] = {
    pictureJobs,    //
    challengeJobs,  //
    sheetJobs,      //
    skeletonJobs,   //
    imageJobs,      //
    soundJobs,      //
    stringJobs,     //
    themeJobs,      //
    fontJobs,       //
    fileJobs,       //
};

/// npm's record of what it has installed.
Path installedPackageList(const Sources& sources) {
    Path list = sources.packages / ".package-lock.json";
    if (!exists(list)) throw BuildError(sources.packages, "the packages are missing: run scripts/setup");
    return list;
}

}  // namespace

BuildReport buildContent(const Path& contentFolder, const Path& buildFolder) {
    const Sources sources(contentFolder);
    const std::vector<Path> tools{"/proc/self/exe", installedPackageList(sources)};
    Svg::useOnlyFonts(fontFiles(sources));

    Jobs jobs;
    for (const Maker maker : kMakers) std::ranges::move(maker(sources), std::back_inserter(jobs));
    return runJobs(jobs, tools, buildFolder);
}

}  // namespace content
