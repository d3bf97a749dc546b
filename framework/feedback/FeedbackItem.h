#pragma once

#include <string>

#include "engine/widgets/Widget.h"
#include "framework/util/Json.h"

namespace engine {
class CheckBox;
}  // namespace engine

namespace qelvar {

/// One reason of the feedback form that the player can tick. Its layout holds the label "label_text", the
/// check box "check_box" and the button "btn_item" that ticks and unticks it.
class FeedbackItem : public engine::Widget {
public:
    bool init(const std::string& layout, const Json& params, const std::string& option,
              const std::string& label);

    bool isSelected() const;
    const std::string& getOptionValue() const { return optionValue; }

private:
    engine::CheckBox* checkBox() const;

    std::string optionValue;
    engine::Node* contentNode = nullptr;
};

}  // namespace qelvar
