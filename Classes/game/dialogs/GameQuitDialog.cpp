/*
 * Fits a layout from XML around a text of varying length and turns its two buttons into results.
 * The text is made first, because the layout takes the panel's height as a parameter.
 */
#include "Classes/game/dialogs/GameQuitDialog.h"

#include <nlohmann/json.hpp>

#include "framework/AppHooks.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/RichTexts.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr float kBareHeight = 430;
constexpr float kTextWidth = 480;
constexpr float kTextTopMargin = 140;

RichText* makeDescription(const std::string& text) {
    const RichTextStyle base{.face = defaultFontName(), .size = 38, .color = "#666666"};
    RichText* description = makeRichText(nullptr, text, base, {{"R", {.color = "#ff3f71"}}});
    // A fixed width with no set height lets the text wrap, and makeContent() reads the height that
    // results.
    description->setContentSize({kTextWidth, 0});
    return description;
}

}  // namespace

bool GameQuitDialog::init(const std::string& description) {
    _description = description;
    return DialogBase::init();
}

void GameQuitDialog::makeContent() {
    RichText* text = _description.empty() ? nullptr : makeDescription(_description);
    // A text 90 high gives a panel of 430 + 90 = 520, and no text leaves the bare 430.
    const float height = kBareHeight + (text ? text->contentSize().height : 0);
    _content =
        makeNodeWithXml(nullptr, "layout/game/quit_dialog.xml", {{"height", formatText("%f", height)}});
    if (!_content) return;

    _content->addChild(text);
    Align(text).centerX().topMargin(kTextTopMargin);
    bindButton("btn_yes", Leave);
    bindButton("btn_no", Stay);
}

void GameQuitDialog::bindButton(const char* id, Result result) {
    auto* button = findChildById<FlatButton>(_content, id);
    if (!button) return;
    button->setCallBack([this, result] {
        // Reports first, while the dialog is still open, and then closes it.
        notifyCallback(result);
        dismiss();
    });
}
