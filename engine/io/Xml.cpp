/*
 * Wraps the Expat parser and passes what it finds to an `XmlHandler`. Expat calls C functions, so
 * `forward` leads each call to a method of `XmlReader`, which gathers text and delivers it before
 * the next tag is reported. Trouble found on the way is stored in `_refusal` and stops the parser;
 * `parseXml` then logs it. `TreeBuilder` is a handler that turns the same events into nested
 * elements for `parseXmlTree`.
 */
#include "engine/io/Xml.h"

#include <expat.h>

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/io/TextValues.h"

namespace engine {
namespace {

/// Readers of the result recurse, so this bounds their use of the stack.
constexpr int kMaxDepth = 200;
/// The parser takes lengths as `int`.
constexpr size_t kMaxChunkSize = 1 << 24;

/// One pass of the parser over a document.
class XmlReader {
public:
    // The parser holds a pointer to this reader, so the reader must stay where it is while
    // parsing.
    explicit XmlReader(XmlHandler& handler) : _handler(handler) {
        XML_SetUserData(_parser.get(), this);
        XML_SetElementHandler(_parser.get(), forward<&XmlReader::onStart>, forward<&XmlReader::onEnd>);
        XML_SetCharacterDataHandler(_parser.get(), forward<&XmlReader::onCharacters>);
        XML_SetStartDoctypeDeclHandler(_parser.get(), forward<&XmlReader::onDoctype>);
    }

    bool read(std::string_view document) {
        // An empty document still needs one call with the final flag, or its missing root would go
        // unnoticed. The flag is set with the last chunk: 40 MiB go in as 16, 16 and 8.
        do {
            const std::string_view chunk = document.substr(0, kMaxChunkSize);
            document.remove_prefix(chunk.size());
            const int size = static_cast<int>(chunk.size());
            if (XML_Parse(_parser.get(), chunk.data(), size, document.empty()) != XML_STATUS_OK) return false;
        } while (!document.empty());
        return true;
    }

    const char* problem() const {
        // After a refusal the parser itself knows only that it was stopped, so the stored reason
        // goes first.
        return _refusal.empty() ? XML_ErrorString(XML_GetErrorCode(_parser.get())) : _refusal.c_str();
    }
    unsigned long line() const { return XML_GetCurrentLineNumber(_parser.get()); }

private:
    /// A stopped parser may still make a call or two, and no exception may unwind through it.
    template <auto method, class... Args>
    static void forward(void* userData, Args... arguments) {
        auto& reader = *static_cast<XmlReader*>(userData);
        // A filled `_refusal` doubles as the sign that reading is over, so a reason must never be
        // empty.
        if (!reader._refusal.empty()) return;
        try {
            (reader.*method)(arguments...);
        } catch (const std::exception& error) {
            reader.refuse(std::string("unusable content: ") + error.what());
        }
    }

    void onStart(const char* name, const char** namesAndValues) {
        // Level 200 is still accepted; an element at level 201 ends the reading before the handler
        // hears of it.
        if (++_depth > kMaxDepth) return refuse("elements are nested too deeply");
        // Text before a start tag belongs to the parent, so it must go out before the handler
        // learns of the child.
        deliverText();
        XmlAttributes attributes;
        // Names and values alternate in the array, and a null pointer ends it.
        for (const char** pair = namesAndValues; *pair; pair += 2) attributes.emplace_back(pair[0], pair[1]);
        _handler.onStartElement(name, attributes);
    }

    void onEnd(const char* name) {
        --_depth;
        // Delivered while the handler still has this element open, since the text is its own.
        deliverText();
        _handler.onEndElement(name);
    }

    // Expat may split one run of text over several calls, for instance at a line break or an
    // entity.
    void onCharacters(const char* text, int length) { _text.append(text, length); }

    /// With entities and default attributes of its own, a small document can unfold into a huge one.
    void onDoctype(const char*, const char*, const char*, int hasDeclarations) {
        // A plain document type, such as the usual one of property lists, has no declarations and
        // passes.
        if (hasDeclarations) refuse("declarations in a document type are not supported");
    }

    void deliverText() {
        if (!trimmed(_text).empty()) _handler.onText(_text);
        _text.clear();
    }

    void refuse(std::string reason) {
        // Set before the stop, so that `forward` drops the calls that may still follow.
        _refusal = std::move(reason);
        XML_StopParser(_parser.get(), XML_FALSE);
    }

    XmlHandler& _handler;
    Owned<XML_ParserStruct, XML_ParserFree> _parser{XML_ParserCreate(nullptr)};
    std::string _text;
    std::string _refusal;
    int _depth = 0;
};

// Builds the tree on a stack: `_open` holds the elements whose end tag has not come, innermost
// last. A finished element moves into the children of the one below it.
class TreeBuilder : public XmlHandler {
public:
    // Valid only after a successful parse, which guarantees the one root, and only once, since the
    // root is moved out.
    XmlElement takeRoot() { return std::move(_open.front().children.front()); }

    void onStartElement(std::string_view name, const XmlAttributes& attributes) override {
        _open.push_back({.name = std::string(name), .attributes = attributes});
    }

    void onEndElement(std::string_view) override {
        XmlElement element = std::move(_open.back());
        _open.pop_back();
        // The entry for the document at the bottom means that even the root finds a parent here.
        _open.back().children.push_back(std::move(element));
    }

    // Runs between children are joined: in "<a>x<b/>y</a>" the text of `a` is "xy", and the place
    // of `b` in it is lost.
    void onText(std::string_view text) override { _open.back().text += text; }

private:
    /// The first stands for the document.
    std::vector<XmlElement> _open = std::vector<XmlElement>(1);
};

}  // namespace

bool parseXml(std::string_view document, XmlHandler& handler, std::string_view source) {
    XmlReader reader(handler);
    if (reader.read(document)) return true;
    logError("Cannot read the XML of %s: line %lu: %s", std::string(source).c_str(), reader.line(),
             reader.problem());
    return false;
}

const std::string* XmlElement::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttributes::value_type::first);
    return found == attributes.end() ? nullptr : &found->second;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // The pointer leads into `children`, so it lasts only while that vector is unchanged.
    return found == children.end() ? nullptr : &*found;
}

std::optional<XmlElement> parseXmlTree(std::string_view document, std::string_view source) {
    TreeBuilder builder;
    if (!parseXml(document, builder, source)) return std::nullopt;
    return builder.takeRoot();
}

}  // namespace engine
