/*
 * Lays out the children of a node in one line, either in equal cells of the node's own size or
 * packed by their own sizes. Both ways first fill a `Strip`, which knows only along and across;
 * `arrange` then sets the node's size and turns the strip into x and y. The children must exist
 * and have their sizes by then, since packing measures them.
 */
#include "framework/layout/Rows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/xml/Attributes.h"

namespace qelvar {

using namespace engine;

namespace {

/// A row or a column, measured along and across the way that it runs.
struct Strip {
    float length = 0;
    float thickness = 0;
    /// Of each child, from the start.
    std::vector<float> centers;
    /// The line across on which the children lie.
    float middle = 0;
};

// Indexes into a `Vec2`.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// A centre lies half a cell past the start of its cell: a length of 300 with three children gives
// 50, 150 and 250.
Strip equalCells(const Node& node, int axis) {
    const Vec2 size = node.contentSize().toVec2();
    Strip strip{size[axis], size[1 - axis], {}, size[1 - axis] / 2};
    const size_t count = node.children().size();
    for (size_t i = 0; i < count; ++i) strip.centers.push_back(strip.length / count * (i + 0.5f));
    return strip;
}

/// Its measures are whole points.
Strip packed(const Node& node, int axis, int margin) {
    // Sizes of 40 and 60 with a margin of 10 give centres 20 and 80 and a length of 110, as the
    // last child adds no margin.
    Strip strip;
    for (const Node* child : node.children()) {
        const Vec2 size = child->contentSize().toVec2();
        const bool isLast = child == node.children().back();
        strip.centers.push_back(strip.length + size[axis] / 2);
        strip.length = std::trunc(strip.length + size[axis] + (isLast ? 0 : margin));
        strip.thickness = std::max(strip.thickness, std::trunc(size[1 - axis]));
    }
    strip.middle = std::trunc(strip.thickness / 2);
    return strip;
}

void arrange(Node& node, const Json& element, int axis) {
    const Strip strip = hasAttribute(element, "size") ? equalCells(node, axis)
                                                      : packed(node, axis, getInt(element, "marginBetween"));
    const bool isRow = axis == kHorizontal;
    node.setAnchor(kCenterAnchor);
    node.setContentSize(isRow ? Size{strip.length, strip.thickness} : Size{strip.thickness, strip.length});

    const JsonRefs entries = childElements(element);
    for (size_t i = 0; i < strip.centers.size(); ++i) {
        const float along = strip.centers[i];
        // A strip counts from its start but y grows upwards, so a column subtracts from the length
        // to put its first child on top.
        const Vec2 place = isRow ? Vec2(along, strip.middle) : Vec2(strip.middle, strip.length - along);
        const Vec2 offset = i < entries.size() ? getVec2(entries[i], "offset") : Vec2();
        node.children()[i]->setPosition(place + offset);
    }
}

}  // namespace

void layoutRow(Node* node, const Json& element) {
    arrange(*node, element, kHorizontal);
}

void layoutColumn(Node* node, const Json& element) {
    arrange(*node, element, kVertical);
}

}  // namespace qelvar
