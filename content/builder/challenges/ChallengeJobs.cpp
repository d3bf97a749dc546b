/*
 * Turns the challenge catalogue and its collections into packs, thumbnails, previews and one
 * online package. challengeJobs declares a single job, whose work is buildChallenges: it loads the
 * catalogue, makes the packs, then composes the pictures, all before the first challenge is built,
 * since a challenge draws on both. Parallel steps write only to their own slot or map entry, and
 * the shared outputs are filled between them by one thread. The packs are published before the
 * package, because its records hold the digest and size of each finished zip.
 */
#include "content/builder/challenges/ChallengeJobs.h"

#include <nlohmann/json.hpp>

#include "content/builder/challenges/Pack.h"
#include "content/builder/challenges/Places.h"
#include "content/builder/core/Archives.h"
#include "content/builder/core/BuildError.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Parallel.h"
#include "content/builder/graphics/Borrowing.h"
#include "content/builder/graphics/Encoding.h"
#include "content/builder/pictures/output/GroundPainter.h"
#include "content/builder/pictures/output/Skeletons.h"
#include "content/builder/pictures/output/View.h"
#include "content/builder/sounds/SoundJobs.h"

namespace content {
namespace {

const std::string kServer = "server/";
const std::string kPackage = "challenge";
/// Where the game looks for built-in packs, by the digest of their address, and the thumbnails.
const std::string kBuiltInPacks = kAssets + "challenge/";
const std::string kThumbnails = "challenge/thumbs/";

/// As large as a picture's card, and nearer.
constexpr Point kThumbnailPixels{312, 390};
// Thumbnail pixels for each unit of the picture: the window is 312 / 0.35, about 891 units wide,
// and 390 / 0.35, about 1114 units high.
constexpr double kThumbnailZoom = 0.35;
constexpr double kPreviewZoom = 0.5;

/// Each challenge has a few places more than it needs found.
constexpr size_t kSparePlaces = 1;

// GAME_HOST is a macro that must expand to a string literal, as it is joined with its neighbours
// at compile time.
std::string addressOf(const std::string& path) {
    return "https://" GAME_HOST "/" + path;
}

struct Catalogue {
    int version = 0;
    // Held by pointer, since a Collection can be neither copied nor moved, which a growing vector
    // would need.
    std::vector<std::unique_ptr<Collection>> collections;
};

Catalogue readCatalogue(const Path& folder) {
    const Path file = folder / "catalogue.json";
    const Json source = readJson(file);
    return blaming(file, [&] {
        // A missing key makes at() throw, rather than leaving the version at 0.
        Catalogue catalogue{.version = source.at("version").get<int>()};
        for (const std::string name : source.at("collections")) {
            catalogue.collections.push_back(std::make_unique<Collection>(folder / (name + ".xml")));
        }
        return catalogue;
    });
}

/// A picture as it is composed for its own level package, with its ground for the thumbnails.
struct ComposedPicture {
    // Null until the parallel pass of composePictures has filled it in.
    std::unique_ptr<Picture> picture;
    Bitmap ground;
};

// Composes each picture once, however many challenges use it. The first pass checks the files and
// gives the map all its entries; the parallel pass then only fills in values, as inserting into a
// std::map from several threads would be a data race.
std::map<std::string, ComposedPicture> composePictures(const Sources& sources, const Catalogue& catalogue) {
    std::map<std::string, ComposedPicture> pictures;
    for (const auto& collection : catalogue.collections) {
        for (const Challenge& challenge : collection->challenges) {
            if (!exists(sources.folder / "pictures" / (challenge.picture + ".xml")))
                challenge.source->fail("there is no picture \"" + challenge.picture + '"');
            // The lookup alone adds an empty entry, and changes nothing when another challenge has
            // already named the picture.
            pictures[challenge.picture];
        }
    }
    // The parallel loop goes by index, which a map does not offer. Pointers to its entries stay
    // valid, since map nodes do not move.
    std::vector<std::pair<const std::string, ComposedPicture>*> todo;
    for (auto& entry : pictures) todo.push_back(&entry);
    forEachInParallel(todo.size(), [&](size_t index) {
        const Path file = sources.folder / "pictures" / (todo[index]->first + ".xml");
        ComposedPicture& composed = todo[index]->second;
        composed.picture = std::make_unique<Picture>(sources, file);
        composed.ground = paintGround(*composed.picture);
    });
    return pictures;
}

/// The game has y upwards.
Json positionOf(Point point) {
    // Heights are counted from the picture's bottom edge: if that lay at 1000, a point at y 300
    // would be written as 700.
    return {rounded(point.x), rounded(kPicture.bottom - point.y)};
}

Json borderRecordOf(const Bounds& border) {
    // The first two numbers are the lower left corner, because the bottom edge has the largest y
    // in the source and the smallest in the game.
    return {rounded(border.left), rounded(kPicture.bottom - border.bottom), rounded(border.width()),
            rounded(border.height())};
}

/// The kinds in the level format, each with its places.
Json treasuresOf(const Challenge& challenge, const std::vector<ChallengePlace>& places) {
    Json treasures = Json::array();
    for (const ChallengeItem* item : challenge.items) {
        Json found = Json::array();
        for (size_t index = 0; index < places.size(); ++index) {
            const Item& shown = places[index].shown;
            if (places[index].item != item) continue;
            // The id is the index among all places plus one, so ids are unique across kinds: for
            // places of kinds A, B, A, kind A gets 1 and 3, and B gets 2.
            found.push_back(
                {{"p", positionOf(shown.at)}, {"z", shown.z}, {"id", static_cast<int>(index) + 1}, {"g", 0}});
        }
        // A kind that got no place is still listed, with an empty "m".
        treasures.push_back({{"e", 1}, {"i", item->id}, {"m", found}});
    }
    return treasures;
}

// What one challenge adds: `entry` goes into its collection's list, `data` becomes a package entry
// of its own, and `files` join the job's outputs.
struct BuiltChallenge {
    Json entry;
    Json data;
    Outputs files;
};

BuiltChallenge buildChallenge(const Challenge& challenge, const ComposedPicture& composed, const Pack& pack) {
    const Picture& picture = *composed.picture;
    const Bounds border = borderOf(challenge);
    // A count of 5 asks for 6 places, while "reqCount" below stays 5.
    const auto places = placeChallenge(picture, challenge, pack.looks, challenge.count + kSparePlaces);
    const std::string thumbnail = kThumbnails + std::to_string(challenge.id) + ".webp";

    BuiltChallenge built;
    built.entry = {{"id", challenge.id}, {"attr", {{"thumb", thumbnail}, {"pid", picture.id}}}};
    built.data = {{"puzzle", picture.id},
                  {"reqCount", challenge.count},
                  {"countdown", challenge.seconds},
                  {"scale", kChallengeZoom},
                  {"minScale", kChallengeSmallestZoom},
                  {"maxScale", kChallengeLargestZoom},
                  {"border", borderRecordOf(border)},
                  {"t", treasuresOf(challenge, places)}};
    // These point into `places`, which has to outlive both views.
    std::vector<const Item*> shown;
    for (const ChallengePlace& place : places) shown.push_back(&place.shown);
    // Centred on the border but sized by the thumbnail alone, so it need not cover the same area
    // as the preview below, which shows exactly the border.
    const View thumbnailView{.window = windowAround(border.centre(), kThumbnailPixels * (1 / kThumbnailZoom)),
                             .zoom = kThumbnailZoom,
                             .others = shown};
    // The challenge's entry names the thumbnail without kAssets, so file and record agree only
    // while both are made from `thumbnail`.
    built.files[kAssets + thumbnail] =
        encodeWebp(paintView(picture, composed.ground, thumbnailView), Colors::Lossy);
    const View preview{.window = border, .zoom = kPreviewZoom, .ringsPlaces = true, .others = shown};
    built.files["previews/challenges/" + std::to_string(challenge.id) + ".png"] =
        encodePng(paintView(picture, composed.ground, preview));
    return built;
}

/// Its record in "folders", and the pack on the server and perhaps among the assets.
Json publishPack(const Collection& collection, const Pack& pack, Outputs& outputs) {
    // The build number is part of the address: going from build 3 to 4 turns "toys-3.zip" into
    // "toys-4.zip", and with it changes the digest that names a built-in copy.
    const std::string path =
        "files/challenge/" + collection.name + '-' + std::to_string(collection.build) + ".zip";
    const std::string address = addressOf(path);
    const std::string zip = zipOf(pack.files);
    outputs[kServer + path] = zip;
    // The file is named by the hex digest of its address, whereas the "md5" in the record below is
    // the Base64 digest of the zip's contents.
    if (collection.isBuiltIn) outputs[kBuiltInPacks + md5Hex(address) + ".zip"] = zip;
    return {{"id", collection.id},
            {"name", collection.names},
            {"attr",
             {{"resource", {{"url", address}, {"md5", md5Base64(zip)}, {"size", zip.size()}}},
              {"desc", collection.descriptions}}}};
}

/// The package, with its record, built in and on the server.
void publishCatalogue(int version, const Outputs& entries, Outputs& outputs) {
    const std::string path = "files/releases/" + kPackage + '/' + std::to_string(version) + ".zip";
    const std::string address = addressOf(path);
    const std::string zip = zipOf(entries);
    // One record goes out twice, as JSON for the server and as MessagePack for the assets, so both
    // describe the same zip.
    const Json record{{"dataVersion", version},
                      {"resource", address},
                      {"resourceMD5", md5Base64(zip)},
                      {"resourceSize", zip.size()}};
    outputs[kServer + path] = zip;
    outputs[kServer + "releases/" + kPackage + ".json"] = record.dump(1);
    outputs[kAssets + "online_res/" + kPackage + ".meta"] = messagePackOf(record);
    outputs[kAssets + "online_res/" + md5Hex(address)] = zip;
}

Outputs buildChallenges(const Sources& sources, const Path& folder) {
    const Catalogue catalogue = readCatalogue(folder);
    std::vector<std::unique_ptr<Pack>> packs(catalogue.collections.size());
    forEachInParallel(packs.size(), [&](size_t index) {
        const Collection& collection = *catalogue.collections[index];
        packs[index] =
            blaming(collection.source.origin, [&] { return std::make_unique<Pack>(sources, collection); });
    });
    const std::map<std::string, ComposedPicture> pictures = composePictures(sources, catalogue);

    Outputs outputs;
    Outputs entries;
    // Shared by all collections, because the id names the challenge's package entry, thumbnail and
    // preview, and a second use would collide with the first.
    std::set<int> challengeIds;
    for (size_t index = 0; index < packs.size(); ++index) {
        const Collection& collection = *catalogue.collections[index];
        const std::vector<Challenge>& challenges = collection.challenges;
        std::vector<BuiltChallenge> built(challenges.size());
        forEachInParallel(challenges.size(), [&](size_t at) {
            built[at] = buildChallenge(challenges[at], pictures.at(challenges[at].picture), *packs[index]);
        });
        Json list = Json::array();
        for (size_t at = 0; at < challenges.size(); ++at) {
            if (!challengeIds.insert(challenges[at].id).second)
                challenges[at].source->fail("another challenge has this id");
            list.push_back(built[at].entry);
            // Challenge 12 becomes the entry "p12" and the list of collection 3 becomes "f3", so
            // equal numbers of the two kinds do not clash.
            entries['p' + std::to_string(challenges[at].id)] = messagePackOf(built[at].data);
            // merge leaves behind whatever has a key that is already present, so it relies on the
            // id check above having kept the file names distinct.
            outputs.merge(built[at].files);
        }
        entries['f' + std::to_string(collection.id)] = messagePackOf(list);
    }
    Json folders = Json::array();
    for (size_t index = 0; index < packs.size(); ++index)
        folders.push_back(publishPack(*catalogue.collections[index], *packs[index], outputs));
    entries["folders"] = messagePackOf(folders);
    publishCatalogue(catalogue.version, entries, outputs);
    return outputs;
}

}  // namespace

Jobs challengeJobs(const Sources& sources) {
    const Path folder = sources.folder / "challenges";
    // Without a catalogue there is no job at all, rather than one that fails.
    if (!exists(folder / "catalogue.json")) return {};
    std::vector<Path> inputs = andBorrowedFiles(listFiles(folder), sources.folder);
    // The pictures are inputs too, since places are chosen on them and thumbnails painted from
    // them.
    std::ranges::move(listFiles(sources.folder / "pictures"), std::back_inserter(inputs));
    inputs.push_back(instrumentsFile(sources));
    // One job for all, since the catalogue holds the digest of each pack.
    return {{folder, inputs, [=, &sources] { return buildChallenges(sources, folder); }}};
}

}  // namespace content
