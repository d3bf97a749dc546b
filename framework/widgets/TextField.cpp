#include "framework/widgets/TextField.h"

#include <cmath>

#include "engine/core/Log.h"

namespace qelvar {
namespace {

constexpr engine::Color kInk{51, 51, 51};
constexpr float kBorderWidth = 2;
constexpr float kSideInset = 8;
constexpr float kTopAndBottomInset = 4;

}  // namespace

TextField::~TextField() {
    if (_editBox) _editBox->setDelegate(nullptr);
}

bool TextField::init(engine::Size size, float fontSize) {
    setContentSize(size);
    setAnchor(engine::kCenterAnchor);

    _border = add<engine::DrawNode>(kBorderWidth);
    setOutlineColor(kInk);

    _editBox =
        add<engine::EditBox>(engine::Size{size.width - 2 * kSideInset, size.height - 2 * kTopAndBottomInset});
    _editBox->setTextColor(kInk);
    _editBox->setFontSize(std::trunc(fontSize));
    _editBox->setPosition(size.center());
    _editBox->setDelegate(this);
    return true;
}

void TextField::setOutlineColor(engine::Color color) {
    _border->clear();
    _border->drawRectOutline(engine::Rect::from({}, contentSize()), color);
}

void TextField::editBoxEditingDidBegin(engine::EditBox*) {
    engine::logDebug("editBoxEditingDidBegin");
}

void TextField::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    // A copy, because the callback may replace itself.
    if (const auto callback = onTextChanged) callback(text);
}

}  // namespace qelvar
