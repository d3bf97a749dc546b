/*
 * Turns the live node tree into JSON and finds nodes in it by class, name or text. Both walks,
 * `describeTree` and `findNodes`, step through `drawingOrder`, so a node takes its place among its
 * own children rather than ahead of them. They differ over hidden nodes: a description includes
 * them, a search drops them with everything below. The pointers found are borrowed from the scene
 * and last no longer than its nodes.
 */
#include "tests/driver/SceneReport.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/EditBox.h"
#include "tests/driver/CommandError.h"

namespace tests {

using namespace engine;
using nlohmann::json;

namespace {

using Nodes = std::vector<const Node*>;

const std::string& classOf(const Node& node) {
    // Kept, because each search asks this of thousands of nodes.
    static std::map<const std::type_info*, std::string> names;
    // The first lookup inserts an empty string, which marks a class whose name is still to be
    // demangled. A map's elements stay in place, so the returned reference survives later
    // insertions.
    std::string& name = names[&typeid(node)];
    if (name.empty()) {
        // `__cxa_demangle` allocates its result with malloc, hence `free` as the deleter.
        const std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = demangled.get();
    }
    return name;
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* richText = dynamic_cast<const RichText*>(&node)) return richText->text();
    if (const auto* editBox = dynamic_cast<const EditBox*>(&node)) return editBox->text();
    return std::nullopt;
}

std::optional<std::string> imageOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->imageName();
    if (const auto* nineSlice = dynamic_cast<const NineSlice*>(&node)) return nineSlice->imageName();
    return std::nullopt;
}

/// Without the noise of single precision.
double rounded(float points) {
    // A 0.1f widened to double would print as 0.10000000149011612; times 1000 it rounds to 100 and
    // comes back as 0.1.
    return std::round(points * 1000.0) / 1000;
}

/// The node itself among its children, in the order in which they are drawn.
Nodes drawingOrder(const Node& node) {
    const auto isEarlier = [](const Node* a, const Node* b) { return a != b && b->isDrawnAfter(*a); };
    Nodes order;
    for (const auto& child : node.children()) order.push_back(child.get());
    if (!std::ranges::is_sorted(order, isEarlier)) std::ranges::sort(order, isEarlier);
    // Stops at the first child that is drawn after the node, so the node follows the children that
    // lie beneath it. This needs the order to be sorted by the same comparison.
    order.insert(std::ranges::upper_bound(order, &node, isEarlier), &node);

    if (const auto* transition = dynamic_cast<const Transition*>(&node)) {
        Nodes scenes{transition->outgoingScene(), transition->incomingScene()};
        if (!transition->isIncomingOnTop()) std::ranges::reverse(scenes);
        // Both scenes go straight after the transition itself, the one on top last.
        order.insert(std::ranges::find(order, &node) + 1, scenes.begin(), scenes.end());
    }
    return order;
}

void collectMatches(const Node& node, const std::string& what, Nodes& matches) {
    if (!node.isVisible()) return;
    for (const Node* next : drawingOrder(node)) {
        if (next != &node) {
            collectMatches(*next, what, matches);
        } else if (node.name() == what || textOf(node) == what || classOf(node) == what) {
            matches.push_back(&node);
        }
    }
}

}  // namespace

const Node& runningScene() {
    const Scene* scene = Director::shared().runningScene();
    if (!scene) throw CommandError("no scene is running");
    return *scene;
}

json describeNode(const Node& node) {
    const Rect box = node.worldBox();
    json description = {{"class", classOf(node)},
                        {"name", node.name()},
                        {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
                        {"visible", node.isVisible()},
                        {"opacity", node.opacity()}};
    // An empty text still gets its key: the optional tells whether the class has a text at all.
    if (const auto text = textOf(node)) description["text"] = *text;
    if (const auto image = imageOf(node)) description["image"] = *image;
    return description;
}

json describeTree(const Node& root) {
    json description = describeNode(root);
    json& children = description["children"] = json::array();
    for (const Node* node : drawingOrder(root)) {
        // The order contains the root too, and describing it again here would recurse without end.
        if (node != &root) children.push_back(describeTree(*node));
    }
    return description;
}

Nodes findNodes(const Node& root, const std::string& what) {
    Nodes matches;
    collectMatches(root, what, matches);
    return matches;
}

}  // namespace tests
