/*
 * Builds the common frame of a start dialog from XML, with the title and text supplied by
 * getTitle() and getContext(). The description is made and measured before the layout, which needs
 * the final height, and is added to it afterwards. The start button reports 0 and closes. Leaving
 * calls unloadResources() before the base class cleans up.
 */
#include "Classes/game/dialogs/GameStartDialog.h"

#include <nlohmann/json.hpp>

#include "engine/render/ClippingNode.h"
#include "framework/AppHooks.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/RichTexts.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

/// The panel's height with no description.
constexpr float kBareHeight = 800;
constexpr float kDescriptionWidth = 500;
/// From the panel's bottom to the description's.
constexpr float kDescriptionBottom = 285;

RichText* makeDescription(const std::string& text) {
    const RichTextStyle base{.face = defaultFontName(), .size = 38, .color = "#666666"};
    const RichTextStyles styles{
        {"R", {.color = "#ff3f71"}},
        {"G", {.face = defaultBoldFontName(), .size = 38, .color = "#333333"}},
    };
    RichText* description = makeRichText(nullptr, text, base, styles);
    description->setContentSize({kDescriptionWidth, 0});
    return description;
}

}  // namespace

void GameStartDialog::makeContent() {
    const std::string context = getContext();
    RichText* description = context.empty() ? nullptr : makeDescription(context);
    // With a description 100 high the panel becomes 800 + 100 = 900.
    const float height = kBareHeight + (description ? description->contentSize().height : 0);
    const Json params = {{"name", getTitle()}, {"height", formatText("%f", height)}};
    _content = makeNodeWithXml(nullptr, "layout/game/start_dialog.xml", params);
    if (!_content) return;

    auto* frame = findChildById<Node>(_content, "debris");
    _pictureClip = findChildById<ClippingNode>(_content, "clipping");
    // Puts the clipping window where the frame is. If either is missing from the layout, it stays
    // put.
    if (frame && _pictureClip) _pictureClip->setPosition(frame->position());

    if (description) {
        _content->addChild(description);
        // Turns the wanted bottom edge into a position for the anchor. A height of 100 with a
        // centred anchor and scale 1 gives 50, so y is 335 and the text's bottom stays at 285
        // however long it is.
        const float bottomToAnchor =
            description->anchor().y * description->contentSize().height * description->scale().y;
        description->setPosition({getCenter(_content).x, bottomToAnchor + kDescriptionBottom});
    }

    if (auto* start = findChildById<FlatButton>(_content, "btn_start")) {
        start->setCallBack([this] {
            notifyCallback(0);
            dismiss();
        });
    }
}

void GameStartDialog::showEnterAnimation(float) {
    // Appears at once at its full background opacity, and the delay is ignored.
    setOpacity(_bgOpacity);
}

void GameStartDialog::onExit() {
    unloadResources();
    DialogBase::onExit();
}
