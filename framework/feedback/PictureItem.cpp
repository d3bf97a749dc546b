/*
 * Builds the item from an XML layout, takes on the layout's size and wires its buttons to the
 * delete callback and the full-screen preview.
 */
#include "framework/feedback/PictureItem.h"

#include <nlohmann/json.hpp>

#include "framework/dialogs/PictureView.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

bool PictureItem::init(const std::string& layout, const std::string& path) {
    picturePath = path;
    contentNode = makeNodeWithXml(this, layout, {{"pic_src", path}});
    if (!contentNode) return false;
    setContentSize(contentNode->contentSize());
    // Whatever its anchor, the layout's middle goes to the middle of this one.
    const Vec2 offset = (Vec2(0.5f, 0.5f) - placingAnchor(*contentNode)) * scaledSize(*contentNode);
    // An unscaled 100x60 layout with its anchor at (0, 0) has an offset of (50, 30) and so lands
    // at (0, 0).
    contentNode->setPosition(contentSize().center() - offset);

    if (auto* remove = findChildById<FlatButton>(contentNode, "delete_btn")) {
        remove->setCallBack([this] {
            // Looked up at the tap, so the form may set it after init.
            if (deleteCallback) deleteCallback(0);
        });
    }
    if (auto* button = dynamic_cast<FlatButton*>(contentNode))
        button->setCallBack([this] { previewPicture(); });
    return true;
}

void PictureItem::previewPicture() {
    show<PictureView>(picturePath);
}

}  // namespace qelvar
