/*
 * Applies described actions to live nodes. The entry points that take a path load the XML and hand
 * the JSON to runActionWithJson, which chooses between a single entry and a set by the root's
 * type. In both cases the state attributes are applied before the action starts, so that the
 * motion begins from them.
 */
#include <nlohmann/json.hpp>

#include "engine/render/ClippingNode.h"
#include "framework/actions/ActionBuilder.h"
#include "framework/nodes/Nodes.h"
#include "framework/xml/Attributes.h"
#include "framework/xml/XmlToJson.h"

namespace qelvar {

using namespace engine;

namespace {

/// False when the entry has no action element.
bool startEntry(Node* node, const Json& entry, const ActionCallbacks& callbacks) {
    initNodeState(node, entry);
    // Only the first child is run; several actions have to be wrapped in a Sequence or a Spawn. An
    // entry without children still has its state applied.
    const JsonRefs children = childElements(entry);
    if (children.empty()) return false;
    runAction(node, children.front(), callbacks);
    return true;
}

void startActionSet(Node* node, const Json& set, const ActionCallbacks& callbacks) {
    // The set's own state goes to the root node first, so an entry that targets the same node can
    // override it.
    initNodeState(node, set);
    for (const Json& entry : childElements(set)) {
        // An entry without "nodeId" acts on the root node itself. One whose id is not found is
        // passed over, while one without an action ends the loop after its state is set.
        Node* target = hasAttribute(entry, "nodeId") ? findChildById(node, getString(entry, "nodeId")) : node;
        if (target && !startEntry(target, entry, callbacks)) return;
    }
}

}  // namespace

Action* createActionWithXml(const std::string& path, const ActionCallbacks& callbacks) {
    return makeAction(xmlToJson(path + ".xml"), callbacks);
}

void initNodeState(Node* node, const Json& element) {
    if (!node) return;
    // An attribute that is absent leaves that property of the node as it is.
    const auto has = [&element](std::string_view key) { return hasAttribute(element, key); };
    if (has("size")) node->setContentSize(getSize(element, "size"));
    if (has("scale")) node->setScale(getFloat(element, "scale"));
    // Comes after "scale" because it keeps the vertical scale just set: a scale of 2 with a scaleX
    // of 0.5 gives (0.5, 2).
    if (has("scaleX")) node->setScale({getFloat(element, "scaleX"), node->scale().y});
    if (has("pos")) node->setPosition(getVec2(element, "pos"));
    if (has("anchor")) node->setAnchor(getVec2(element, "anchor"));
    // Relative, so it must follow "pos": a pos of (100, 50) with a move of (10, 0) ends at (110,
    // 50). Without "pos" it shifts the node from where it stands.
    if (has("move")) node->setPosition(node->position() + getVec2(element, "move"));
    if (has("rotate")) node->setRotation(getFloat(element, "rotate"));
    if (has("opacity")) node->setOpacity(static_cast<uint8_t>(getInt(element, "opacity")));
    // Only switches cascading on; a false value does not switch it off.
    if (getBool(element, "cascadeOpacity")) enableCascadeOpacityRecursively(node);
    if (has("visible")) node->setVisible(getBool(element, "visible"));
    // Runs before the entry's own action is started, so it ends earlier actions and not the new
    // one.
    if (getBool(element, "stopAll")) node->stopAllActions();
}

void runAction(Node* node, const Json& element, const ActionCallbacks& callbacks) {
    // Only the action is redirected to the stencil; initNodeState sets the state on the clipping
    // node itself.
    if (const auto* clip = dynamic_cast<ClippingNode*>(node)) node = clip->stencil();
    if (node) node->runAction(makeAction(element, callbacks));
}

void runActionWithJson(Node* node, const Json& root, const ActionCallbacks& callbacks) {
    // A root of another type does nothing, a bare "Sequence" for instance. Such an element is for
    // makeAction or runAction.
    const std::string type = elementType(root);
    if (type == "ActionSet") startActionSet(node, root, callbacks);
    if (type == "Action") startEntry(node, root, callbacks);
}

void runActionWithXml(Node* node, const std::string& path, const ActionCallbacks& callbacks) {
    runActionWithJson(node, xmlToJson(path + ".xml"), callbacks);
}

void runActionWithXml(Node* node, const std::string& path, const Json& params,
                      const ActionCallbacks& callbacks) {
    runActionWithJson(node, xmlToJson(path + ".xml", params), callbacks);
}

}  // namespace qelvar
