/*
 * Builds the dialog's content around a text whose height depends on the language. The terms are
 * made and measured first, the panel is then loaded from its layout at a matching height, and the
 * text is placed in it. The accept button stores the answer and closes the dialog.
 */
#include "Classes/app/PrivacyDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/model/player/Settings.h"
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

constexpr float kTextWidth = 510;
constexpr float kTextTopMargin = 124;
/// How much higher the panel is than its text.
constexpr float kPanelExtraHeight = 420;

RichText* makeTerms() {
    const RichTextDefaults look{.style = {.font = defaultFontName(), .size = 36, .color = {0x66, 0x66, 0x66}},
                                .linkColor = {0x3f, 0xb4, 0x0c}};
    // The privacy address fills the first place in the translated text and the terms address the
    // second, so translations have to keep that order.
    RichText* terms =
        makeRichText(nullptr, formatText(L_STR("ZUMBRA_PRIVACY_TERMS"), kPrivacyUrl, kTermsUrl), look);
    // Only the width is fixed; the height comes from the wrapped text and is read back by
    // makeContent.
    terms->setContentSize({kTextWidth, 0});
    terms->setAlignment(TextAlign::Left);
    return terms;
}

}  // namespace

void PrivacyDialog::makeContent() {
    RichText* terms = makeTerms();
    // A text 300 high gives a panel of 720. With 124 above the text, 296 remains below it for the
    // rest of the panel.
    const float height = terms->contentSize().height + kPanelExtraHeight;
    _content =
        makeNodeWithXml(nullptr, "layout/dialog/privacy_dialog.xml", {{"height", formatText("%f", height)}});
    if (!_content) return;

    _content->addChild(terms);
    Align(terms).centerX().topMargin(kTextTopMargin);

    if (auto* accept = findChildById<FlatButton>(_content, "btn_accept")) {
        accept->setCallBack([this] {
            Settings::set(Settings::kAcceptPrivacy, true);
            dismiss();
        });
    }
}
