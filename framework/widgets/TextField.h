#pragma once

#include <functional>
#include <string>

#include "engine/render/DrawNode.h"
#include "engine/widgets/EditBox.h"

namespace qelvar {

/// An edit box with a border, anchored at its centre.
class TextField : public engine::Node, private engine::EditBoxDelegate {
public:
    ~TextField() override;

    bool init(engine::Size size, float fontSize);

    void setInputMode(engine::InputMode mode) { _editBox->setInputMode(mode); }
    void setInputFlag(engine::InputFlag flag) { _editBox->setInputFlag(flag); }
    void setFontColor(engine::Color color) { _editBox->setTextColor(color); }
    void setOutlineColor(engine::Color color);

    std::string getString() const { return _editBox->text(); }
    void setString(const std::string& text) { _editBox->setText(text); }

    /// Hears what the player types, but not `setString`.
    std::function<void(const std::string&)> onTextChanged;

private:
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    engine::RefPtr<engine::EditBox> _editBox;
    engine::RefPtr<engine::DrawNode> _border;
};

}  // namespace qelvar
