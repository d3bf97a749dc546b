/*
 * Writes packed pages as text that describes the frames, along with their WebP images. A sprite
 * sheet is one page with a plist; an atlas is a single text file over any number of pages, where
 * the regions follow the line of their page.
 */
#include "content/builder/graphics/PageFiles.h"

#include <sstream>

#include "content/builder/core/Text.h"

namespace content {
namespace {

void writePlistFrame(std::ostream& out, const Frame& frame) {
    const Box& box = frame.onPage;
    // The right and bottom trims are what remains of the whole picture: a width of 100 with 10
    // trimmed at the left and 60 on the page leaves 30. A resolution of 1 is turned into 0, so
    // that it is left out below.
    const std::pair<const char*, int> measures[] = {
        {"x", box.x},
        {"y", box.y},
        {"width", box.width},
        {"height", box.height},
        {"trimLeft", frame.trimLeft},
        {"trimTop", frame.trimTop},
        {"trimRight", frame.wholeWidth - frame.trimLeft - box.width},
        {"trimBottom", frame.wholeHeight - frame.trimTop - box.height},
        {"resolution", frame.resolution == 1 ? 0 : frame.resolution},
    };
    // The ampersand goes first, or the one in "&lt;" would be escaped again.
    out << "<key>" << replaceAll(replaceAll(frame.name, "&", "&amp;"), "<", "&lt;") << "</key><dict>";
    for (const auto& [key, value] : measures) {
        // What can be 0 is optional.
        if (value != 0) out << "<key>" << key << "</key><integer>" << value << "</integer>";
    }
    out << "</dict>\n";
}

// Words in an atlas are parted by spaces, so a space in a name would shift the numbers after it.
const std::string& atlasWord(const std::string& name) {
    if (name.starts_with('#') || name.find(' ') != name.npos) {
        throw std::runtime_error("an atlas cannot hold the name \"" + name + '"');
    }
    return name;
}

void writeAtlasRegion(std::ostream& out, const Frame& frame) {
    const Box& box = frame.onPage;
    out << "region " << atlasWord(frame.name);
    for (const int number : {box.x, box.y, box.width, box.height}) out << ' ' << number;
    out << " trimmed";
    for (const int number : {frame.trimLeft, frame.trimTop, frame.wholeWidth, frame.wholeHeight}) {
        out << ' ' << number;
    }
    out << '\n';
}

}  // namespace

Outputs sheetFiles(const std::string& stem, const Page& page, Colors colors) {
    std::ostringstream plist;
    plist << "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const Frame& frame : page.frames) writePlistFrame(plist, frame);
    plist << "</dict></dict></plist>\n";
    return {{stem + ".plist", plist.str()}, {stem + ".webp", encodeWebp(page.bitmap, colors)}};
}

Outputs atlasFiles(const std::string& stem, const std::vector<Page>& pages) {
    Outputs files;
    std::ostringstream atlas;
    for (size_t index = 0; index < pages.size(); ++index) {
        // The pages of "hero" become "hero.webp", "hero_2.webp", "hero_3.webp". The atlas names
        // them without their folder.
        const Path image = stem + (index == 0 ? "" : '_' + std::to_string(index + 1)) + ".webp";
        files[image] = encodeWebp(pages[index].bitmap);
        atlas << "page " << atlasWord(image.filename()) << '\n';
        for (const Frame& frame : pages[index].frames) writeAtlasRegion(atlas, frame);
    }
    files[stem + ".atlas"] = atlas.str();
    return files;
}

}  // namespace content
