/*
 * Turns the picture sources into one job whose outputs are level packages, thumbnails, previews
 * and the catalogue. When it runs, the job orders the files by id, builds the pictures in
 * parallel, each into a slot of its own, and then joins the slots one after the other. Until then
 * each picture carries its finished bytes in memory, keyed by output path, beside its catalogue
 * entry.
 */
#include "content/builder/pictures/PictureJobs.h"

#include <nlohmann/json.hpp>

#include <ranges>

#include "content/builder/core/Archives.h"
#include "content/builder/core/BuildError.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Parallel.h"
#include "content/builder/graphics/Encoding.h"
#include "content/builder/pictures/Rules.h"
#include "content/builder/pictures/output/GroundPainter.h"
#include "content/builder/pictures/output/Level.h"
#include "content/builder/pictures/output/View.h"

namespace content {
namespace {

const std::string kServer = "server/";
const std::string kBuiltIn = kAssets + "data/";

struct BuiltPicture {
    /// Puts a file on the server, and in the app if the picture is built in. Returns its address.
    std::string publish(const Picture& picture, const std::string& path, const std::string& bytes) {
        // The build number is part of the path, so a new build gets a new address: id 7 with build
        // 2 has its level at files/levels/7/2.zip. The app's copy is named by the digest of the
        // whole address, so a change of host or path renames that too.
        const std::string address = "https://" GAME_HOST "/" + path;
        files[kServer + path] = bytes;
        if (picture.source.flag("builtIn")) files[kBuiltIn + md5Hex(address)] = bytes;
        return address;
    }

    Json catalogueEntry;
    Outputs files;
};

BuiltPicture buildPicture(const Sources& sources, const Path& file) {
    const Picture picture(sources, file);
    // Comes before the painting, so that a picture that breaks a rule fails without that work.
    checkRules(picture);
    const Bitmap ground = paintGround(picture);
    const std::string package = zipOf(levelFiles(picture, ground));
    const std::string thumbnail = encodeWebp(paintView(picture, ground, thumbnailOf(picture)), Colors::Lossy);

    const int build = picture.source.ordinal("build", 1);
    const std::string id = std::to_string(picture.id);
    const std::string version = std::to_string(build);
    BuiltPicture built;
    // The calls of `publish` in here also fill `built.files`. The digest and size are taken from
    // the same bytes that are published.
    built.catalogueEntry = {
        {"id", picture.id},
        {"name", picture.names},
        {"attr",
         {{"thumb", built.publish(picture, "files/thumbnails/" + id + '-' + version + ".webp", thumbnail)}}},
        {"data",
         {{"resource", built.publish(picture, "files/levels/" + id + '/' + version + ".zip", package)},
          {"md5", md5Base64(package)},
          {"size", package.size()},
          {"buildNum", build}}}};
    // Bypasses `publish`, so a preview has no address and never gets into the app.
    built.files["previews/" + file.stem().string() + ".png"] =
        encodePng(paintView(picture, ground, {.zoom = 0.5, .round = 0}));
    return built;
}

/// In the order of their ids, which is the catalogue's.
std::vector<Path> sortedById(const std::vector<Path>& files) {
    std::map<int, Path> byId;
    for (const Path& file : files) {
        const Element source = Element::read(file);
        // `emplace` keeps the first file with an id, so the later one is blamed and the message
        // names the first.
        const auto [owner, isNew] = byId.emplace(source.ordinal("id"), file);
        if (!isNew) source.fail(owner->second.filename().string() + " has this id too");
    }
    const auto sorted = std::views::values(byId);
    return {sorted.begin(), sorted.end()};
}

Outputs buildPictures(const Sources& sources, const std::vector<Path>& files) {
    std::vector<BuiltPicture> pictures(files.size());
    // Each task writes only its own element of a vector that already has its full size. That needs
    // no lock, and the catalogue keeps the order of `files` whichever picture is done first.
    forEachInParallel(files.size(), [&](size_t index) {
        pictures[index] = blaming(files[index], [&] { return buildPicture(sources, files[index]); });
    });
    Outputs outputs;
    Json catalogue;
    for (BuiltPicture& picture : pictures) {
        catalogue["puzzles"].push_back(picture.catalogueEntry);
        outputs.merge(picture.files);
    }
    outputs[kServer + "catalogue.json"] = catalogue.dump(1);
    outputs[kBuiltIn + "puzzles"] = messagePackOf(catalogue);
    return outputs;
}

}  // namespace

// The job holds `sources` by reference, so they must outlive it, while the list of files is
// copied. Ids are read when the job runs, so a duplicate shows up only then.
Jobs pictureJobs(const Sources& sources) {
    const Path folder = sources.folder / "pictures";
    std::vector<Path> files = listFiles(folder, ".xml");
    // Only files directly in the folder are pictures, which also keeps the stems that name the
    // previews distinct.
    std::erase_if(files, [&](const Path& file) { return file.parent_path() != folder; });
    if (files.empty()) return {};
    // One job for all, since the catalogue holds the digest of each package.
    return {{folder, listFiles(folder), [=, &sources] { return buildPictures(sources, sortedById(files)); }}};
}

}  // namespace content
