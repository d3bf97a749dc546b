#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"

namespace engine {

/// A text in one font, anchored at its centre. Its size is right as soon as anything is set, is the same at
/// every pixel scale, and leaves out outline and shadow; an empty text takes no room.
class Label : public Node {
public:
    enum class Kind { TrueType, System, Bitmap };

    Label();
    /// `font` is the path of a ".ttf" asset or the name of a system font (see `Fonts`).
    Label(std::string_view text, std::string font, float fontSize);

    /// Autoreleased; null, with one log line, when the font cannot be loaded. Such a label has the size and
    /// the look of its pictures: it does not wrap, and has no font size, outline or shadow.
    static Label* fromBitmapFont(const std::string& path, std::string_view text);

    Kind kind() const;

    /// Bytes that are not UTF-8 become replacement characters.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    // ---- Font. A bitmap label keeps its own, and its font size is 0.

    const std::string& font() const { return _style.font; }
    void setFont(std::string font);
    float fontSize() const { return _style.size; }
    void setFontSize(float size);

    // ---- Layout

    /// Lines wrap at the width. A side of 0 follows the text, which starts at the top and is never cut off.
    Size dimensions() const { return {_paragraph.width, _fixedHeight}; }
    void setDimensions(Size dimensions);

    TextAlign alignment() const { return _paragraph.align; }
    void setAlignment(TextAlign alignment);

    /// In points; at 0 each line is as high as its fonts ask.
    void setLineHeight(float height);
    /// Added between lines; it may be negative.
    void setLineSpacing(float spacing);

    Size contentSize() const override;
    /// See `TextLayout::widestWord`; 0 for a bitmap label.
    float widestWord() const;
    /// How the text is shaped and broken into lines, with its top left corner at the top left of the box. Not
    /// for a bitmap label.
    const TextLayout& layout() const;
    /// Sets the dimensions.
    void setContentSize(Size size) override { setDimensions(size); }

    // ---- Look. Changing these paints the text again; the node's tint and opacity cost nothing.

    Color textColor() const { return _style.color; }
    void setTextColor(Color color);

    /// A width of 0 or less takes the outline away.
    void setOutline(Color color, float width);
    bool hasOutline() const { return _picture.effects().outline.has_value(); }
    const TextEffects& effects() const { return _picture.effects(); }

    void setShadow(Color color, Vec2 offset);

    /// One line along the bottom of the label's box.
    void setUnderline(Color color, float thickness);

    /// How often the text has been painted into a texture.
    int paintCount() const { return _picture.paintCount(); }

protected:
    void prepareToDraw() override;
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    template <class T>
    void change(T& setting, T value);
    BitmapFont::Arrangement& arrangement() const;
    Size textSize() const;
    void drawBitmapText(Renderer& renderer, const Transform& toWorld);

    std::string _text;
    TextStyle _style;
    ParagraphStyle _paragraph;
    float _fixedHeight = 0;
    Color _underlineColor;
    float _underlineThickness = 0;

    RefPtr<BitmapFont> _bitmapFont;
    TextPicture _picture;
    // Whichever the kind of font needs is made when it is first asked for.
    mutable std::optional<TextLayout> _layout;
    mutable std::optional<BitmapFont::Arrangement> _arrangement;
};

}  // namespace engine
