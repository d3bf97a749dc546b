/*
 * Turns the text of an atlas into pages and named regions. Each line is wrapped in a word reader,
 * its first word picks the page or the region parser, and a region belongs to the page read most
 * recently, so the order of lines matters. Bad input is thrown as a `FormatError`, gains its line
 * number on the way out and ends as one log line. Textures are asked for only after the whole text
 * has parsed.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/core/Log.h"
#include "engine/io/FormatError.h"
#include "engine/io/Paths.h"
#include "engine/io/TextValues.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace engine {
namespace {

constexpr int kMostPixels = 16384;
constexpr size_t kMostPages = 64;

constexpr std::pair<std::string_view, PageFilter> kFilters[] = {
    {"nearest", PageFilter::Nearest},
    {"linear", PageFilter::Linear},
    {"mipmap", PageFilter::Mipmap},
    {"mipmap-nearest-nearest", PageFilter::MipmapNearestNearest},
    {"mipmap-linear-nearest", PageFilter::MipmapLinearNearest},
    {"mipmap-nearest-linear", PageFilter::MipmapNearestLinear},
    {"mipmap-linear-linear", PageFilter::MipmapLinearLinear},
};

constexpr std::pair<std::string_view, PageWrap> kWraps[] = {
    {"mirror", PageWrap::MirroredRepeat},
    {"clamp", PageWrap::ClampToEdge},
    {"repeat", PageWrap::Repeat},
};

}  // namespace

/// One line, taken word by word.
class Atlas::Words {
public:
    explicit Words(std::string_view line) : _rest(line) { skipSpace(); }

    // A comment starts only where a word could: `a#b` is one word, but `a #b` ends after `a`.
    bool atEnd() const { return _rest.empty() || _rest.front() == '#'; }

    std::string_view next() {
        if (atEnd()) throw FormatError("the line ends too soon");
        const std::string_view word = peek();
        if (std::ranges::any_of(word, [](unsigned char c) { return c < ' '; }))
            throw FormatError("this is not text");
        _rest.remove_prefix(word.size());
        skipSpace();
        return word;
    }

    /// Takes the next word only if it is this one.
    bool accept(std::string_view keyword) { return peek() == keyword && next() == keyword; }

    float pixels() {
        const std::string_view word = next();
        // A word that is no number becomes -1 and so fails the same test as a negative one.
        const int value = parseNumber<int>(word).value_or(-1);
        if (value < 0 || value > kMostPixels)
            throw FormatError(inQuotes(word) + " is not a number of pixels");
        return static_cast<float>(value);
    }

    template <class T, size_t N>
    T oneOf(const std::pair<std::string_view, T> (&choices)[N]) {
        for (const auto& [word, value] : choices) {
            if (accept(word)) return value;
        }
        throw unexpected();
    }

    FormatError unexpected() { return FormatError(inQuotes(next()) + " makes no sense here"); }

private:
    static constexpr std::string_view kSpace = " \t\r";

    std::string_view peek() const { return _rest.substr(0, _rest.find_first_of(kSpace)); }
    // With only spaces left the search gives `npos`, which `min` turns into the whole rest.
    void skipSpace() { _rest.remove_prefix(std::min(_rest.find_first_not_of(kSpace), _rest.size())); }

    std::string_view _rest;
};

RefPtr<Atlas> Atlas::fromFile(const std::string& path, const AtlasPageLoader& loader) {
    auto atlas = RefPtr<Atlas>::adopt(new Atlas);
    try {
        const auto content = SkeletonFiles::shared().read(path);
        if (!content) throw FormatError("the file cannot be read");
        atlas->parse(asText(*content));
    } catch (const FormatError& error) {
        logError("Cannot load the atlas %s: %s", path.c_str(), error.what());
        return nullptr;
    }
    for (AtlasPage& page : atlas->_pages) loader.load(page, folderOf(path) + page.fileName);
    return atlas;
}

const AtlasRegion* Atlas::region(std::string_view name) const {
    const auto entry = _regions.find(name);
    return entry == _regions.end() ? nullptr : &entry->second;
}

void Atlas::parse(std::string_view text) {
    for (size_t start = 0, number = 1; start < text.size(); ++number) {
        // Without a further newline `find` gives `npos`, and `substr` cuts the huge length down to
        // what is left. The step past the line's end then finishes the loop.
        const std::string_view line = text.substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        try {
            parseLine(Words(line));
        } catch (const FormatError& error) {
            throw FormatError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    if (_pages.empty()) throw FormatError("it has no page");
}

void Atlas::parseLine(Words words) {
    if (words.accept("page")) {
        parsePage(words);
    } else if (words.accept("region")) {
        parseRegion(words);
    }
    // Blank and comment lines are at their end from the start and pass. An unknown first word, or
    // words left over after a page or a region, fail here.
    if (!words.atEnd()) throw words.unexpected();
}

void Atlas::parsePage(Words& words) {
    if (_pages.size() == kMostPages) throw FormatError("too many pages");
    AtlasPage& page = _pages.emplace_back();
    page.fileName = words.next();
    // Atlases are downloaded, so they must not be able to name any file on the device.
    if (!staysInFolder(page.fileName)) throw FormatError("the page lies outside the atlas's folder");
    if (words.accept("filter")) {
        page.minFilter = words.oneOf(kFilters);
        page.magFilter = words.oneOf(kFilters);
        // Relies on the order of the enumerators: those above `Linear` are the mipmap kinds.
        if (page.magFilter > PageFilter::Linear) throw FormatError("mipmaps cannot magnify");
    }
    if (words.accept("wrap")) {
        page.uWrap = words.oneOf(kWraps);
        page.vWrap = words.oneOf(kWraps);
    }
}

void Atlas::parseRegion(Words& words) {
    if (_pages.empty()) throw FormatError("a region comes before any page");
    const std::string_view name = words.next();
    // Braces evaluate from left to right, so the words are taken in the order of the line;
    // parentheses would not promise that.
    const Rect rect{words.pixels(), words.pixels(), words.pixels(), words.pixels()};
    Size whole = rect.size();
    Vec2 topLeft;
    if (words.accept("trimmed")) {
        topLeft = {words.pixels(), words.pixels()};
        whole = {words.pixels(), words.pixels()};
        if (topLeft.x + rect.width > whole.width || topLeft.y + rect.height > whole.height)
            throw FormatError("the region does not fit into its untrimmed size");
    }
    // From the top left with y downwards to the centre with y upwards. A region of 10 by 20 at (2,
    // 4) in a whole of 16 by 32 gets x = 2 - 8 = -6 and y = 16 - 4 - 20 = -8.
    const Vec2 bottomLeft{topLeft.x - whole.width / 2, whole.height / 2 - topLeft.y - rect.height};
    const AtlasRegion region{_pages.size() - 1, rect, Rect::from(bottomLeft, rect.size())};
    // `emplace` leaves an existing entry alone and says so, which makes names unique across all
    // pages.
    if (!_regions.emplace(name, region).second) throw FormatError(inQuotes(name) + " is there twice");
}

}  // namespace engine
