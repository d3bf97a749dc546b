/*
 * Collects the definitions that a picture can name, and resolves names to variants and variants to
 * SVG text. The constructor fills the tables from the library files, then the picture, then the
 * props, and this order decides which definition wins. Lookups take the element that asked, so
 * that an unknown name is reported at its place. A Variant points into the table of things, so it
 * must not outlive the Library.
 */
#include "content/builder/pictures/source/Library.h"

#include "content/builder/core/BuildError.h"
#include "content/builder/pictures/source/Color.h"

namespace content {
namespace {

constexpr const char* kLibraryFolder = "pictures/library";
constexpr const char* kPropsFolder = "pictures/props";
constexpr int kDeepestSetNesting = 16;

const Element& lookUp(const std::map<std::string, Element>& table, const std::string& name, const char* what,
                      const Element& user) {
    // The reference returned leads into the table, so it lasts as long as the entry does.
    const auto found = table.find(name);
    if (found == table.end()) user.fail(std::string("there is no ") + what + " \"" + name + '"');
    return found->second;
}

size_t variantCount(const Element& thing) {
    size_t count = 1;
    if (const Element* variants = thing.child("variants")) {
        // The longest list decides: with roof="red blue" and wall="a b c" a thing has three
        // variants. Without <variants> it has one.
        for (const auto& [key, _] : variants->attributes)
            count = std::max(count, variants->words(key).size());
    }
    return count;
}

/// Replaces each stretch from `opening` to `closing` by what `fill` makes of the text between them.
template <class Fill>
std::string filledIn(std::string text, std::string_view opening, std::string_view closing, const Fill& fill) {
    for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        const size_t start = at + opening.size();
        const size_t end = text.find(closing, start);
        // An opening without its closing ends the work, and the rest of the text stays as it is.
        if (end == text.npos) break;
        const std::string filling = fill(text.substr(start, end - start));
        text.replace(at, end + closing.size() - at, filling);
        // Goes on behind the filling, so what was filled in is not searched again in the same
        // pass.
        at += filling.size();
    }
    return text;
}

/// Of "roof", or of "roof-20" and "roof+20", which are that many percent darker and lighter.
std::string valueOfBlank(const std::string& blank, const Variant& variant) {
    // For "roof-20" the name is "roof" and the shade -0.2, as atof reads the sign too. An
    // attribute whose own name holds a hyphen thus cannot be used as a blank.
    const size_t sign = blank.find_first_of("+-");
    const Element* variants = variant.thing->child("variants");
    const Words values = variants ? variants->words(blank.substr(0, sign)) : Words();
    if (values.empty()) variant.thing->fail("no <variants> say what {" + blank + "} is");
    // A shorter list starts over: with two values, the third variant gets the first again.
    const std::string& value = values[variant.index % values.size()];
    // "none" is not a colour and cannot be shaded, so it passes unchanged.
    if (sign == blank.npos || value == "none") return value;
    const std::optional<Rgb> color = Rgb::parse(value);
    if (!color) variants->fail("{" + blank + "} needs a colour like #rrggbb");
    return color->lit(std::atof(blank.c_str() + sign) / 100).text();
}

std::string drawingName(const Element& thing) {
    // The fallback is worked out first, so the thing needs a "name" even when it has "draw".
    return thing.text("draw", thing.text("name"));
}

}  // namespace

std::string Variant::name() const {
    return thing->text("name") + (index == 0 ? "" : ':' + std::to_string(index + 1));
}

Library::Library(const Sources& sources, const Element& picture) : _sources(sources) {
    // Library files may not define a name twice, while the picture, which comes next, may replace
    // what they define.
    for (const Path& file : listFiles(sources.folder / kLibraryFolder, ".xml"))
        define(Element::read(file), false);
    define(picture, true);
    for (const Path& file : listFiles(sources.folder / kPropsFolder, ".svg")) {
        const std::string name = file.stem();
        // Two files with the same name before the extension would be one prop, so this is refused.
        if (!_props.emplace(name, file).second)
            throw BuildError(file, "has the name of " + _props[name].string());
        // emplace leaves an existing entry alone, so a <thing> defined in XML keeps its
        // attributes, and a prop without one becomes a plain thing.
        _things.emplace(name, Element{.tag = "thing", .attributes = {{"name", name}}, .origin = file});
    }
}

void Library::define(const Element& root, bool mayReplace) {
    for (Element child : root.children) {
        // insert skips keys that are there already, so a thing's own attributes win over those of
        // its <things> group. This is why child is a copy.
        if (root.tag == "things") child.attributes.insert(root.attributes.begin(), root.attributes.end());
        if (child.tag == "things") define(child, mayReplace);
        if (child.tag == "thing" || child.tag == "scene" || child.tag == "set")
            enter(_things, child, mayReplace);
        if (child.tag == "material") enter(_materials, child, mayReplace);
        if (child.tag == "motion") enter(_motions, child, mayReplace);
        if (child.tag == "alike") _lookAlikes.push_back(child.words("of"));
    }
}

void Library::enter(Table& table, Element definition, bool mayReplace) {
    // A "name" may hold several words: "oak elm" makes two entries, each a copy with its single
    // name.
    for (const std::string& name : splitWords(definition.text("name"))) {
        if (table.contains(name) && !mayReplace)
            definition.fail('"' + name + "\" is also defined at " + table[name].origin);
        definition.attributes["name"] = name;
        table[name] = definition;
    }
}

const Element& Library::material(const std::string& name, const Element& user) const {
    return lookUp(_materials, name, "material", user);
}

const Element& Library::motion(const std::string& name, const Element& user) const {
    return lookUp(_motions, name, "motion", user);
}

std::set<std::string> Library::materialsAmong(const Words& names, const Element& user) const {
    std::set<std::string> found;
    for (const std::string& wanted : names) {
        bool isKnown = false;
        for (const auto& [name, material] : _materials) {
            // A word matches a material by its name or by its "is" list, and "any" matches each. A
            // word that matches nothing is an error, even if others do.
            if (wanted != "any" && wanted != name && std::ranges::count(material.words("is"), wanted) == 0)
                continue;
            found.insert(name);
            isKnown = true;
        }
        if (!isKnown) user.fail("no material is \"" + wanted + '"');
    }
    return found;
}

std::vector<Variant> Library::variantsOf(const std::string& name, const Element& user, int nesting) const {
    const size_t colon = name.find(':');
    const Element& thing = lookUp(_things, name.substr(0, colon), "thing", user);
    // A set passes the search on to its members, one level deeper, with the set as the element to
    // blame.
    if (thing.tag == "set") return choices(thing.words("of"), thing, nesting + 1);
    std::vector<Variant> variants;
    for (size_t index = 0; index < variantCount(thing); ++index) {
        // The number counts from 1 and is compared as text: "cottage:2" is index 1, while
        // "cottage:02" matches nothing. Without a colon, every index is taken.
        if (colon == name.npos || name.substr(colon + 1) == std::to_string(index + 1))
            variants.push_back({&thing, index});
    }
    if (variants.empty()) user.fail("there is no variant \"" + name + '"');
    return variants;
}

std::vector<Variant> Library::choices(const Words& names, const Element& user, int nesting) const {
    // Stops the endless recursion of a set that leads back to itself. Honest sets may be nested up
    // to this depth.
    if (nesting > kDeepestSetNesting) user.fail("the set holds itself");
    if (names.empty()) user.fail('<' + user.tag + "> names nothing");
    std::vector<std::vector<Variant>> lists;
    size_t longest = 0;
    for (const std::string& name : names) {
        longest = std::max(longest, lists.emplace_back(variantsOf(name, user, nesting)).size());
    }
    std::vector<Variant> all;
    for (const std::vector<Variant>& list : lists) {
        // Short lists are repeated to come near the longest: sizes 1 and 4 give four entries each,
        // while 3 and 4 stay as they are. No list is empty, since variantsOf fails instead, so the
        // division holds.
        for (size_t times = longest / list.size(); times > 0; --times)
            all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

Variant Library::sought(const std::string& name, const Element& user) {
    if (name.find(':') == name.npos) {
        // Adds an entry if there is none yet. A std::map keeps its elements in place, so the
        // pointers in earlier variants stay valid.
        _things.emplace(name, Element{.tag = "thing", .attributes = {{"name", name}}, .origin = user.origin});
    }
    return variantsOf(name, user).front();
}

std::string Library::withParts(std::string svg, const Element& thing) const {
    return filledIn(std::move(svg), "<?include ", "?>", [&](const std::string& name) {
        if (!_props.contains(name)) thing.fail("there is no prop \"" + name + "\" to include");
        const std::string parts = readFile(_props.at(name));
        // Takes what lies between the end of the opening <svg> tag and the last closing one, so
        // that the part fits inside another drawing.
        const size_t start = parts.find('>', parts.find("<svg")) + 1;
        return parts.substr(start, parts.rfind("</svg") - start);
    });
}

std::string Library::drawing(const Variant& variant) const {
    const std::string name = drawingName(*variant.thing);
    if (!_props.contains(name)) {
        // Without a prop of that name, the drawing refers to the object of the same name in a
        // frame of 128 by 128.
        return "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'><use href=\"noto:" + name +
               "\"/></svg>";
    }
    // Includes go in before the blanks are filled, so blanks within an included part take the
    // values of this variant too.
    return filledIn(withParts(readFile(_props.at(name)), *variant.thing), "{", "}",
                    [&](const std::string& blank) { return valueOfBlank(blank, variant); });
}

std::set<std::string> Library::likenesses(const Variant& variant) const {
    if (variant.thing->tag == "scene") return {};
    std::set<std::string> names{variant.thing->text("name"), drawingName(*variant.thing)};
    // Used for its search alone: the function notes each object that the drawing refers to, and
    // the text that comes back is dropped.
    filledIn(drawing(variant), "\"noto:", "\"",
             [&](const std::string& object) { return *names.insert(object).first; });
    std::set<std::string> likenesses = names;
    for (const Words& group : _lookAlikes) {
        // Members of a group all get the same word: for "apple tomato" both gain "like apple", and
        // so share one. The words go into a copy, which keeps names as it was for the next groups.
        if (std::ranges::find_first_of(group, names) != group.end())
            likenesses.insert("like " + group.front());
    }
    return likenesses;
}

}  // namespace content
