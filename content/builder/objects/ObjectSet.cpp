/*
 * Supplies the drawings of objects as SVG symbols, and their names in every language. Three tables
 * from JSON files stand behind this, each read when first needed. Names take two steps, from
 * object to characters and from characters to translations, and aliases are resolved before either
 * a drawing or a name is looked up.
 */
#include "content/builder/objects/ObjectSet.h"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <future>
#include <sstream>

#include "content/builder/core/Json.h"
#include "content/builder/core/Text.h"
#include "content/builder/graphics/SvgText.h"
#include "content/builder/strings/Phrases.h"

namespace content {
namespace {

using Lookup = std::map<std::string, std::string>;

/// The characters of a code such as "1f408-200d-2b1b", as the annotations have them.
std::string charactersOf(const std::string& code) {
    constexpr gunichar kColourfulVariant = 0xFE0F;
    std::string characters;
    // "1f408-200d-2b1b" is read as three hexadecimal numbers, which make 4 + 3 + 3 bytes of UTF-8.
    std::istringstream numbers(replaceAll(code, "-", " "));
    for (gunichar number = 0; numbers >> std::hex >> number;) {
        char utf8[6];
        if (number != kColourfulVariant) characters.append(utf8, g_unichar_to_utf8(number, utf8));
    }
    return characters;
}

Lookup readCharactersByObject(const Path& file) {
    Lookup characters;
    // The file maps codes to objects, and this turns it round. If several codes give the same
    // object, the last in the order of the codes wins.
    for (const auto& [code, object] : readJson(file).get<Lookup>()) characters[object] = charactersOf(code);
    return characters;
}

/// Turkish writes the capital of "i" with a dot.
std::string capitalised(const std::string& name, const std::string& language) {
    if (language == "tr" && name.starts_with('i')) return "İ" + name.substr(1);
    char first[6];
    // The first character can take several bytes, so it is replaced as a whole and the rest is
    // appended from the next character on.
    const int length = g_unichar_to_utf8(g_unichar_totitle(g_utf8_get_char(name.c_str())), first);
    return std::string(first, length) + g_utf8_next_char(name.c_str());
}

// The folders of the annotations spell some languages differently.
std::string localeOf(const std::string& language) {
    if (language == "nb") return "no";
    if (language == "zh_TW") return "zh-Hant";
    return language;
}

/// Many Hindi names are lists of synonyms. In the other languages a comma is part of the name.
std::string oneName(const std::string& name, std::string_view language) {
    return language == "hi" ? name.substr(0, name.find(',')) : name;
}

std::map<std::string, Translations> readNamesByCharacters(const Path& folder) {
    std::map<std::string, Translations> names;
    for (const char* language : kLanguages) {
        const Json file = readJson(folder / localeOf(language) / "annotations.json");
        for (const auto& [characters, words] : file.at("annotations").at("annotations").items()) {
            // Characters without such a name in a language get no entry for it, which
            // `ObjectSet::names` notices by the count.
            if (words.contains("tts")) names[characters][language] = oneName(words["tts"].at(0), language);
        }
    }
    return names;
}

// A deferred call runs inside the first `get()`, on the thread that asks. Later calls get the same
// result, or the same exception if reading failed.
template <class Read>
auto whenFirstNeeded(Read read, const Path& path) {
    return std::async(std::launch::deferred, read, path).share();
}

}  // namespace

struct ObjectSet::Tables {
    std::shared_future<Json> drawings;
    std::shared_future<Lookup> charactersByObject;
    std::shared_future<std::map<std::string, Translations>> namesByCharacters;
};

ObjectSet::ObjectSet(const Path& packages)
    : _tables(std::make_unique<Tables>(
          whenFirstNeeded(readJson, packages / "@iconify-json/noto/icons.json"),
          whenFirstNeeded(readCharactersByObject, packages / "@iconify-json/noto/chars.json"),
          whenFirstNeeded(readNamesByCharacters, packages / "cldr-annotations-full/annotations"))) {}

// Defined here because destroying the tables needs their complete type.
ObjectSet::~ObjectSet() = default;

// An alias can have another alias as its parent, so this repeats until it reaches a real icon.
std::string ObjectSet::mainName(const std::string& object) const {
    const Json& drawings = _tables->drawings.get();
    if (drawings.at("icons").contains(object)) return object;
    if (drawings.at("aliases").contains(object)) return mainName(drawings["aliases"][object].at("parent"));
    throw std::runtime_error("the object set has no \"" + object + '"');
}

std::string ObjectSet::symbol(const std::string& object, const std::string& id) const {
    const Json& drawings = _tables->drawings.get();
    std::string body = drawings.at("icons").at(mainName(object)).at("body");
    // Plain `href` needs no xlink namespace, which the drawing around it may not declare. The ids
    // inside get the symbol's id as a prefix, so that two objects in one drawing do not clash.
    body = withOwnIds(replaceAll(body, "xlink:href=", "href="), id);
    const std::string viewBox = "0 0 " + drawings.at("width").dump() + ' ' + drawings.at("height").dump();
    // The paint is the default one, whatever the group around the <use> has set.
    return "<symbol id='" + id + "' viewBox='" + viewBox + "' fill='#000' stroke='none'>" + body +
           "</symbol>";
}

Translations ObjectSet::names(const std::string& object) const {
    const Lookup& charactersByObject = _tables->charactersByObject.get();
    const auto& namesByCharacters = _tables->namesByCharacters.get();
    const auto characters = charactersByObject.find(mainName(object));
    // An object without characters and characters without names both end up as `end()`, for one
    // check below.
    const auto names = characters == charactersByObject.end() ? namesByCharacters.end()
                                                              : namesByCharacters.find(characters->second);
    // Entries are made only for `kLanguages`, so an equal count means that none is missing.
    if (names == namesByCharacters.end() || names->second.size() != kLanguages.size()) {
        throw std::runtime_error('"' + object + "\" does not have a name in every language");
    }
    return names->second;
}

Translations ObjectSet::shownNames(const std::string& object) const {
    // This is a copy, so the changes below leave the shared table as it was.
    Translations shown = names(object);
    for (auto& [language, name] : shown) name = shownName(capitalised(name, language), language);
    return shown;
}

}  // namespace content
