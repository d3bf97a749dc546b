#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/RefCounted.h"
#include "engine/text/TextStyle.h"

struct _PangoLayout;

namespace engine {

class Image;

/// A stretch of a text, in bytes, with a style of its own.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    TextStyle style;
    /// When given, the span's one character is a blank of this size that stands on the baseline.
    std::optional<Size> blank;
};

/// A text that has been shaped and broken into lines; it never changes.
///
/// Points are measured from its top left corner with y upwards, so the lines lie below zero. Offsets count
/// bytes.
class TextLayout {
public:
    /// The text must be valid UTF-8, and the spans in order without overlaps.
    TextLayout(std::string_view text, const TextStyle& style, const ParagraphStyle& paragraph,
               std::span<const TextSpan> spans = {});

    /// An empty text has one line. The width is enough for the same lines if the text is wrapped at it.
    Size size() const { return _size; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// The offset at which each line begins, the first at 0.
    std::vector<size_t> lineStarts() const;

    /// How many characters no font could show.
    int missingGlyphCount() const;

    /// The width of the widest stretch that no line may break inside, such as a word with the marks around
    /// it, as it stands on one line; the spaces after it are not counted. At a narrower width, the text is
    /// broken between characters.
    float widestWord() const;

    // ---- Places

    /// The character that covers this point.
    std::optional<size_t> characterAt(Vec2 point) const;
    /// Where the character at this offset meets the baseline, at its left edge.
    Vec2 originOf(size_t offset) const;

    /// A line of no width and as high as the text, in front of the character at this offset.
    Rect caretAt(size_t offset) const;
    size_t caretNear(Vec2 point) const;
    // The caret moves by what a reader takes for one character, and stops at the ends of the text.
    size_t caretBefore(size_t offset) const;
    size_t caretAfter(size_t offset) const;

    // ---- Pixels

    /// Holds all that `paint` can colour. It has no area when there is nothing to see.
    Rect paintedBox(const TextEffects& effects) const;

    /// `pixels` is the part wanted, in whole pixels, after the layout has been enlarged by `scale`.
    RefPtr<Image> paint(const Rect& pixels, float scale, const TextEffects& effects) const;

private:
    class Painter;

    struct Line {
        Rect box;
        float baseline = 0;
    };
    struct ColorChange {
        size_t offset = 0;
        Color color;
    };
    struct LayoutReleaser {
        void operator()(_PangoLayout* layout) const;
    };

    void applySpans(std::span<const TextSpan> spans, Color plainColor);
    void placeLines(const ParagraphStyle& paragraph);
    int lineNear(float y) const;
    size_t stepCaret(size_t offset, int direction) const;

    std::unique_ptr<_PangoLayout, LayoutReleaser> _layout;
    std::vector<Line> _lines;
    /// In order, the first at offset 0.
    std::vector<ColorChange> _colors;
    Size _size;
    Rect _inkBox;
};

}  // namespace engine
