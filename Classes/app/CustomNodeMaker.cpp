/*
 * Builds the nodes for the game's own element types in layout files. The framework gets a maker
 * from the hook at the end, and the maker picks a builder by the element's type name. Plain
 * widgets are created directly, while buttons and the version label also read attributes of the
 * element.
 */
#include "Classes/app/CustomNodeMaker.h"

#include "Classes/game/GameGiftBox.h"
#include "Classes/ui/CoinHud.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/HintButton.h"
#include "Classes/ui/TopBar.h"
#include "bridge/Device.h"
#include "engine/core/Log.h"
#include "framework/AppHooks.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;

qelvar::FlatButton* createCommonButton(const Json& element) {
    const std::string style = qelvar::getString(element, "style");
    qelvar::FlatButton* button = makeCommonButton(style, qelvar::getNodeSize(element));
    if (!button) logError("Cannot build a common button: there is no style \"%s\"", style.c_str());
    return button;
}

namespace qelvar {
namespace {

Node* createStyledButton(const Json& element) {
    // An unknown style gives null, which is passed on to the layout code without setting any
    // properties.
    FlatButton* button = createCommonButton(element);
    if (button) NodeMaker::setFlatButtonProps(button, element);
    return button;
}

Node* createVersionLabel(const Json& element) {
    const std::string text = L_STR("VERSION") + " " + zumbra::getVersion();
    // Made without a parent, as the other custom nodes are; placing it is left to whoever asked
    // for it.
    return makeLabel(nullptr, text, getFloat(element, "textSize"), getColor(element, "textColor"));
}

}  // namespace

Node* CustomNodeMaker::makeCustomNode(const Json& element) {
    // Type names are compared exactly, case included. A new element type needs its own line here.
    const std::string type = elementType(element);
    if (type == "CommonButton") return createStyledButton(element);
    if (type == "CoinHud") return create<CoinHud>();
    if (type == "GameGiftBox") return create<GameGiftBox>();
    if (type == "HintButton") return create<HintButton>();
    if (type == "TopBar") return create<TopBar>(getFloat(element, "topBarHeight", TopBar::DEFAULT_HEIGHT));
    if (type == "Version") return createVersionLabel(element);
    // Null means that the type is none of the game's own.
    return nullptr;
}

std::unique_ptr<NodeMaker> app::newNodeMaker() {
    return std::make_unique<CustomNodeMaker>();
}

}  // namespace qelvar
