/*
 * Builds two pieces that celebrating dialogs share: a picture clipped by a stretchable mask, and
 * an outlined title shrunk to fit its ribbon.
 */
#include "Classes/game/dialogs/DialogParts.h"

#include "engine/render/ClippingNode.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;

void putInFrame(Node* frame, Node* picture) {
    NineSlice* mask = makeScale9Sprite(nullptr, "done/img_mask.png", {50, 50, 10, 10});
    // Without the mask, too, the picture is left out and gets no parent here.
    if (!frame || !mask) return;
    mask->setContentSize(kFramedPictureSize);
    auto* window = frame->add<ClippingNode>(mask);
    window->setPosition(getCenter(frame));
    // Lets a fade of the window reach the picture inside it.
    window->setCascadesOpacity(true);
    window->addChild(picture);
}

Label* addRibbonTitle(Node* ribbon, std::string_view text, float size, float rise) {
    constexpr float kWidth = 402;
    Label* title = makeBoldLabel(ribbon, text, size);
    title->setOutline({138, 15, 61}, 3);
    shrinkToWidth(title, kWidth);
    Align(title).centerX().centerY(rise);
    return title;
}
