/*
 * Works out a node's position from its "align", its offset and the insets at the top and bottom of
 * the screen. `getAlignType` finds the row of a table that gives a side for each axis, and
 * `alignNode` then applies one formula to both axes. The enum's value is the index into the table,
 * so a new alignment has to go in the same place in both.
 */
#include <algorithm>
#include <array>

#include "framework/AppHooks.h"
#include "framework/layout/Align.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"

namespace qelvar {

using namespace engine;

namespace {

// Exactly 900 does not count as wide yet.
constexpr float kWideScreenWidth = 900;

/// Where a node lies along one axis of its parent.
enum class Side {
    /// At the left or the bottom.
    Low,
    // At the right or the top.
    High,
    /// Its box is centred in the whole parent.
    Middle,
    /// Its anchor is centred between the insets.
    SafeMiddle,
};

struct Alignment {
    std::string_view name;
    Side x;
    Side y;
};

/// In the order of `kAlignType`.
constexpr std::array<Alignment, 10> kAlignments{{
    {"none", Side::Middle, Side::Middle},
    {"leftBottom", Side::Low, Side::Low},
    {"left", Side::Low, Side::Middle},
    {"leftTop", Side::Low, Side::High},
    {"bottom", Side::Middle, Side::Low},
    {"center", Side::SafeMiddle, Side::SafeMiddle},
    {"top", Side::Middle, Side::High},
    {"rightBottom", Side::High, Side::Low},
    {"right", Side::High, Side::Middle},
    {"rightTop", Side::High, Side::High},
}};

// Both kinds of middle stay, so a centred node does not move when it is mirrored.
Side opposite(Side side) {
    if (side == Side::Low) return Side::High;
    return side == Side::High ? Side::Low : side;
}

/// A node and its parent, measured along one axis.
struct Axis {
    float parentLength;
    float length;
    float anchor;
    // Inwards from an edge, but right or up from the middle. A mirrored node at an edge thus has
    // its horizontal offset reversed too.
    float offset;
    float lowInset = 0;
    float highInset = 0;

    // With a parent of 600, a length of 100, an anchor of 0.5, an offset of 20 and no insets,
    // `Low` gives 70, `High` 530 and `Middle` 320. With an anchor of 0, `Middle` gives 270, which
    // still centres the box before the offset, while `SafeMiddle` gives 320 because it leaves out
    // length and anchor.
    float position(Side side) const {
        if (side == Side::Low) return lowInset + offset + anchor * length;
        if (side == Side::High) return parentLength - highInset - offset - (1 - anchor) * length;
        if (side == Side::Middle) return parentLength / 2 + (anchor - 0.5f) * length + offset;
        return lowInset + (parentLength - lowInset - highInset) / 2 + offset;
    }
};

// The first match wins, so a tall screen's offset goes before a wide one's. "offsetX" holds a pair
// for both axes, not just x.
Vec2 offsetForScreen(const Json& element) {
    const bool isWideScreen = visibleSize().width > kWideScreenWidth;
    if (isTallScreen() && hasAttribute(element, "offsetX")) return getVec2(element, "offsetX");
    if (isWideScreen && hasAttribute(element, "offsetPad")) return getVec2(element, "offsetPad");
    return getVec2(element, "offset");
}

// The attribute's presence turns the inset on, and "noAd" leaves the banner out of it. If the
// screen is 1000 high, the safe area ends at 960 and a banner of 50 is on top, the inset is 40 +
// 50 = 90.
float topInset(const Json& element) {
    if (!hasAttribute(element, "safeTop")) return 0;
    const bool avoidsBanner = isBannerOnTop() && getString(element, "safeTop") != "noAd";
    return visibleSize().height - getSafeAreaRect().maxY() + (avoidsBanner ? getBannerAdHeight() : 0);
}

float bottomInset(const Json& element) {
    if (!hasAttribute(element, "safeBottom")) return 0;
    return getString(element, "safeBottom") == "noAd" ? getSafeAreaRect().y : getBottomInset();
}

}  // namespace

// "left" is found at index 2, which is `kAlignType::Left`.
kAlignType NodeMaker::getAlignType(const Json& element, const std::string& key) {
    const auto match = std::ranges::find(kAlignments, getString(element, key), &Alignment::name);
    return match == kAlignments.end() ? kAlignType::None
                                      : static_cast<kAlignType>(match - kAlignments.begin());
}

// A "position" overrides the alignment with its offsets and insets.
void NodeMaker::alignNode(Node* node, const Json& element) {
    if (hasAttribute(element, "position")) return node->setPosition(getVec2(element, "position"));

    const kAlignType type = getAlignType(element, "align");
    const Vec2 size = scaledSize(*node);
    // Without an "align", a node that lacks a width or a height stays where it is, while one that
    // has both goes on and is centred by the table's first row.
    if (type == kAlignType::None && (size.x == 0 || size.y == 0)) return;

    // A node that has not been added to a parent yet is measured against the screen.
    Size parent = getParentSize(node);
    if (parent.isZero()) parent = visibleSize();
    const Vec2 anchor = placingAnchor(*node);
    const Vec2 offset = offsetForScreen(element);
    const Axis x{parent.width, size.x, anchor.x, offset.x};
    const Axis y{parent.height, size.y, anchor.y, offset.y, bottomInset(element), topInset(element)};

    const Alignment& sides = kAlignments[static_cast<size_t>(type)];
    // Only the horizontal side is mirrored.
    node->setPosition({x.position(isMirrored(element) ? opposite(sides.x) : sides.x), y.position(sides.y)});
}

}  // namespace qelvar
