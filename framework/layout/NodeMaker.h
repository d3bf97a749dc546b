#pragma once

// Builds trees of nodes from layout files, which docs/formats/layouts.md describes.

#include <string>

#include "engine/scene/Node.h"
#include "framework/util/Json.h"

namespace qelvar {

class FlatButton;

/// The root of the layout in this file, built with the app's maker and added to the parent when there is
/// one. Null when the file cannot be used. `params` is an object of texts.
engine::Node* makeNodeWithXml(engine::Node* parent, const std::string& path, const Json& params);
engine::Node* makeNodeWithXml(engine::Node* parent, const std::string& path);

/// The edge or corner of its parent that a node keeps to.
enum class kAlignType { None, LeftBottom, Left, LeftTop, Bottom, Center, Top, RightBottom, Right, RightTop };

/// Turns elements, as `xmlToJson` gives them, into nodes. An app derives from it to add types of its own.
class NodeMaker {
public:
    virtual ~NodeMaker() = default;

    /// The element's node with all below it, placed in the parent, which may be null. Null for an unknown
    /// type, and, with a log line, for an element that cannot be built; its siblings are not affected.
    virtual engine::Node* makeNode(engine::Node* parent, const Json& element);

    /// The bare node of one of the app's types, which go before the framework's; otherwise null.
    virtual engine::Node* makeCustomNode(const Json& element) = 0;
    /// The same for the framework's types.
    engine::Node* makeCommonNode(const Json& element);

    /// Applies the attributes that every type has, and ends with `alignNode`.
    virtual void setCommonProps(engine::Node* node, const Json& element);
    virtual void alignNode(engine::Node* node, const Json& element);
    /// `None` for a name that is absent or unknown.
    virtual kAlignType getAlignType(const Json& element, const std::string& key);

    static void setFlatButtonProps(FlatButton* button, const Json& element);

private:
    engine::Node* createClip(const Json& element);
};

}  // namespace qelvar
