#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

/// A marked-up text, taken apart. docs/formats/rich-text.md describes the markup.
struct Markup {
    struct Link {
        size_t begin = 0;
        size_t end = 0;
        std::string url;
    };
    struct Picture {
        /// The index of the span that holds its place.
        size_t span = 0;
        std::string name;
        /// A side of 0 was not given.
        Size size;
    };

    /// Broken markup gives one log line, and keeps its text and as much of its styles as can be read.
    static Markup parse(std::string_view source, const TextStyle& style, Color linkColor);

    /// Valid UTF-8 without the tags; an object replacement character stands for each picture.
    std::string text;
    /// They cover the whole text.
    std::vector<TextSpan> spans;
    std::vector<Link> links;
    std::vector<Picture> pictures;
};

}  // namespace engine
