/*
 * Turns the element tree from `parseXmlTree` into JSON by recursion: `readValue` picks a reader by
 * the element's name, and the readers for arrays and dictionaries call it again for what they
 * hold. A reader that meets something unusable throws `FormatError`, which gives up the whole
 * list; `parsePlist` catches and logs it. The depth limit of the XML reader also bounds the
 * recursion here.
 */
#include "engine/io/Plist.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/FormatError.h"
#include "engine/io/TextValues.h"
#include "engine/io/Xml.h"

namespace engine {
namespace {

using nlohmann::json;

json readValue(const XmlElement& element);

template <class Number>
json readNumber(const XmlElement& element) {
    // `parseNumber` accepts no white space, so it is cut off first: " 12 " reads as 12.
    const auto number = parseNumber<Number>(trimmed(element.text));
    if (!number) throw FormatError("<" + element.name + "> holds no usable number");
    return *number;
}

json readArray(const XmlElement& element) {
    json array = json::array();
    for (const XmlElement& child : element.children) array.push_back(readValue(child));
    return array;
}

json readDictionary(const XmlElement& element) {
    json dictionary = json::object();
    // Keys and values alternate as siblings: child 0 is a key, child 1 its value, child 2 the next
    // key. An odd count leaves a last key alone, which must be found before `i + 1` is used as an
    // index.
    for (size_t i = 0; i < element.children.size(); i += 2) {
        const XmlElement& key = element.children[i];
        if (key.name != "key") throw FormatError("a value has no key");
        if (i + 1 == element.children.size()) throw FormatError("a key has no value");
        // If a key comes twice, the later value wins.
        dictionary[key.text] = readValue(element.children[i + 1]);
    }
    return dictionary;
}

json readValue(const XmlElement& element) {
    const std::string& type = element.name;
    if (type == "dict") return readDictionary(element);
    if (type == "array") return readArray(element);
    // The text is kept untrimmed, but the XML reader drops a run of nothing but white space, so
    // such a string comes out empty.
    if (type == "string" || type == "data" || type == "date") return element.text;
    if (type == "integer") return readNumber<int64_t>(element);
    if (type == "real") return readNumber<double>(element);
    if (type == "true" || type == "false") return type == "true";
    throw FormatError("<" + type + "> is not a value");
}

}  // namespace

json parsePlist(std::string_view document, std::string_view source) {
    const auto root = parseXmlTree(document, source);
    // The XML reader has already logged the reason.
    if (!root) return nullptr;
    try {
        const XmlElement* dictionary = root->name == "plist" ? root->child("dict") : nullptr;
        if (!dictionary) throw FormatError("there is no <dict> in a <plist>");
        return readDictionary(*dictionary);
    } catch (const FormatError& error) {
        logError("Cannot read the property list %s: %s", std::string(source).c_str(), error.what());
        return nullptr;
    }
}

}  // namespace engine
