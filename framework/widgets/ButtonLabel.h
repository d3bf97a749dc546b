#pragma once

#include <string>

#include "engine/text/Label.h"
#include "framework/widgets/ButtonPart.h"

namespace qelvar {

/// A label of a button, with its text and colours for the normal and the pressed look. Whatever needs the
/// label makes an empty white one first. A font size of 0 keeps the present size.
class ButtonLabel final : public ButtonPart {
public:
    explicit ButtonLabel(engine::Node& button) : ButtonPart(button) {}

    engine::Label* label() const { return static_cast<engine::Label*>(node()); }

    /// An empty text keeps the one that is shown.
    engine::Label& ensure(const std::string& text = {}, float fontSize = 0);
    /// The same, and the normal look returns to this text.
    void setText(const std::string& text, float fontSize);
    /// Shows any text, even an empty one, but makes no label for it.
    void replaceText(const std::string& text);
    void setPressedText(const std::string& text) { _pressedText = text; }

    /// Replaces the label by a plain white one.
    void setFont(const std::string& font, float fontSize);

    // These two set the pressed colour as well.
    void setColor(engine::Color color);
    void setOutline(engine::Color color, int width);

    void setPressedColor(engine::Color color) { _pressedColor = color; }
    void setPressedOutlineColor(engine::Color color) { _pressedOutlineColor = color; }

    /// A label that fits keeps its scale.
    void shrinkToWidth(float width);

    void showLook(bool pressed);

    engine::Size size() const override;

private:
    float sizeOrPresent(float fontSize) const;

    std::string _text;
    std::string _pressedText;
    engine::Color _color;
    engine::Color _pressedColor;
    engine::Color _outlineColor;
    engine::Color _pressedOutlineColor;
    float _outlineWidth = 0;
};

}  // namespace qelvar
