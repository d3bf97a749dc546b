#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A font whose characters are parts of one picture. docs/formats/bitmap-fonts.md describes its file.
class BitmapFont : public RefCounted {
public:
    struct Glyph {
        /// In the picture's pixels, from its top left.
        Rect rect;
        /// From the pen at the top of the line to the glyph's top left corner, with y downwards.
        Vec2 offset;
        float advance = 0;
    };
    using Glyphs = std::unordered_map<char32_t, Glyph>;

    struct Arrangement {
        Size size;
        /// From the top left corner of the text, with y upwards.
        std::vector<Quad> quads;
    };

    BitmapFont(Texture* texture, float lineHeight, Glyphs glyphs);

    /// Null, with one log line, when the file or its picture is missing or damaged.
    static RefPtr<BitmapFont> fromFile(const std::string& path);

    Texture* texture() const { return _texture; }

    /// The text must be valid UTF-8. Lines break only at line feeds, and characters that the font lacks are
    /// left out.
    Arrangement arrange(std::string_view text, const ParagraphStyle& paragraph) const;

private:
    float widthOf(std::u32string_view line) const;
    void addLine(std::u32string_view line, Vec2 pen, std::vector<Quad>& quads) const;

    RefPtr<Texture> _texture;
    float _lineHeight;
    Glyphs _glyphs;
};

}  // namespace engine
