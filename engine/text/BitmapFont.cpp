/*
 * Loads a font from a JSON file and its picture, and lays out text as one quad per glyph.
 * `fromFile` checks every number before it builds the font, so the layout code can use the glyphs
 * unchecked. `arrange` decodes the text, splits it into lines, and uses `widthOf` to align each
 * line before `addLine` makes its quads. Both skip characters without a glyph, and they have to
 * agree on this or lines would be misaligned.
 */
#include "engine/text/BitmapFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValues.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr float kMaxNumber = 16384;

bool isMeasure(const json& value) {
    return floatFrom(value, kMaxNumber).has_value();
}

std::optional<BitmapFont::Glyph> readGlyph(const json& numbers) {
    // The array and its length are checked first because the conversion below needs seven numbers.
    if (!numbers.is_array() || numbers.size() != 7 || !std::all_of(numbers.begin(), numbers.end(), isMeasure))
        return std::nullopt;
    const auto [x, y, width, height, right, down, advance] = numbers.get<std::array<float, 7>>();
    // `right` and `down` are left out since an offset may be negative, as for a glyph that reaches
    // back under the one before it.
    if (std::min({x, y, width, height, advance}) < 0) return std::nullopt;
    return BitmapFont::Glyph{{x, y, width, height}, {right, down}, advance};
}

/// The pieces between line breaks, the last one after the last break; an empty text has none.
std::vector<std::u32string_view> linesOf(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    // Empty lines are kept: "a\n\nb" gives "a", "" and "b", and "a\n" gives "a" and "".
    for (size_t end = text.find(U'\n'); end != std::u32string_view::npos; end = text.find(U'\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// One bad entry refuses the whole table. A key must decode to exactly one character, so "ab" and
// "" are both refused.
std::optional<BitmapFont::Glyphs> readGlyphs(const json& table) {
    if (!table.is_object()) return std::nullopt;
    BitmapFont::Glyphs glyphs;
    for (const auto& [key, numbers] : table.items()) {
        const std::u32string characters = decodeUtf8(key);
        const auto glyph = readGlyph(numbers);
        if (characters.size() != 1 || !glyph) return std::nullopt;
        glyphs[characters[0]] = *glyph;
    }
    return glyphs;
}

RefPtr<BitmapFont> refuse(const std::string& path, const char* reason) {
    logError("Cannot load the bitmap font %s: %s", path.c_str(), reason);
    return nullptr;
}

}  // namespace

BitmapFont::BitmapFont(Texture* texture, float lineHeight, Glyphs glyphs)
    : _texture(texture), _lineHeight(lineHeight), _glyphs(std::move(glyphs)) {}

RefPtr<BitmapFont> BitmapFont::fromFile(const std::string& path) {
    const auto content = Files::shared().readText(path);
    if (!content) return refuse(path, "the file cannot be read");
    // With `false` the parser does not throw but returns a discarded value, which is no object and
    // so fails the next check.
    json font = json::parse(*content, nullptr, false);
    if (!font.is_object()) return refuse(path, "it is not a JSON object");
    // On a `json` that is not const, `[]` adds a null for an absent key, which the checks below
    // then refuse.
    const json& image = font["image"];
    const json& lineHeight = font["lineHeight"];
    if (!image.is_string()) return refuse(path, "it names no image");
    if (!isMeasure(lineHeight) || lineHeight <= 0) return refuse(path, "it has no valid line height");
    auto glyphs = readGlyphs(font["glyphs"]);
    if (!glyphs) return refuse(path, "it has a damaged table of glyphs");

    Texture* texture = TextureCache::shared().load(folderOf(path) + image.get<std::string>());
    if (!texture) return nullptr;
    // A glyph may touch the edge: x 240 and width 16 fit a picture 256 wide. `readGlyph` has
    // already ruled out negative positions.
    for (const auto& [character, glyph] : *glyphs) {
        if (glyph.rect.maxX() > texture->size().width || glyph.rect.maxY() > texture->size().height)
            return refuse(path, "it has a glyph outside its image");
    }
    return makeRef<BitmapFont>(texture, lineHeight.get<float>(), std::move(*glyphs));
}

BitmapFont::Arrangement BitmapFont::arrange(std::string_view text, const ParagraphStyle& paragraph) const {
    // Has to outlive `lines`, whose views point into it.
    const std::u32string characters = decodeUtf8(text);
    const std::vector<std::u32string_view> lines = linesOf(characters);

    Arrangement result;
    for (const auto line : lines) result.size.width = std::max(result.size.width, widthOf(line));
    // A given width replaces the measured one but wraps nothing, so a longer line sticks out and
    // the space left for aligning it is negative.
    if (paragraph.width > 0) result.size.width = paragraph.width;

    const float lineHeight = paragraph.lineHeight > 0 ? paragraph.lineHeight : _lineHeight;
    float top = 0;
    for (const auto line : lines) {
        addLine(line, {alignedStart(paragraph.align, result.size.width - widthOf(line)), top}, result.quads);
        // `top` runs downwards from 0, so this is the distance to the bottom of the current line,
        // without spacing after the last one. With a line height of 20 and a spacing of 4, two
        // lines give 20 and then 20 + 24 = 44.
        result.size.height = lineHeight - top;
        top -= lineHeight + paragraph.lineSpacing;
    }
    return result;
}

float BitmapFont::widthOf(std::u32string_view line) const {
    float width = 0;
    for (const char32_t character : line) {
        if (const auto entry = _glyphs.find(character); entry != _glyphs.end())
            width += entry->second.advance;
    }
    return width;
}

void BitmapFont::addLine(std::u32string_view line, Vec2 pen, std::vector<Quad>& quads) const {
    const Size picture = _texture->size();
    for (const char32_t character : line) {
        const auto entry = _glyphs.find(character);
        if (entry == _glyphs.end()) continue;
        const auto& [rect, offset, advance] = entry->second;
        const Rect uv{rect.x / picture.width, rect.y / picture.height, rect.width / picture.width,
                      rect.height / picture.height};
        // The offset counts downwards but the pen's y upwards, so both it and the height are
        // subtracted to reach the lower left corner. With the pen at 0, an offset of 3 and a
        // height of 10, that is -13.
        const Vec2 corner{pen.x + offset.x, pen.y - offset.y - rect.height};
        quads.push_back(makeQuad(Rect::from(corner, rect.size()), uv, kWhite));
        pen.x += advance;
    }
}

}  // namespace engine
