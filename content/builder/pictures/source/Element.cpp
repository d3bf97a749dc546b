/*
 * Reads an XML file into a tree of elements and hands out their attributes as text, words, flags
 * or numbers. Element::read runs the expat parser, whose callbacks build the tree on a stack of
 * open elements, and checkGrammar then compares the tree with kGrammar. The attribute getters all
 * rest on text, and faults go through fail, which throws with the element's origin, so that one
 * found long after parsing still names its line.
 */
#include "content/builder/pictures/source/Element.h"

#include <expat.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>

#include "content/builder/core/BuildError.h"
#include "content/builder/core/Text.h"

namespace content {
namespace {

// The lists begin with a space, so that kGrammar can join them with + without running words
// together. They must stand above it, since the globals of one file are initialised in order.
const std::string kShape = " rect round oval area along width sharp of side";
const std::string kPlacing = " what on scale flip turn lift motion gap";
const std::string kThing = " name draw size anchor foot on vary motion flat shadow sink faces";
const std::string kStroke = " color opacity width dash blur shift";
const std::string kSteps = " ground put line span grid scatter clear travel";
const std::string kDefinitions = " things thing scene set material motion alike";

struct Grammar {
    /// "*" takes any.
    std::string attributes;
    std::string children = {};
};

// A tag named among the children of another needs an entry of its own here, because checkGrammar
// looks it up with at, which throws std::out_of_range for an unknown key.
const std::map<std::string, Grammar> kGrammar{
    {"picture", {"id build builtIn seed cover", "name find" + kSteps + kDefinitions}},
    {"library", {"", kDefinitions}},
    {"name", {"*"}},
    {"find", {"what rounds size on near upon motion animated"}},
    {"things", {kThing, "thing"}},
    {"thing", {kThing, "variants name" + kSteps}},
    {"variants", {"*"}},
    {"scene", {"name foot on", kSteps}},
    {"set", {"name of"}},
    {"alike", {"of"}},
    {"motion", {"name seconds move rotate scale opacity linear"}},
    {"material", {"name is color ragged", "mottle tile flecks rim edge border stripe"}},
    {"mottle", {"color opacity size cover blur"}},
    {"tile", {"what opacity"}},
    {"flecks", {"what every opacity"}},
    {"rim", {"what every opacity jitter"}},
    {"edge", {kStroke}},
    {"border", {kStroke}},
    {"stripe", {kStroke + " side"}},
    {"ground", {"is id angle" + kShape}},
    {"put", {"at" + kPlacing}},
    {"line", {"every jitter" + kPlacing + kShape}},
    {"span", {"what post on lift" + kShape}},
    {"grid", {"step stagger jitter" + kPlacing + kShape}},
    {"scatter", {"count clump near" + kPlacing + kShape}},
    {"clear", {kShape}},
    {"travel", {"what seconds back start scale lift motion" + kShape}},
    {"collection", {"id build builtIn", "name desc item challenge"}},
    {"desc", {"*"}},
    {"item", {"what motion sound"}},
    {"challenge", {"id picture around count seconds items"}},
};

bool isListed(const std::string& word, const std::string& list) {
    // The spaces on both sides make whole words match: "on" is found in "foot on", but not in
    // "motion".
    return list == "*" || (' ' + list + ' ').find(' ' + word + ' ') != list.npos;
}

// The tag is checked against the parent's list before its grammar is looked up; the children then
// go through the same check with this element's list.
void checkGrammar(const Element& element, const std::string& allowedTags) {
    if (!isListed(element.tag, allowedTags)) element.fail('<' + element.tag + "> does not belong here");
    const Grammar& grammar = kGrammar.at(element.tag);
    for (const auto& [key, _] : element.attributes) {
        if (!isListed(key, grammar.attributes)) element.fail('<' + element.tag + "> takes no \"" + key + '"');
    }
    for (const Element& child : element.children) checkGrammar(child, grammar.children);
}

struct Reading {
    const Path& file;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser{XML_ParserCreate(nullptr),
                                                                        XML_ParserFree};
    /// The first holds the root.
    std::vector<Element> open{1};

    // Within a callback this is the line of the tag being handled, and after a failed parse the
    // line of the error.
    std::string position() const {
        return file.string() + ':' + std::to_string(XML_GetCurrentLineNumber(parser.get()));
    }
};

void openElement(void* data, const char* tag, const char** attributes) {
    auto& reading = *static_cast<Reading*>(data);
    Element element{.tag = tag, .origin = reading.position()};
    // expat passes names and values in turn, with a null pointer at the end.
    for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
    reading.open.push_back(std::move(element));
}

void closeElement(void* data, const char*) {
    std::vector<Element>& open = static_cast<Reading*>(data)->open;
    // Moves the finished element into its parent, the one below it on the stack. The extra first
    // entry in open serves as parent of the root, so there are always two here.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

}  // namespace

Element Element::read(const Path& file) {
    const std::string xml = readFile(file);
    Reading reading{file};
    XML_Parser parser = reading.parser.get();
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, openElement, closeElement);
    // The whole text goes in at once and is marked as final, so an element left open is an error
    // too. Success therefore means that there is exactly one root to take below.
    if (XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK) {
        throw BuildError(reading.position(), XML_ErrorString(XML_GetErrorCode(parser)));
    }
    const Element& root = reading.open.front().children.front();
    checkGrammar(root, "picture library collection");
    // Returned as a copy, since the tree it belongs to ends with reading.
    return root;
}

std::string Element::text(const std::string& key, std::optional<std::string> fallback) const {
    // An attribute that is present but empty counts as given, and the fallback is not used.
    if (has(key)) return attributes.at(key);
    if (!fallback) fail('<' + tag + "> needs \"" + key + '"');
    return *fallback;
}

Words Element::words(const std::string& key) const {
    return splitWords(text(key, ""));
}

bool Element::flag(const std::string& key) const {
    const std::string value = text(key, "false");
    if (value != "true" && value != "false") fail('"' + key + "\" is true or false");
    return value == "true";
}

double Element::number(const std::string& key, std::optional<double> fallback) const {
    return fallback && !has(key) ? *fallback : numbers(key, 1).front();
}

double Element::positive(const std::string& key, std::optional<double> fallback) const {
    // The fallback is checked as well, so one of 0 fails.
    const double value = number(key, fallback);
    if (value <= 0) fail('"' + key + "\" must be above 0");
    return value;
}

int Element::ordinal(const std::string& key, std::optional<int> fallback) const {
    const double value = positive(key, fallback);
    // Checked before the cast, for which a value above INT_MAX would be undefined: 3 passes, 2.5
    // fails.
    if (value != std::floor(value) || value > INT_MAX) fail('"' + key + "\" must be a whole number");
    return static_cast<int>(value);
}

std::vector<double> Element::numbers(const std::string& key, size_t count) const {
    std::istringstream stream(replaceAll(text(key), ",", " "));
    const std::vector<double> values{std::istream_iterator<double>(stream), {}};
    // Reading stops at the end or at the first thing that is no number, and just the former sets
    // eof: "1,2 3" gives three values, while "12 x" fails at the x.
    if (!stream.eof() || values.empty() || (count != 0 && values.size() != count)) {
        fail('"' + key + "\" needs " + (count == 0 ? "only" : std::to_string(count)) + " number(s)");
    }
    return values;
}

const Element* Element::child(std::string_view childTag) const {
    // Looks at direct children, not deeper. The pointer leads into children and lasts until that
    // vector changes.
    const auto found = std::ranges::find(children, childTag, &Element::tag);
    return found == children.end() ? nullptr : &*found;
}

void Element::fail(const std::string& fault) const {
    throw BuildError(origin, fault);
}

Words splitWords(const std::string& text) {
    // Any run of white space parts two words, so no word is empty, and blank text gives an empty
    // list.
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace content
