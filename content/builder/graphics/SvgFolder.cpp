/*
 * Collects the frames of every SVG below a folder, renders them in parallel and packs the bitmaps
 * into pages. Tables are expanded and names checked in sequence first, so a repeated name stops
 * the work before anything is rendered.
 */
#include "content/builder/graphics/SvgFolder.h"

#include <set>

#include "content/builder/core/BuildError.h"
#include "content/builder/core/Parallel.h"
#include "content/builder/graphics/Borrowing.h"
#include "content/builder/graphics/FrameTable.h"
#include "content/builder/graphics/Svg.h"

namespace content {

std::vector<Page> packSvgFolder(const Path& folder, std::string_view extension, const Sources& sources) {
    const std::vector<Path> files = listFiles(folder, ".svg");
    if (files.empty()) throw BuildError(folder, "there is no SVG in it");
    std::vector<std::pair<Path, FrameSource>> frames;
    std::set<Path> taken;
    for (const Path& file : files) {
        for (FrameSource& frame : blaming(file, [&] { return framesOf(file.stem(), readFile(file)); })) {
            // Names need to differ only within one folder, as the folder becomes part of the
            // frame's name.
            if (!taken.insert(file.parent_path() / frame.name).second) {
                throw BuildError(file, "the frame \"" + frame.name + "\" is there twice");
            }
            frames.emplace_back(file, std::move(frame));
        }
    }

    // Sized beforehand, so that each parallel call fills its own element and the order does not
    // depend on which finishes first.
    std::vector<NamedBitmap> pictures(frames.size());
    forEachInParallel(frames.size(), [&](size_t index) {
        const Path& file = frames[index].first;
        const FrameSource& frame = frames[index].second;
        pictures[index] = {nameWithin(folder, file.parent_path() / (frame.name + ".svg"), extension),
                           blaming(file, [&] {
                               return Svg(withBorrowed(frame.svg, sources.folder), sources.objects).render();
                           })};
    });
    return packPages(pictures);
}

}  // namespace content
