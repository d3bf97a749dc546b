/*
 * Presents a newly opened area in a framed thumbnail and returns the player to the running game.
 * Building the content also counts the showing in the settings, and that count decides whether the
 * second button stays. Both buttons report their event and then go through `moveToNewArea`,
 * differing only in whether the camera moves.
 */
#include "Classes/game/dialogs/NewAreaDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/DialogParts.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Sounds.h"
#include "bridge/RemoteConfig.h"
#include "engine/actions/Actions.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

/// Whoever is past the first picture has seen this many, on this device or another.
constexpr int kShowingsInFirstPicture = 3;

/// Counts this showing, and tells whether it is one that offers to stay.
bool countShowing() {
    int count = Settings::getInt(Settings::kNewAreaShownCount, 0);
    // With an offer from showing 3, a new player gets it the third time. A player past the first
    // picture starts from at least 3, so the next showing counts as 4 and has it at once.
    if (UserData::shared().getPuzzleIndex() > 0) count = std::max(count, kShowingsInFirstPicture);
    const int firstWithOffer = zumbra::getIntConfig("new_area_later_first");
    const bool everOffered = firstWithOffer > 0;
    // At a setting of 0 or less nothing is offered and the count stands still, though the minimum
    // above is still stored.
    if (everOffered) ++count;
    Settings::set(Settings::kNewAreaShownCount, count);
    return everOffered && count >= firstWithOffer;
}

}  // namespace

bool NewAreaDialog::init(int stage, Node* thumbnail) {
    // Both fields are set before the base initialises, so they are in place whenever `makeContent`
    // reads them.
    _stage = stage;
    _thumbnail = thumbnail;
    return DialogBase::init();
}

void NewAreaDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/game/new_area_dialog.xml",
                               {{"desc_width", formatText("%f", visibleSize().width - 100)}});
    if (!_content) return;

    putInFrame(findChildById(_content, "frame"), _thumbnail);
    bindButton("btn_next", "new_area_go", true);
    // The call writes the new count, so it must run just once for each showing.
    if (countShowing()) {
        bindButton("btn_later", "new_area_later", false);
    } else if (Node* later = findChildById(_content, "btn_later")) {
        later->removeFromParent();
    }
    report("new_area_show");
}

void NewAreaDialog::bindButton(const char* id, const char* event, bool moveCamera) {
    auto* button = findChildById<FlatButton>(_content, id);
    if (!button) return;
    button->setCallBack([this, event, moveCamera] {
        // A second finger may already be on the other button, and would place the area's items again.
        if (isDismissed()) return;
        report(event);
        moveToNewArea(moveCamera);
    });
}

void NewAreaDialog::report(const char* event) const {
    Stats::onEvent(event, {{"stage", _stage}});
}

void NewAreaDialog::moveToNewArea(bool moveCamera) {
    // Without a running game the dialog still closes.
    if (GameScene* game = GameScene::getCurrent()) game->moveToNewArea(moveCamera);
    dismiss();
}

void NewAreaDialog::showEnterAnimation(float delay) {
    const auto celebrate = [this] {
        makeTopFireworks(_content, kFireworksZOrder);
        Sounds::playEffect(Sounds::EffectType::NEW_AREA);
    };
    setOpacity(0);
    stopAllActions();
    // The fireworks and their sound start 0.33 + 0.32 = 0.65 seconds after the delay, once the
    // backdrop has reached its opacity.
    runAction(act::sequence(act::delay(delay), act::fadeTo(0.33f, _bgOpacity), act::delay(0.32f),
                            act::call(celebrate)));
}

void NewAreaDialog::showExitAnimation() {
    enableCascadeOpacityRecursively(this);
    // Also drops a celebration that is still waiting, so it cannot start during the fade.
    stopAllActions();
    runAction(act::sequence(act::fadeOut(0.17f), act::removeSelf()));
}
