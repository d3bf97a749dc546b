#include "framework/xml/XmlToJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Xml.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr int kMaxReplacements = 1000;

/// A "${name}" in a text.
struct Reference {
    size_t start = 0;
    size_t length = 0;
    std::string name;
};

std::optional<Reference> firstReference(const std::string& text) {
    constexpr std::string_view kOpening = "${";
    for (size_t start = text.find(kOpening); start != text.npos; start = text.find(kOpening, start + 1)) {
        const size_t name = start + kOpening.size();
        const size_t end = text.find('}', name);
        if (end == text.npos) break;
        if (end > name) return Reference{start, end + 1 - start, text.substr(name, end - name)};
    }
    return std::nullopt;
}

/// Builds the tree as the parser reads the document.
class XmlParserDelegator : public XmlHandler {
public:
    explicit XmlParserDelegator(const Json& params) : _params(params) {}

    Json takeRoot() { return std::move(_root); }

    void onStartElement(std::string_view name, const XmlAttributes& attributes) override {
        Json element{{"type", name}};
        for (const auto& [key, text] : attributes) element[key] = attributeValue(text);
        _open.push_back(&attach(std::move(element)));
    }

    void onEndElement(std::string_view) override { _open.pop_back(); }

    void onText(std::string_view text) override { attach({{"type", "Text"}, {"text", text}}); }

private:
    Json attributeValue(const std::string& written) const {
        const std::string text = paramReplace(written, _params);
        if (text.starts_with('$') && hasMember(_params, text.substr(1)))
            return member(_params, text.substr(1));
        return text;
    }

    Json& attach(Json element) {
        if (_open.empty()) return _root = std::move(element);
        return (*_open.back())["children"].emplace_back(std::move(element));
    }

    const Json& _params;
    Json _root;
    /// The innermost last. Only that one gains children, so none of them moves.
    std::vector<Json*> _open;
};

}  // namespace

Json xmlToJson(const std::string& path, const Json& params) {
    const auto document = Files::shared().readText(path);
    if (!document) {
        logError("Cannot read %s", path.c_str());
        return nullptr;
    }
    XmlParserDelegator delegator(params);
    return parseXml(*document, delegator, path) ? delegator.takeRoot() : Json();
}

Json xmlToJson(const std::string& path) {
    return xmlToJson(path, Json());
}

std::string paramReplace(std::string text, const Json& params) {
    for (int count = 0; count < kMaxReplacements; ++count) {
        const auto reference = firstReference(text);
        if (!reference) break;
        text.replace(reference->start, reference->length, opt(params, reference->name, ""));
    }
    return text;
}

}  // namespace qelvar
