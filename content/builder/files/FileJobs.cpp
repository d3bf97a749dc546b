/*
 * Makes one copy job for each listed file, so files/a/b.txt becomes assets/a/b.txt.
 */
#include "content/builder/files/FileJobs.h"

namespace content {

Jobs fileJobs(const Sources& sources) {
    const Path folder = sources.folder / "files";
    Jobs jobs;
    for (const Path& file : listFiles(folder)) jobs.push_back(copyJob(file, file.lexically_relative(folder)));
    return jobs;
}

}  // namespace content
