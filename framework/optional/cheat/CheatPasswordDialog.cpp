/*
 * Builds the password panel from fixed sizes, then waits for one of its two buttons. CANCEL only
 * dismisses, while SAVE compares the field with the password and stores the switch that
 * CheatTool::isEnabled reads.
 */
#include "framework/optional/cheat/CheatPasswordDialog.h"

#include <string_view>

#include "engine/io/Preferences.h"
#include "engine/render/NineSlice.h"
#include "framework/AppHooks.h"
#include "framework/dialogs/Toast.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/optional/cheat/CheatTool.h"
#include "framework/text/Labels.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/TextField.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr Size kPanelSize{662, 350};
/// Above the middle of the screen, so that the keyboard leaves the field in view.
constexpr float kPanelRaise = 200;

constexpr float kFontSize = 28;
constexpr Color kLabelColor{51, 51, 51, 255};
constexpr float kLabelLeft = 32;
constexpr float kLabelTop = 60;
constexpr Size kFieldSize{600, 60};

constexpr Size kButtonSize{200, 88};
constexpr Color kButtonColor{21, 101, 192, 255};
constexpr Color kButtonPressedColor{30, 136, 229, 255};
constexpr float kButtonFontSize = 32;
/// From the panel's left or right edge, and from its bottom edge.
constexpr float kButtonSide = 65;
constexpr float kButtonBottom = 64;

/// Places the left edge at x and the bottom edge at y, in the parent's space.
void placeLeftBottom(Node* node, float x, float y) {
    // A position is where the anchor lies, so the anchor's share of the size is added: a 200 by 88
    // node anchored at its middle, placed at 65 and 64, gets the position (165, 108).
    node->setPosition(Vec2(x, y) + placingAnchor(*node) * scaledSize(*node));
}

FlatButton* makeButton(Node* parent, const std::string& text) {
    auto* button = make<FlatButton>(parent);
    button->setContentSize(kButtonSize);
    button->setBackgroundColor(kButtonColor, kButtonPressedColor);
    button->setText(text, kButtonFontSize);
    return button;
}

}  // namespace

void CheatPasswordDialog::makeContent() {
    NineSlice* panel = createBg(kPanelSize);
    // Without a panel there is no field either, but also no SAVE button that could reach it.
    if (!panel) return;
    panel->setPosition(visibleSize().center() + Vec2(0, kPanelRaise));
    _content = panel;

    Label* label = makeLabel(panel, "Password:", kFontSize, kLabelColor);
    Align(label).topMargin(kLabelTop);
    // Only x is set here, because Align has already settled the height.
    label->setX(kLabelLeft + placingAnchor(*label).x * scaledSize(*label).x);

    _field = make<TextField>(panel, kFieldSize, kFontSize);
    _field->setInputFlag(InputFlag::Password);
    // The field takes its place from the label, so the label has to be placed first.
    Align(_field).belowLeft(label);

    FlatButton* cancel = makeButton(panel, "CANCEL");
    placeLeftBottom(cancel, kButtonSide, kButtonBottom);
    cancel->setCallBack([this] { dismiss(); });

    FlatButton* saveButton = makeButton(panel, "SAVE");
    // 662 - 65 - 200 puts the left edge at 397 and the right edge at 597, as far from the panel's
    // side as CANCEL is from the other.
    placeLeftBottom(saveButton, kPanelSize.width - kButtonSide - kButtonSize.width, kButtonBottom);
    saveButton->setCallBack([this] { save(); });
}

void CheatPasswordDialog::save() {
    if (_field->getString() != std::string_view(cheatPassword)) return;
    Preferences::shared().setBool(CheatTool::kCheatingKey, true);
    // No member is used from here on, so it does not matter if dismissing destroys the dialog.
    dismiss();
    Toast::show("Restart to enjoy!");
}

}  // namespace qelvar
