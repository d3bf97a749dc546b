/*
 * Fills a pack in one pass of its constructor. The two drawings become png files first. Then each
 * item is drawn, filed as a skeleton and given its sound, while its bitmap joins the regions of a
 * shared atlas. The atlas, "treasures.bin" and "sfx_config" come last, since they cover all the
 * items together.
 */
#include "content/builder/challenges/Pack.h"

#include <nlohmann/json.hpp>

#include "content/builder/core/BuildError.h"
#include "content/builder/core/Json.h"
#include "content/builder/graphics/Borrowing.h"
#include "content/builder/graphics/PageFiles.h"
#include "content/builder/graphics/Svg.h"
#include "content/builder/pictures/compose/Picture.h"
#include "content/builder/pictures/output/Skeletons.h"
#include "content/builder/sounds/SoundJobs.h"

namespace content {
namespace {

/// The longer side of an item, as that of most hidden objects of the pictures.
constexpr double kItemSize = 52;
constexpr int kAtlasSide = 1024;

/// The game shows them at a pixel to the point: the cover above the name on the collection's card, and the
/// other inside the round mask of the challenge footer.
struct Drawing {
    const char* source;
    const char* entry;
    int width;
    int height;
};
constexpr Drawing kDrawings[] = {{"cover.svg", "cover.png", 678, 178},
                                 {"ring.svg", "progress_bg.png", 160, 160}};

/// The game's texture cache knows the atlas's page by the entry that "treasures.bin" names.
const std::string kItems = "items";
// Built from `kItems` when the program starts, in the order of the lines, so `kItems` has to stay
// above these.
const std::string kTexture = kItems + ".webp";
const std::string kAtlas = kItems + ".atlas";
const std::string kSounds = "sfx/";

}  // namespace

Pack::Pack(const Sources& sources, const Collection& collection) {
    for (const Drawing& drawing : kDrawings) {
        const Path file = collection.folder / drawing.source;
        const Svg svg(withBorrowed(readFile(file), sources.folder), sources.objects);
        // The size has to match exactly, because `render` is given none: a cover.svg of 678 by 180
        // is refused, not scaled to 178.
        if (svg.width() != drawing.width || svg.height() != drawing.height) {
            throw BuildError(
                file, "is to be " + std::to_string(drawing.width) + " by " + std::to_string(drawing.height));
        }
        files[drawing.entry] = encodePng(svg.render());
    }

    Library library(sources, collection.source);
    Looks rendered(library);
    std::vector<NamedBitmap> regions;
    Json images = Json::array();
    Json sounds = Json::object();
    for (const ChallengeItem& item : collection.items) {
        const Element& source = *item.source;
        // `look` refers to the map's own entry, not to a copy. Entries of a std::map stay where
        // they are as others are added, so the pointers kept in `looks` hold for as long as the
        // pack does.
        Look& look = _drawings[item.id] = rendered.hidden(library.sought(item.object, source), kItemSize);
        // Has to come before the region is added below, which takes its name from here.
        look.name = item.object;
        const Motion loop = Motion::read(library.motion(item.motion, source), 0);
        looks[item.id] = {.look = &look, .motion = loop, .isSkeleton = true};
        regions.push_back({look.name, look.bitmap});

        const std::string skeleton = kItems + '/' + item.object + ".json";
        files[skeleton] = skeletonOfKind({.look = &look, .loop = loop}).dump();
        // "s" is the same string under which the skeleton was filed just above, so the two cannot
        // drift apart.
        images.push_back({{"i", item.id},
                          {"n", sources.objects.shownNames(item.object).at("en")},
                          {"a", kAtlas},
                          {"s", skeleton}});

        const Path recipe = collection.folder / "sounds" / (item.sound + ".json");
        if (!exists(recipe)) source.fail("there is no sound " + recipe.string());
        files[kSounds + item.sound + ".mp3"] = renderSoundFile(recipe, sources);
        sounds[item.id] = item.sound;
    }
    const std::vector<Page> pages = packPages(regions, kAtlasSide);
    if (pages.size() != 1) collection.source.fail("the items do not fit on one texture");
    // `merge` leaves out a name that `files` already has, so an atlas file never replaces an
    // earlier entry.
    files.merge(atlasFiles(kItems, pages));
    files["treasures.bin"] = messagePackOf({{"img", kTexture}, {"atlas", kAtlas}, {"t", images}});
    files["sfx_config"] = messagePackOf(sounds);
}

}  // namespace content
