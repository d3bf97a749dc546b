#include "framework/feedback/FeedbackItem.h"

#include "engine/widgets/CheckBox.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

bool FeedbackItem::init(const std::string& layout, const Json& params, const std::string& option,
                        const std::string& label) {
    optionValue = option;
    contentNode = makeNodeWithXml(this, layout, params);
    if (!contentNode) return false;
    if (auto* text = findChildById<Label>(contentNode, "label_text")) text->setText(label);
    if (auto* button = findChildById<FlatButton>(contentNode, "btn_item")) {
        button->setCallBack([this] {
            if (CheckBox* box = checkBox()) box->setSelected(!box->isSelected());
        });
    }
    setContentSize(contentNode->contentSize());
    contentNode->setPosition(contentSize().center());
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
