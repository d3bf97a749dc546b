#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/skeleton/AtlasPage.h"

namespace engine {

/// One picture on a page. One pixel of it is one design point.
struct AtlasRegion {
    size_t page = 0;
    /// In the page's pixels, from its top left.
    Rect rect;
    /// Where those pixels lie about the centre of the picture as it was before trimming, y upwards.
    Rect area;
};

/// Named pictures on shared pages, as docs/formats/skeletons.md describes them. Skeletons hold their atlas,
/// so whoever loaded it may let go at any time; the pages' textures are released with the last holder.
class Atlas : public RefCounted {
public:
    /// Null, with one log line, when the file is missing or malformed. A page that gets no texture is no
    /// failure. The loader is used only during the call.
    static RefPtr<Atlas> fromFile(const std::string& path, const AtlasPageLoader& loader = {});

    const std::vector<AtlasPage>& pages() const { return _pages; }

    /// Null when there is none of that name.
    const AtlasRegion* region(std::string_view name) const;

private:
    class Words;

    Atlas() = default;

    void parse(std::string_view text);
    void parseLine(Words words);
    void parsePage(Words& words);
    void parseRegion(Words& words);

    std::vector<AtlasPage> _pages;
    std::map<std::string, AtlasRegion, std::less<>> _regions;
};

}  // namespace engine
