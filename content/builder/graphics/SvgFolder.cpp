#include "content/builder/graphics/SvgFolder.h"

#include "content/builder/core/BuildError.h"
#include "content/builder/core/Parallel.h"
#include "content/builder/graphics/Svg.h"

namespace content {

std::vector<Page> packSvgFolder(const Path& folder, std::string_view extension, const ObjectSet& objects) {
    const std::vector<Path> files = listFiles(folder, ".svg");
    if (files.empty()) throw BuildError(folder, "there is no SVG in it");
    std::vector<NamedBitmap> pictures(files.size());
    forEachInParallel(files.size(), [&](size_t index) {
        pictures[index] = {nameWithin(folder, files[index], extension), renderSvgFile(files[index], objects)};
    });
    return packPages(pictures);
}

}  // namespace content
