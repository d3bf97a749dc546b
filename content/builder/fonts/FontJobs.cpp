/*
 * Lists the font files in one table, from which both the copy jobs and the list of packaged files
 * are made, so the two always agree.
 */
#include "content/builder/fonts/FontJobs.h"

namespace content {
namespace {

// `packaged` is a path within the font's package, `asset` one below the assets folder.
struct Face {
    const char* packaged;
    const char* asset;

    Path file(const Sources& sources) const {
        return sources.packages / "@expo-google-fonts/nunito" / packaged;
    }
};

constexpr Face kFaces[] = {
    {"700Bold/Nunito_700Bold.ttf", "fonts/Nunito-Bold.ttf"},
    {"900Black/Nunito_900Black.ttf", "fonts/Nunito-Black.ttf"},
};

}  // namespace

Jobs fontJobs(const Sources& sources) {
    Jobs jobs;
    for (const Face& face : kFaces) jobs.push_back(copyJob(face.file(sources), face.asset));
    return jobs;
}

std::vector<Path> fontFiles(const Sources& sources) {
    std::vector<Path> files;
    for (const Face& face : kFaces) files.push_back(face.file(sources));
    return files;
}

}  // namespace content
