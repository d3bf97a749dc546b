/*
 * Builds the dialog around its text: the wrapped description is measured first, and its height
 * decides how high the panel is made.
 */
#include "Classes/online/NoInternetDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/online/Stats.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr float kTextWidth = 578;
constexpr float kTextBottom = 281;
/// How much higher the panel is than its text.
constexpr float kPanelExtraHeight = 630;

Label* makeDescription() {
    Label* label = makeLabel(nullptr, L_STR("NO_INTERNET_DESC"), 38, {102, 102, 102});
    label->setAlignment(TextAlign::Center);
    // The width is fixed and the height of 0 leaves it to the wrapped text, so a longer
    // translation gives a higher label.
    label->setDimensions({kTextWidth, 0});
    return label;
}

}  // namespace

void NoInternetDialog::makeContent() {
    Label* description = makeDescription();
    const float textHeight = description->contentSize().height;
    // The layout takes its height as a parameter, so the label must exist before it. A text 100
    // high gives a panel of 730.
    _content = makeNodeWithXml(nullptr, "layout/dialog/no_internet_dialog.xml",
                               {{"height", formatText("%f", textHeight + kPanelExtraHeight)}});
    if (!_content) return;

    _content->addChild(description);
    // Align places the centre, so half the height is added to keep the text's lower edge at 281: a
    // height of 100 puts the centre at 331.
    Align(description).centerBottom(kTextBottom + textHeight / 2);

    if (auto* ok = findChildById<FlatButton>(_content, "btn_ok")) ok->setCallBack([this] { dismiss(); });
    Stats::onEvent("No_internet_show");
}
