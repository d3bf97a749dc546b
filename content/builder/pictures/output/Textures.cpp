/*
 * Gathers the looks of a picture by name and packs them onto two pages, one for sprites and one
 * for skeletons. A map holds one entry for a name, so a look that many items share takes up space
 * once on a page.
 */
#include "content/builder/pictures/output/Textures.h"

namespace content {
namespace {

constexpr int kAtlasSide = 2048;
// At four bytes a pixel the ground takes 45 MB and the atlas 16 MB, which leaves 67 MB for the
// sheet.
static_assert(4 * (kPicture.right * kPicture.bottom + kMaxTextureSide * kMaxTextureSide +
                   kAtlasSide * kAtlasSide) <=
                  128 << 20,
              "A level's textures take at most 128 MB");

using LooksByName = std::map<std::string, const Look*>;

Page packed(const LooksByName& looks, int side, const std::string& what, const Element& source) {
    std::vector<NamedBitmap> bitmaps;
    for (const auto& [name, look] : looks) bitmaps.push_back({name, look->bitmap});
    std::vector<Page> pages = packPages(bitmaps, side);
    if (pages.size() > 1) source.fail(what + " do not fit on one texture: use fewer or smaller variants");
    return pages.empty() ? Page() : std::move(pages.front());
}

}  // namespace

Textures::Textures(const Picture& picture) {
    LooksByName sprites;
    LooksByName regions;
    for (const Item& item : picture.scenery)
        (item.isSkeleton ? regions : sprites)[item.look->name] = item.look;
    for (const Kind& kind : picture.kinds) {
        sprites[kind.look->name] = kind.look;
        // An animated kind is on both pages, as a sprite and as a region.
        if (kind.isAnimated()) regions[kind.look->name] = kind.look;
    }
    sheet = packed(sprites, kMaxTextureSide, "the things", picture.source);
    atlas = packed(regions, kAtlasSide, "the things that move about", picture.source);
}

}  // namespace content
