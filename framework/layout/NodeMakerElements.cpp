/*
 * Finds the builder for an element's type and has it make a bare node, without a parent. Children,
 * common attributes and the final alignment are left to `NodeMaker::makeNode`, so a builder reads
 * mainly what is peculiar to its type. A clip is built by a method of the maker instead, because
 * it must be aligned early to place its stencil.
 */
#include <functional>
#include <map>

#include "engine/render/ClippingNode.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "framework/calendar/CalendarView.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/layout/NodeMaker.h"
#include "framework/layout/PictureElements.h"
#include "framework/layout/TextElements.h"
#include "framework/lists/EmbedScrollView.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/LayoutRow.h"
#include "framework/widgets/Padding.h"
#include "framework/widgets/ScoreController.h"
#include "framework/widgets/TextField.h"

namespace qelvar {

using namespace engine;

namespace {

// "Input" reads no font size from its element, so this one holds for all of them.
constexpr float kInputFontSize = 28;

Node* createButton(const Json& element) {
    auto* button = create<FlatButton>();
    NodeMaker::setFlatButtonProps(button, element);
    return button;
}

Node* createCalendar(const Json& element) {
    auto* calendar = create<CalendarView>();
    calendar->setMargin(getRect(element, "margin"));
    return calendar;
}

Node* createCheckBox(const Json& element) {
    return makeAuto<CheckBox>(getString(element, "bg"), getString(element, "cross"));
}

// A name that matches none of these leaves the type that a new layout starts with.
Node* createLayout(const Json& element) {
    auto* layout = makeAuto<Layout>();
    const std::string orientation = getString(element, "orientation");
    if (orientation == "vertical") layout->setType(Layout::Type::Vertical);
    if (orientation == "horizantal") layout->setType(Layout::Type::Horizontal);
    if (orientation == "relative") layout->setType(Layout::Type::Relative);
    return layout;
}

Node* createListView(const Json& element) {
    auto* list = makeAuto<ListView>();
    // Without "dir" the list keeps its own direction. With a name that is not known, such as
    // "diagonal", it gets `None`.
    if (hasAttribute(element, "dir"))
        list->setDirection(getDirection(element).value_or(ScrollView::Direction::None));
    list->setItemsMargin(getFloat(element, "itemMargin"));
    return list;
}

// Only stores the settings, as the child does not exist yet. `arrangeChildren` asks for the layout
// once the child has been added.
Node* createPadding(const Json& element) {
    auto* padding = create<Padding>();
    if (hasAttribute(element, "bg"))
        padding->setBackground(getString(element, "bg"), getRect(element, "rect"));
    padding->setPadding(getRect(element, "padding"));
    padding->setMaxSize(getSize(element, "maxSize"));
    padding->setMinSize(getSize(element, "minSize"));
    return padding;
}

/// All the framework's types but "Clip", which needs the maker.
const std::map<std::string_view, std::function<Node*(const Json&)>> kBuilders{
    {"BMFont", createBMFontLabel},
    {"BgSprite", createBgSprite},
    {"Button", createButton},
    {"Calendar", createCalendar},
    {"CheckBox", createCheckBox},
    {"CircularProgress", createCircularProgress},
    {"Color", createColor},
    {"Column", [](const Json&) { return makeAuto<Node>(); }},
    {"Container", [](const Json&) { return makeAuto<Node>(); }},
    {"EditBox", createEditBox},
    {"Gradient", createGradient},
    {"GradientColor", createGradientColor},
    {"Input", [](const Json& element) { return create<TextField>(getNodeSize(element), kInputFontSize); }},
    {"Label", createLabel},
    {"Layout", createLayout},
    {"Line", createLine},
    {"ListView", createListView},
    {"Padding", createPadding},
    {"Particle", createParticle},
    {"ProgressTimer", createProgressTimer},
    {"Rect", createRect},
    {"RepeatSprite", createRepeatSprite},
    {"RichText", createRichText},
    {"Row", [](const Json& element) { return create<LayoutRow>(getBool(element, "enableRTL")); }},
    {"Scale9", createScale9},
    {"ScoreController", [](const Json&) { return create<ScoreController>(); }},
    {"ScrollView", [](const Json& element) { return create<EmbedScrollView>(element); }},
    {"ShallowTouches", [](const Json&) { return create<ShallowTouches>(); }},
    {"Spine", createSpine},
    {"Sprite", createSprite},
    {"Widget", [](const Json&) { return makeAuto<Widget>(); }},
};

}  // namespace

// Names must match exactly. A null result makes `makeNode` drop the element with all below it.
// "Column" and "Container" give the same plain node; they differ only later, when
// `arrangeChildren` looks at the type's name again.
Node* NodeMaker::makeCommonNode(const Json& element) {
    const std::string type = elementType(element);
    if (type == "Clip") return createClip(element);
    const auto builder = kBuilders.find(type);
    return builder == kBuilders.end() ? nullptr : builder->second(element);
}

Node* NodeMaker::createClip(const Json& element) {
    const std::string image = getString(element, "stencil");
    // With "rect" the stencil is a nine-slice picture, otherwise a plain sprite.
    Sprite* stencil = hasAttribute(element, "rect")
                          ? makeScale9Sprite(nullptr, image, getRect(element, "rect"))
                          : makeSprite(nullptr, image);
    // Without a stencil there is no clip, and the children in it are not built.
    if (!stencil) return nullptr;

    auto* clip = makeAuto<ClippingNode>(stencil);
    clip->setInverted(getBool(element, "inverted"));
    // Set here regardless of "cascadeOpacity", which can only switch cascading on.
    clip->setCascadesOpacity(true);
    // `makeNode` sets the size too, but only after this method returns, and both the alignment and
    // the centre below depend on it. The stencil is given the same size, so that it covers the
    // whole clip.
    if (hasAttribute(element, "size")) {
        clip->setContentSize(getNodeSize(element));
        stencil->setContentSize(clip->contentSize());
    }

    // A clip that stays at the screen's origin is a backdrop, whose stencil may lie anywhere on it.
    alignNode(clip, element);
    // The clip has no parent yet, so its position was measured on the screen, and without the
    // element's "scale" and "anchor", which are applied later. A clip of the screen's size that is
    // placed by its lower left corner comes out at (0, 0) and counts as a backdrop.
    // `setCommonProps` aligns the clip again inside its parent, but the stencil keeps the place it
    // gets here.
    const bool isBackdrop = clip->position() == Vec2();
    // A backdrop's stencil goes to "pos" as it stands. Otherwise "offset" counts from the clip's
    // centre: in a clip of 200 by 100, an offset of (10, 0) gives (110, 50).
    stencil->setPosition(isBackdrop ? getVec2(element, "pos") : getCenter(clip) + getVec2(element, "offset"));
    return clip;
}

}  // namespace qelvar
