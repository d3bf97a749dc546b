#include "framework/feedback/FeedbackItem.h"

#include "engine/widgets/CheckBox.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

/// Between the end of the longest label and the end of its row.
constexpr float kLabelEndGap = 10;

}  // namespace

bool FeedbackItem::init(const std::string& layout, const Json& params, const std::string& option,
                        const std::string& label) {
    optionValue = option;
    contentNode = makeNodeWithXml(this, layout, params);
    if (!contentNode) return false;
    if (auto* text = findChildById<Label>(contentNode, "label_text")) {
        // The layout placed the empty label; its start stays where it was.
        const float start = text->position().x - text->anchor().x * scaledSize(*text).x;
        text->setText(label);
        // A long reason shrinks rather than run out of its row, where the list would cut it.
        shrinkToWidth(text, contentNode->contentSize().width - start - kLabelEndGap);
        text->setPosition({start + text->anchor().x * scaledSize(*text).x, text->position().y});
    }
    if (auto* button = findChildById<FlatButton>(contentNode, "btn_item")) {
        button->setCallBack([this] {
            if (CheckBox* box = checkBox()) box->setSelected(!box->isSelected());
        });
    }
    setContentSize(contentNode->contentSize());
    // Whatever its anchor, the layout's middle goes to the middle of this one.
    const Vec2 offset = (Vec2(0.5f, 0.5f) - placingAnchor(*contentNode)) * scaledSize(*contentNode);
    contentNode->setPosition(contentSize().center() - offset);
    return true;
}

bool FeedbackItem::isSelected() const {
    const CheckBox* box = checkBox();
    return box && box->isSelected();
}

CheckBox* FeedbackItem::checkBox() const {
    return findChildById<CheckBox>(contentNode, "check_box");
}

}  // namespace qelvar
