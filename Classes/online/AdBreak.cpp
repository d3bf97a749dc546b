/*
 * Builds the pause dialog from an XML layout, filling in a random word of praise and the count of
 * objects left. The values given to `init` are kept until `makeContent` turns them into text. The
 * button then runs `onContinue`, which asks `AdManager` for the interstitial and closes the dialog
 * on a timer.
 */
#include "Classes/online/AdBreak.h"

#include <nlohmann/json.hpp>

#include <array>

#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"
#include "framework/util/Shuffle.h"
#include "framework/widgets/FlatButton.h"

using namespace qelvar;

namespace {

/// Time for the advertisement to cover the screen, so that the game is not glimpsed before it.
constexpr float kDismissDelay = 0.5f;

}  // namespace

// The fields are set before the base is initialised, so `makeContent` finds them whenever the base
// calls it.
bool AdBreak::init(int leftCount, bool lastGroup) {
    _leftCount = leftCount;
    _lastGroup = lastGroup;
    return DialogBase::init();
}

std::string AdBreak::getTitle() const {
    std::array keys = {"GENIUS!", "MARVELOUS!", "STUNNING!",  "SPLENDID!", "AWESOME!",
                       "LOVELY!", "PERFECT!",   "BRILLIANT!", "WONDERFUL!"};
    qelvar::shuffle(keys.begin(), keys.end());
    return L_STR(keys.front());
}

std::string AdBreak::getContext() const {
    return formatText(L_STR(_lastGroup ? "AD_BREAK_CONTEXT_2" : "AD_BREAK_CONTEXT_1"), _leftCount);
}

void AdBreak::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/game/ad_break.xml",
                               {{"title", getTitle()}, {"context", getContext()}});
    if (auto* button = findChildById<FlatButton>(_content, "btn_continue")) {
        button->setCallBack([this] { onContinue(); });
    }
    Stats::onEvent("ad_break_show");
}

void AdBreak::onContinue() {
    AdManager::shared().show(AdUnit::kAdBreak);
    // The timer does not wait for the advertisement, since `AdManager` may drop an interstitial
    // without telling anyone.
    scheduleOnce("dismiss", kDismissDelay, [this] {
        notifyCallback(0);
        dismiss();
    });
}
