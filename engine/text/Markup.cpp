/*
 * Turns marked-up source into plain text, with spans, links and pictures that refer to it by byte
 * offset or span index. Small helpers consume what they recognise from the front of a view, and a
 * stack of open elements supplies the style and address for the text that follows. A fault never
 * stops the reading: the first one is kept and logged at the end, and a '<' that starts no tag
 * stays in the text. Names are views into the repaired source, which therefore has to outlive the
 * reader.
 */
#include "engine/text/Markup.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/TextValues.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kObjectReplacement = "\uFFFC";
// The semicolon must be among this many bytes after the ampersand. The highest code, "#x10FFFF;",
// takes nine.
constexpr size_t kLongestEntity = 10;
constexpr size_t kMaxDepth = 64;
constexpr float kMaxLength = 4096;
constexpr size_t kQuotedCharacters = 60;

// On a mismatch the text stays as it was, so the caller can go on to try something else.
bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes `count` bytes off the front, or all that there are.
std::string_view take(std::string_view& text, size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// If nothing but spaces is left, the search gives npos and `take` empties the text.
void skipSpaces(std::string_view& text) {
    take(text, text.find_first_not_of(kSpaces));
}

// Only ASCII letters count, so the name of "h1" is "h". The result may be empty, which `takeTag`
// treats as a fault.
std::string_view takeName(std::string_view& text) {
    return take(text, text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

std::optional<std::string> entityText(std::string_view name) {
    static constexpr std::pair<std::string_view, const char*> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    for (const auto& [known, text] : kNamed) {
        if (name == known) return text;
    }
    if (!skip(name, "#")) return std::nullopt;
    // "#65" and "#x41" both give "A".
    const int base = skip(name, "x") ? 16 : 10;
    const auto code = parseNumber<uint32_t>(name, base);
    if (!code || *code > 0x10FFFF) return std::nullopt;
    // A surrogate such as D800 passes the range check but is no character, so the encoded bytes go
    // through the repair.
    return repairUtf8(encodeUtf8(*code));
}

/// An ampersand that starts no entity stands for itself, as it does in translations and in addresses.
std::string unescape(std::string_view text) {
    std::string result(take(text, text.find('&')));
    // What an entity gives is not scanned again: "&amp;lt;" becomes "&lt;" and not "<".
    while (skip(text, "&")) {
        const size_t end = text.substr(0, kLongestEntity).find(';');
        const auto entity = end == std::string_view::npos ? std::nullopt : entityText(text.substr(0, end));
        if (entity) text.remove_prefix(end + 1);
        result += entity.value_or("&");
        result += take(text, text.find('&'));
    }
    return result;
}

struct Tag {
    std::string_view name;
    std::map<std::string_view, std::string> attributes;
    bool closes = false;
    bool isEmpty = false;
};

/// Takes a tag off the front of the text, if that starts with a whole one.
std::optional<Tag> takeTag(std::string_view& text) {
    // The view ends before the next '<', so a tag that is cut short cannot swallow the one after
    // it. An attribute has to write that character as an entity.
    std::string_view rest = text.substr(1, text.find('<', 1) - 1);
    const size_t available = rest.size();
    Tag tag;
    tag.closes = skip(rest, "/");
    tag.name = takeName(rest);
    if (tag.name.empty()) return std::nullopt;
    // Each round takes a whole attribute or fails, so the loop also ends when the text runs out
    // before a ">". Of a repeated attribute the last value stays.
    for (skipSpaces(rest); !skip(rest, ">"); skipSpaces(rest)) {
        tag.isEmpty = skip(rest, "/>");
        if (tag.isEmpty) break;
        const std::string_view key = takeName(rest);
        skipSpaces(rest);
        if (key.empty() || !skip(rest, "=")) return std::nullopt;
        skipSpaces(rest);
        const std::string_view quote = take(rest, 1);
        if (quote != "'" && quote != "\"") return std::nullopt;
        tag.attributes[key] = unescape(take(rest, rest.find(quote)));
        if (!skip(rest, quote)) return std::nullopt;
    }
    // The text moves on only now, so a failed attempt leaves it whole for the caller. For "<br>x",
    // 1 + 4 - 1 takes the four bytes of the tag.
    text.remove_prefix(1 + available - rest.size());
    return tag;
}

/// Not the XML parser: that drops the space between two tags, and gives up at the first fault.
class MarkupReader {
public:
    MarkupReader(const TextStyle& style, Color linkColor) : _open{{.style = style}}, _linkColor(linkColor) {}

    Markup read(std::string_view source) {
        while (!source.empty()) {
            if (!source.starts_with('<')) {
                // Entities are resolved after the split at '<', so an escaped one can never start
                // a tag.
                addText(unescape(take(source, source.find('<'))));
            } else if (auto tag = takeTag(source)) {
                apply(*tag);
            } else {
                complain("a '<' that starts no tag");
                // Taking just this one byte ensures progress, and what follows it is read as
                // usual.
                addText(take(source, 1));
            }
        }
        if (_open.size() > 1) complain("a tag that is never closed");
        return std::move(_markup);
    }

    /// The first that was found, or null.
    const char* fault() const { return _fault; }

private:
    struct Element {
        std::string_view name;
        TextStyle style;
        std::string url;
    };

    void complain(const char* fault) {
        if (!_fault) _fault = fault;
    }

    void addText(std::string_view text) {
        const size_t begin = _markup.text.size();
        _markup.text += text;
        const Element& element = _open.back();
        // Each piece begins where the last one ended, which keeps the spans in order and without
        // gaps. A link with a font tag inside gives several link ranges with the same address.
        _markup.spans.push_back({begin, _markup.text.size(), element.style});
        if (!element.url.empty()) _markup.links.push_back({begin, _markup.text.size(), element.url});
    }

    void apply(Tag& tag) {
        if (tag.name == "font" || tag.name == "a") {
            if (tag.closes) return close(tag.name);
            // An element such as "<font/>" holds no text and gets no closing tag, so it must not
            // stay on the stack.
            if (!tag.isEmpty) open(tag);
        } else if (tag.name == "br") {
            // The closing half is ignored, so "<br></br>" gives one line break.
            if (!tag.closes) addText("\n");
        } else if (tag.name == "img") {
            if (!tag.closes) addPicture(tag);
        } else {
            complain("an unknown tag");
        }
    }

    void open(Tag& tag) {
        // The bottom element is not a tag, so exactly 64 tags can be open at once.
        if (_open.size() > kMaxDepth) return complain("tags nested too deeply");
        // Starting from a copy of the parent, a font tag changes only what it names, and keeps the
        // address of a link around it.
        Element element = _open.back();
        element.name = tag.name;
        if (tag.name == "a") {
            // A missing href gives an empty address here, for which `addText` records no link.
            element.url = tag.attributes["href"];
            element.style.color = _linkColor;
        } else {
            applyFont(tag, element.style);
        }
        _open.push_back(std::move(element));
    }

    void close(std::string_view name) {
        // The bottom element has an empty name, which no tag can have, so it is never popped and
        // `back` stays valid.
        if (_open.back().name != name) return complain("a closing tag that matches no opening one");
        _open.pop_back();
    }

    void applyFont(const Tag& tag, TextStyle& style) {
        if (tag.attributes.contains("face")) style.font = tag.attributes.at("face");
        style.size = length(tag, "size").value_or(style.size);
        if (!tag.attributes.contains("color")) return;
        const auto color = parseHexColor(tag.attributes.at("color"));
        if (!color) complain("an invalid colour");
        style.color = color.value_or(style.color);
    }

    void addPicture(Tag& tag) {
        if (tag.attributes["src"].empty()) return complain("an image without a source");
        const Size size{length(tag, "width").value_or(0), length(tag, "height").value_or(0)};
        // The index must be read before `addText` appends the span it refers to: with two spans so
        // far, the picture gets index 2.
        _markup.pictures.push_back({_markup.spans.size(), tag.attributes["src"], size});
        addText(kObjectReplacement);
    }

    std::optional<float> length(const Tag& tag, std::string_view key) {
        if (!tag.attributes.contains(key)) return std::nullopt;
        const auto value = parseNumber<float>(tag.attributes.at(key));
        // Written so that a NaN fails too. The caller then falls back to the enclosing font size
        // or, for a picture, to a side that was not given.
        if (value && *value > 0 && *value <= kMaxLength) return value;
        complain("an invalid size");
        return std::nullopt;
    }

    Markup _markup;
    /// The first stands for the text outside all tags.
    std::vector<Element> _open;
    const Color _linkColor;
    const char* _fault = nullptr;
};

}  // namespace

Markup Markup::parse(std::string_view source, const TextStyle& style, Color linkColor) {
    const std::string valid = repairUtf8(source);
    MarkupReader reader(style, linkColor);
    Markup markup = reader.read(valid);
    if (reader.fault()) {
        const std::string start(firstCharacters(valid, kQuotedCharacters));
        logError("The rich text that starts \"%s\" has %s", start.c_str(), reader.fault());
    }
    return markup;
}

}  // namespace engine
