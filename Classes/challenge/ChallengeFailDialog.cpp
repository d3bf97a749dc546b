/*
 * Offers an advertisement for more time when a challenge runs out, and reports the player's choice
 * through the dialog's callback. The ad button only starts the advertisement; the dialog listens
 * to the manager while it is on screen and closes when the reward arrives. Giving up reports and
 * closes at once.
 */
#include "Classes/challenge/ChallengeFailDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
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

constexpr float kTextWidth = 592;
/// What the panel holds besides the message.
constexpr float kBareHeight = 650;
constexpr float kTextBottom = 256;

}  // namespace

bool ChallengeFailDialog::init() {
    return DialogBase::init(0);
}

void ChallengeFailDialog::makeContent() {
    Label* message =
        makeLabel(nullptr, L_STR("Watch an AD for extra time and keep playing"), 38, {102, 102, 102});
    message->setAlignment(TextAlign::Center);
    // Fixes the width and lets the text wrap, so the height read below is that of all its lines. A
    // message 90 high gives a panel of 740.
    message->setDimensions({kTextWidth, 0});
    const float textHeight = message->contentSize().height;

    _content = makeNodeWithXml(nullptr, "layout/challenge/fail_dialog.xml",
                               {{"height", formatText("%f", textHeight + kBareHeight)}});
    if (!_content) return;
    _content->addChild(message);
    // Anchored at its bottom, the message grows upwards from 256, and 650 - 256 = 394 remains
    // above it at any length.
    message->setAnchor({0.5f, 0});
    Align(message).centerX();
    // Keeps the x that the alignment has just set and changes only the height.
    message->setPosition({message->position().x, kTextBottom});

    if (auto* ad = findChildById<FlatButton>(_content, "btn_ad")) {
        ad->setCallBack([] {
            Stats::onEvent("Ad_rewarded_revive_click");
            AdManager::shared().show(AdUnit::kRevive);
        });
    }
    if (auto* cancel = findChildById<FlatButton>(_content, "btn_cancel")) {
        cancel->setCallBack([this] {
            // The result goes out before the dialog is dismissed, as it does for a revival.
            notifyCallback(GaveUp);
            dismiss();
        });
    }
    // Reached only when the panel was built, so a failed layout neither plays the sound nor counts
    // as shown.
    Sounds::playEffect(Sounds::EffectType::CHALLENGE_TIME_OUT);
    Stats::onEvent("Ad_rewarded_revive_show");
}

void ChallengeFailDialog::onEnter() {
    DialogBase::onEnter();
    AdManager::shared().addAdListener(this);
}

void ChallengeFailDialog::onExit() {
    AdManager::shared().removeAdListener(this);
    DialogBase::onExit();
}

void ChallengeFailDialog::onRewardReceived(int unit) {
    // Rewards for other units are not meant for this dialog, and one that arrives after it was
    // dismissed must not report a second result.
    if (unit != AdUnit::kRevive || isDismissed()) return;
    // Not from inside the manager's own loop over its listeners.
    runAction(act::call([this] { AdManager::shared().removeAdListener(this); }));
    notifyCallback(Revived);
    dismiss();
}
