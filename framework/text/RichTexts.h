#pragma once

// Texts in mixed styles (docs/formats/rich-text.md). The factories give an autoreleased node, which they add
// to the parent unless that is null. Its lines are centred, and wrap at the width that its owner gives it.

#include <map>
#include <string>

#include "engine/text/RichText.h"

namespace qelvar {

/// What is empty or 0 is not given.
struct RichTextStyle {
    /// The path of a ".ttf" asset, or the name of a system font.
    std::string face;
    float size = 0;
    /// "#rrggbb".
    std::string color;
};

/// A style named "em" holds between `<em>` and `</em>`.
using RichTextStyles = std::map<std::string, RichTextStyle>;

engine::RichText* makeRichText(engine::Node* parent, const std::string& text, const std::string& face,
                               float size, const std::string& color);
engine::RichText* makeRichText(engine::Node* parent, const std::string& text, const RichTextStyle& base,
                               const RichTextStyles& styles = {});
engine::RichText* makeRichText(engine::Node* parent, const std::string& text,
                               const engine::RichTextDefaults& defaults, const RichTextStyles& styles = {});

}  // namespace qelvar
