/*
 * Builds the about screen from its layout, sized to the space between the top bar and the banner
 * ad, then wires its back, link and consent buttons by id.
 */
#include "Classes/menus/AboutDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/app/BuildSettings.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/TopBar.h"
#include "bridge/Ads.h"
#include "bridge/Links.h"
#include "framework/AppHooks.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

void bindLink(Node* content, const char* id, const char* url) {
    // The address is copied into the callback, which therefore does not depend on the caller's
    // pointer. An id that the layout lacks is skipped.
    if (auto* button = findChildById<FlatButton>(content, id))
        button->setCallBack([link = std::string(url)] { zumbra::openLink(link); });
}

}  // namespace

void AboutDialog::makeContent() {
    _dismissOnBackKey = true;
    _animationStyle = AnimationStyle::FromRight;

    const Rect safe = getSafeAreaRect();
    // The banner takes its height from one edge only. With a safe area from 0 to 1900 and a banner
    // of 100 at the bottom, top is 1900 and bottom 100, which leaves 1800 less the top bar.
    const float top = safe.maxY() - (isBannerOnTop() ? getBannerAdHeight() : 0);
    const float bottom = safe.y + (isBannerOnTop() ? 0 : getBannerAdHeight());
    _content = makeNodeWithXml(nullptr, "layout/dialog/about_dialog.xml",
                               {{"contentHeight", formatText("%f", top - TopBar::DEFAULT_HEIGHT - bottom)},
                                {"copyright", std::string(kCopyright)}});
    if (!_content) return;

    if (auto* back = findChildById<FlatButton>(_content, "btn_back"))
        back->setCallBack([this] { dismiss(); });
    bindLink(_content, "btn_term", kTermsUrl);
    bindLink(_content, "btn_privacy", kPrivacyUrl);
    if (auto* personal = findChildById<FlatButton>(_content, "btn_personal")) {
        // Asked once, while the dialog is built; other players get no button at all.
        if (zumbra::isSubjectToGDPR())
            personal->setCallBack([] { zumbra::showGdprDialog(true); });
        else
            personal->removeFromParent();
    }
    Stats::onEvent("About_dialog_show");
}
