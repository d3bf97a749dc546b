/*
 * Finds and rewrites references and ids in SVG text by plain search, without parsing it.
 */
#include "content/builder/graphics/SvgText.h"

#include "content/builder/core/Text.h"

namespace content {

std::set<std::string_view> valuesAfter(std::string_view text, std::string_view opening) {
    // The values are views into the caller's text, which must outlive them.
    std::set<std::string_view> values;
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening)) {
        text.remove_prefix(at + opening.size());
        if (text.starts_with('"') || text.starts_with('\'')) text.remove_prefix(1);
        values.insert(text.substr(0, text.find_first_of("\"')")));
    }
    return values;
}

std::string withOwnIds(std::string text, const std::string& owner) {
    // With the owner "coin", `id="a"` becomes `id="coin.a"` and `url(#a)` becomes `url(#coin.a)`.
    // The space before `id` keeps out attributes that merely end in it.
    for (const std::string opening : {" id=\"", " id='", "href=\"#", "href='#", "url(#"}) {
        text = replaceAll(text, opening, opening + owner + '.');
    }
    return text;
}

std::string withDefinitions(std::string text, std::string_view scheme, const std::string& elements) {
    for (const std::string opening : {"href=\"", "href='"}) {
        text = replaceAll(text, opening + std::string(scheme), opening + '#' + std::string(scheme));
    }
    // The last closing tag is the outermost one, even with nested <svg> elements.
    if (const size_t end = text.rfind("</svg"); end != text.npos) text.insert(end, elements);
    return text;
}

}  // namespace content
