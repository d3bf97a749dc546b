/*
 * Embeds in an SVG the other drawings of the content tree that it names as `href="drawing:…"`, and
 * lists those drawings as inputs of a job. Both functions find them with the same search, so what
 * a job embeds is also what it depends on. Only the given text is searched, so a `drawing:`
 * reference inside a borrowed copy is not followed.
 */
#include "content/builder/graphics/Borrowing.h"

#include "content/builder/graphics/FrameTable.h"
#include "content/builder/graphics/SvgText.h"

namespace content {
namespace {

constexpr std::string_view kScheme = "drawing:";

/// The paths within the content tree.
std::vector<std::string> borrowedBy(std::string_view svg) {
    std::vector<std::string> paths;
    for (const std::string_view target : valuesAfter(svg, "href=")) {
        if (target.starts_with(kScheme)) paths.emplace_back(target.substr(kScheme.size()));
    }
    return paths;
}

}  // namespace

std::string withBorrowed(const std::string& svg, const Path& contentFolder) {
    std::string copies;
    for (const std::string& path : borrowedBy(svg)) {
        const Path file = contentFolder / path;
        if (!is_regular_file(file)) throw std::runtime_error("there is no drawing \"" + path + '"');
        const std::string id = std::string(kScheme) + path;
        // A drawing with a frame table lends its first frame.
        const std::string copy = withOwnIds(framesOf(path, readFile(file)).at(0).svg, id);
        copies += "<defs><g id='" + id + "'>" + copy + "</g></defs>";
    }
    return withDefinitions(svg, kScheme, copies);
}

std::vector<Path> andBorrowedFiles(const std::vector<Path>& files, const Path& contentFolder) {
    // A set, so a file that is both listed and borrowed counts once.
    std::set<Path> inputs(files.begin(), files.end());
    for (const Path& file : files) {
        if (file.extension() != ".svg") continue;
        for (const std::string& path : borrowedBy(readFile(file))) {
            // One that is missing is for the job to report.
            if (is_regular_file(contentFolder / path)) inputs.insert(contentFolder / path);
        }
    }
    return {inputs.begin(), inputs.end()};
}

}  // namespace content
