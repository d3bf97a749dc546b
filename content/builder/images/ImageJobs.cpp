/*
 * Makes one job for each SVG below the images folder, which renders it at its own size into a PNG.
 */
#include "content/builder/images/ImageJobs.h"

#include "content/builder/graphics/Borrowing.h"
#include "content/builder/graphics/Encoding.h"
#include "content/builder/graphics/Svg.h"

namespace content {

Jobs imageJobs(const Sources& sources) {
    const Path folder = sources.folder / "images";
    Jobs jobs;
    for (const Path& file : listFiles(folder, ".svg")) {
        // The job keeps a reference to `sources`, which must outlive it, but its own copy of the
        // path.
        const auto make = [=, &sources] {
            const Svg drawing(withBorrowed(readFile(file), sources.folder), sources.objects);
            return Outputs{{kAssets + nameWithin(folder, file, ".png"), encodePng(drawing.render())}};
        };
        jobs.push_back({file, andBorrowedFiles({file}, sources.folder), make});
    }
    return jobs;
}

}  // namespace content
