/*
 * Makes one job for each folder under sheets that holds SVG drawings, with the drawings and the
 * files they borrow as its inputs. Running the job packs them onto a single page.
 */
#include "content/builder/sheets/SheetJobs.h"

#include "content/builder/core/BuildError.h"
#include "content/builder/graphics/Borrowing.h"
#include "content/builder/graphics/PageFiles.h"
#include "content/builder/graphics/SvgFolder.h"

namespace content {
namespace {

Outputs makeSheet(const Path& folder, const Sources& sources) {
    const std::vector<Page> pages = packSvgFolder(folder, ".png", sources);
    if (pages.size() > 1) throw BuildError(folder, "the pictures do not fit on one sheet");
    return sheetFiles(kAssets + "res/" + folder.filename().string(), pages.front());
}

}  // namespace

Jobs sheetJobs(const Sources& sources) {
    Jobs jobs;
    for (const Path& folder : listFolders(sources.folder / "sheets")) {
        const std::vector<Path> drawings = listFiles(folder, ".svg");
        if (drawings.empty()) continue;
        // The job runs later: it keeps its own copy of the folder, but `sources` must outlive it.
        jobs.push_back({folder, andBorrowedFiles(drawings, sources.folder),
                        [=, &sources] { return makeSheet(folder, sources); }});
    }
    return jobs;
}

}  // namespace content
