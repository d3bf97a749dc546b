#include "content/builder/images/ImageJobs.h"

#include "content/builder/graphics/Encoding.h"
#include "content/builder/graphics/Svg.h"

namespace content {

Jobs imageJobs(const Sources& sources) {
    const Path folder = sources.folder / "images";
    Jobs jobs;
    for (const Path& file : listFiles(folder, ".svg")) {
        const auto make = [=, &sources] {
            return Outputs{{kAssets + nameWithin(folder, file, ".png"),
                            encodePng(renderSvgFile(file, sources.objects))}};
        };
        jobs.push_back({file, {file}, make});
    }
    return jobs;
}

}  // namespace content
