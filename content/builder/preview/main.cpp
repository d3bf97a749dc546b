// trovix-preview: shows one picture while it is being made, even if it still breaks a rule.
#include <CLI/CLI.hpp>

#include <iostream>

#include "content/builder/core/Parallel.h"
#include "content/builder/fonts/FontJobs.h"
#include "content/builder/graphics/Svg.h"
#include "content/builder/pictures/Rules.h"
#include "content/builder/pictures/compose/Areas.h"
#include "content/builder/pictures/output/GroundPainter.h"
#include "content/builder/pictures/output/Textures.h"
#include "content/builder/pictures/output/View.h"

using namespace content;

namespace {

// What the command line sets. Each crop holds X and Y, and `zoom` applies to the crops alone; the
// other views have their own.
struct Options {
    Path source;
    Path folder;
    std::vector<std::vector<int>> crops;
    double zoom = kOpeningZoom;
    size_t round = 0;
};

// Pairs each view with the stem of its file: a crop at 200,300 is written as 200-300.png.
std::vector<std::pair<std::string, View>> viewsOf(const Picture& picture, const Options& options) {
    constexpr Point kCropPixels{1500, 1334};
    std::vector<std::pair<std::string, View>> views{
        {"whole", {.zoom = 0.5, .round = options.round}},
        {"places", {.zoom = 0.5, .round = options.round, .ringsPlaces = true}},
        {"thumbnail", thumbnailOf(picture)}};
    for (const std::vector<int>& crop : options.crops) {
        const int x = crop.front();
        const int y = crop.back();
        views.emplace_back(std::to_string(x) + '-' + std::to_string(y),
                           View{windowAround({1.0 * x, 1.0 * y}, kCropPixels * (1 / options.zoom)),
                                options.zoom, options.round});
    }
    return views;
}

void preview(const Options& options) {
    // The content folder is two levels above the source. The path is made absolute first, because
    // a bare file name has no parents to climb.
    const Sources sources(absolute(options.source).parent_path().parent_path());
    Svg::useOnlyFonts(fontFiles(sources));
    const Picture picture(sources, options.source);
    // Painted once and shared by the views, which only read it while they are drawn in parallel.
    const Bitmap ground = paintGround(picture);
    const auto views = viewsOf(picture, options);
    forEachInParallel(views.size(), [&](size_t index) {
        const auto& [name, view] = views[index];
        writeFile(options.folder / (name + ".png"), encodePng(paintView(picture, ground, view)));
    });

    const Bitmap sheet = Textures(picture).sheet.bitmap;
    std::cout << picture.scenery.size() << " scenery items, " << drawCallsOf(picture)
              << " draw calls, a sheet of " << sheet.width() << " by " << sheet.height() << '\n';
    // Comes last, so that the images and the counts are already out if this throws.
    checkRules(picture);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Writes whole.png, places.png and thumbnail.png of a picture, and checks its rules");
    app.add_option("source", options.source, "The picture's file in content/pictures/")->required();
    app.add_option("folder", options.folder, "Where the views go")->required();
    app.add_option("--crop", options.crops, "Also write X-Y.png, two phone screens around X,Y")
        ->delimiter(',');
    app.add_option("--zoom", options.zoom, "Of the crops")
        ->check(CLI::Range(kSmallestZoom, 1.0 * kResolution));
    app.add_option("--round", options.round, "Whose hidden objects are shown")->check(CLI::Range(0, 2));
    // Returns from main at once for a faulty command line or a request for help, before anything
    // is read or written.
    CLI11_PARSE(app, argc, argv);
    try {
        preview(options);
        return 0;
    } catch (const std::exception& error) {
        // A failure anywhere in the preview ends here as one line of text and exit code 1.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
