#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in document order.
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

/// Hears a document as it is read. Text comes whole between two tags, and not at all if it is only white
/// space.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void onStartElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void onEndElement(std::string_view name) = 0;
    virtual void onText(std::string_view text) = 0;
};

/// False, with one log line that names `source`, when the document is not well formed, is nested absurdly
/// deep, declares entities, or makes the handler throw.
bool parseXml(std::string_view document, XmlHandler& handler, std::string_view source);

/// An element with all that it holds, for readers that want a tree.
struct XmlElement {
    std::string name;
    XmlAttributes attributes;
    std::string text;
    std::vector<XmlElement> children;

    /// Null when there is none of that name.
    const std::string* attribute(std::string_view attributeName) const;
    const XmlElement* child(std::string_view childName) const;
};

/// The root element; fails as `parseXml` does.
std::optional<XmlElement> parseXmlTree(std::string_view document, std::string_view source);

}  // namespace engine
