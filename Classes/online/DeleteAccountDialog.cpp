/*
 * Shows one step of the deletion, with texts and event names picked by `_process`. Agreeing to the
 * first step opens a second dialog of the same class for the final one, and only that sends the
 * request. When the server agrees, the local data goes first, then the account, and the game
 * returns to the root screen. If it refuses, nothing on the device is erased.
 */
#include "Classes/online/DeleteAccountDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/model/player/Settings.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/DeleteAccountHelper.h"
#include "Classes/online/SignResultDialog.h"
#include "Classes/online/Stats.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/online/NetworkUtils.h"
#include "framework/scenes/Navigation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr float kTextWidth = 555;
constexpr float kTitleSize = 36;
constexpr float kBodySize = 32;
constexpr Color kTitleColor{51, 51, 51};
constexpr Color kBodyColor{102, 102, 102};
constexpr float kTitleTop = 65;
/// From the title's top to the body's.
constexpr float kBodyBelowTitle = 110;
/// Besides the title and the body.
constexpr float kPanelExtraHeight = 555;

// The text keys and event names of one step. The getters look the texts up through `L_STR`, while
// the events are sent as they stand.
struct Step {
    const char* title;
    const char* body;
    const char* yesEvent;
    const char* cancelEvent;
};

// Null for a value that is neither step, which the callers answer with an empty text or no event.
// The steps are static, so the pointer stays good after the return.
const Step* stepOf(DeleteAccountDialog::DeleteProcess process) {
    static constexpr Step kConfirm{"ZUMBRA_DELETE_ACCOUNT_DESC1", "ZUMBRA_DELETE_ACCOUNT_DESC2",
                                   "delete_comfirm_yes", "delete_comfirm_cancel"};
    static constexpr Step kFinal{"ZUMBRA_DELETE_ACCOUNT_DESC3", "ZUMBRA_DELETE_ACCOUNT_DESC4",
                                 "delete_restart_yes", "delete_restart_cancel"};
    switch (process) {
        case DeleteAccountDialog::DeleteProcess::Confirm: return &kConfirm;
        case DeleteAccountDialog::DeleteProcess::Final: return &kFinal;
    }
    return nullptr;
}

Label* makeText(const std::string& text, float size, Color color, bool bold) {
    Label* label = bold ? makeBoldLabel(nullptr, text, size, color) : makeLabel(nullptr, text, size, color);
    label->setAlignment(TextAlign::Center);
    // The width is fixed here because `makeContent` measures the label next, and its height
    // depends on where the lines wrap.
    label->setDimensions({kTextWidth, 0});
    return label;
}

}  // namespace

bool DeleteAccountDialog::init(DeleteProcess process) {
    _process = process;
    return DialogBase::init(0);
}

std::string DeleteAccountDialog::getDeleteTitle() const {
    const Step* step = stepOf(_process);
    return step ? L_STR(step->title) : std::string();
}

std::string DeleteAccountDialog::getDeleteContext() const {
    const Step* step = stepOf(_process);
    return step ? L_STR(step->body) : std::string();
}

void DeleteAccountDialog::reportYesEvent() const {
    if (const Step* step = stepOf(_process)) Stats::onEvent(step->yesEvent);
}

void DeleteAccountDialog::reportCancelEvent() const {
    if (const Step* step = stepOf(_process)) Stats::onEvent(step->cancelEvent);
}

// The texts are made before the panel, whose height depends on theirs. With a title 40 high and a
// body 120 high, the panel is 40 + 120 + 555 = 715. The body then starts at 40 + 110 = 150 and
// ends at 270, which leaves 445 below it for the rest of the layout.
void DeleteAccountDialog::makeContent() {
    Label* title = makeText(getDeleteTitle(), kTitleSize, kTitleColor, true);
    Label* body = makeText(getDeleteContext(), kBodySize, kBodyColor, false);
    const float titleHeight = title->contentSize().height;
    const float height = titleHeight + body->contentSize().height + kPanelExtraHeight;
    _content = makeNodeWithXml(nullptr, "layout/sign/delete_account_dialog.xml",
                               {{"height", formatText("%f", height)}, {"text", L_STR("ZUMBRA_YES")}});
    if (!_content) return;

    _content->addChild(title);
    Align(title).centerX(0).topMargin(kTitleTop);
    _content->addChild(body);
    Align(body).centerX(0).topMargin(titleHeight + kBodyBelowTitle);

    if (auto* yes = findChildById<FlatButton>(_content, "btn_yes")) {
        yes->setCallBack([this] {
            reportYesEvent();
            handleProcess();
        });
    }
    if (auto* cancel = findChildById<FlatButton>(_content, "btn_cancel")) {
        cancel->setCallBack([this] {
            reportCancelEvent();
            dismiss();
        });
    }
}

// Runs when the player agrees to the step on show. `Confirm` only moves on to the next dialog, and
// a value that is neither step does nothing.
void DeleteAccountDialog::handleProcess() {
    if (_process == DeleteProcess::Confirm) {
        show<DeleteAccountDialog>(DeleteProcess::Final);
        return dismiss();
    }
    if (_process != DeleteProcess::Final) return;

    exp::LoadingLayer::show({}, 0);
    // The reply may come after the dialog has gone, so the handler keeps a weak pointer and looks
    // at it only when it has to close the dialog.
    NetworkUtils::DELETE("user", [dialog = WeakPtr(this)](bool ok, const std::string&) {
        // The overlay goes on either outcome, before anything else is shown.
        exp::LoadingLayer::dismiss();
        // On failure this dialog stays open beneath the result, so the player can try again or
        // cancel.
        if (!ok) {
            show<SignResultDialog>(false);
            return;
        }
        // The server has let the account go, so the device forgets it even when the dialog is gone.
        DeleteAccountHelper::deleteAccountData();
        AccountStore::shared().signOut();
        // Written after the erasure, so that the language in use is in the settings whatever was
        // removed from them.
        Settings::setLang(getLang());
        if (auto* alive = dialog.get()) alive->dismiss();
        returnToRootScreen();
    });
}
