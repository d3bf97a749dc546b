/*
 * Builds a tree of nodes by recursion over a tree of elements. For each element `makeNode` gets a
 * bare node, joins it to the parent and sizes it, then goes down to the children, arranges them,
 * and applies the common attributes last. A child is therefore aligned while its parent has its
 * place in the tree and any "size" it was given, but not yet its own scale, anchor or position.
 */
#include "framework/layout/NodeMaker.h"

#include <nlohmann/json.hpp>

#include "engine/text/RichText.h"
#include "framework/AppHooks.h"
#include "framework/actions/ActionBuilder.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/layout/Rows.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/Padding.h"
#include "framework/xml/XmlToJson.h"

namespace qelvar {

using namespace engine;

namespace {

// Low enough to lie behind the children, unless a child's "z" is lower still.
constexpr int kBackgroundZOrder = -100;
constexpr Color kClickMaskColor{0, 0, 0, 32};

// With "src" the action comes from a file of its own; otherwise the element itself describes it.
void startAction(Node* node, const Json& action) {
    if (hasAttribute(action, "src")) return runActionWithXml(node, getString(action, "src"));
    runActionWithJson(node, action);
}

// Rows and columns are told by the element's type, but a padding by the node's class, so an app's
// own type derived from `Padding` is laid out too.
void arrangeChildren(Node* node, const Json& element) {
    const std::string type = elementType(element);
    if (type == "Row") layoutRow(node, element);
    if (type == "Column") layoutColumn(node, element);
    // Its child has just been aligned like any other, with no regard for the padding.
    if (auto* padding = dynamic_cast<Padding*>(node)) padding->requestLayout();
}

void addBackground(Node* node, const std::string& image) {
    Sprite* background = makeSprite(nullptr, image);
    if (!background) return;
    background->setPosition(getCenter(node->parent()));
    node->addChild(background, kBackgroundZOrder);
}

// "scale" sets both sides and wins over the other two. With only "scaleX" at 2, a node that is
// scaled (1, 1) becomes (2, 1).
Vec2 scaleOf(const Json& element, Vec2 scale) {
    if (hasAttribute(element, "scale")) return Vec2(getFloat(element, "scale"));
    return {getFloat(element, "scaleX", scale.x), getFloat(element, "scaleY", scale.y)};
}

}  // namespace

Node* makeNodeWithXml(Node* parent, const std::string& path, const Json& params) {
    return app::newNodeMaker()->makeNode(parent, xmlToJson(path, params));
}

Node* makeNodeWithXml(Node* parent, const std::string& path) {
    return makeNodeWithXml(parent, path, Json());
}

// The first maker that yields a node wins. When neither does, the element's children are not built
// either.
Node* NodeMaker::makeNode(Node* parent, const Json& element) {
    Node* node = makeCustomNode(element);
    if (!node) node = makeCommonNode(element);
    if (!node) return nullptr;

    // Alignment measures the parent, so the tree is joined and sized from the top down.
    if (parent) parent->addChild(node);
    // Switches on only: "false" leaves whatever the node's class has set.
    if (getBool(element, "cascadeOpacity", true)) node->setCascadesOpacity(true);
    if (hasAttribute(element, "size")) node->setContentSize(getNodeSize(element));

    // The recursion goes through the virtual method, so an app's override sees each child as well.
    // The result is ignored, which is why a child that cannot be built does not stop the others.
    for (const Json& child : childElements(element)) {
        if (elementType(child) == "Action") {
            startAction(node, child);
        } else {
            makeNode(node, child);
        }
    }
    arrangeChildren(node, element);
    // Has to follow the arranging, because the alignment at its end reads the node's size.
    setCommonProps(node, element);

    // Asks for the "Button" type and the class both, since an app may build its own kind of node
    // for that name.
    if (elementType(element) == "Button" && getBool(element, "mask")) {
        if (auto* button = dynamic_cast<FlatButton*>(node)) button->enableBtnClickMask(kClickMaskColor);
    }
    return node;
}

// Scale, anchor and "ignoreAnchor" must be set before `alignNode`, which measures the node with
// them. Set later, they would shift the node away from the edge it was aligned to.
void NodeMaker::setCommonProps(Node* node, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    // An empty name or a z of 0 counts as absent, so the node keeps what it has.
    if (std::string id = getString(element, "id"); !id.empty()) node->setName(std::move(id));
    if (const int z = getInt(element, "z"); z != 0) node->setZOrder(z);
    if (has("background")) addBackground(node, getString(element, "background"));
    node->setScale(scaleOf(element, node->scale()));
    // Runs from 0 to 255; the cast would wrap 256 round to 0.
    if (has("opacity")) node->setOpacity(static_cast<uint8_t>(getInt(element, "opacity")));
    if (has("anchor")) node->setAnchor(getVec2(element, "anchor"));
    // A rich text is already written in its "color"; a tint would darken it, and its links too.
    if (has("color") && !dynamic_cast<RichText*>(node)) node->setColor(getColor(element, "color"));
    if (has("rotate")) node->setRotation(getFloat(element, "rotate"));
    if (has("visible")) node->setVisible(getBool(element, "visible"));
    if (has("ignoreAnchor")) node->setIgnoresAnchor(getBool(element, "ignoreAnchor"));
    alignNode(node, element);
}

}  // namespace qelvar
