/*
 * Runs one update check from request to dialog. startCurrent creates the single checker and sends
 * the request; onReply keeps a valid offer, and showIfAny records that the dialog is wanted. These
 * two may come in either order, and both end in doShowDialog, which acts only when offer and wish
 * are both there. Showing the dialog destroys the checker, so no member may be touched after that.
 */
#include "framework/online/UpdateCheckerImpl.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/core/Singleton.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/BaseUpdateDialog.h"
#include "framework/nodes/Factories.h"
#include "framework/online/NetworkUtils.h"
#include "framework/text/Language.h"

namespace qelvar {

namespace {

constexpr int kNoSkippedOffer = -1;
constexpr size_t kMostButtons = 3;

std::unique_ptr<UpdateCheckerImpl>& currentChecker() {
    static std::unique_ptr<UpdateCheckerImpl> checker;
    return checker;
}

bool isAbsentOrText(const Json& object, const char* key) {
    return !object.contains(key) || object[key].is_string();
}

bool isButton(const Json& button) {
    return button.is_object() && button.contains("title") && button["title"].is_string() &&
           button.contains("action") && button["action"].is_string();
}

/// An "id" that is no whole number names no offer that could have been skipped.
bool isSkipped(const Json& offer) {
    // With 7 stored as skipped, an offer with id 7 is withheld, while 8, "7" and 7.0 pass.
    if (!offer.contains("id")) return false;
    const Json& id = offer["id"];
    if (!id.is_number_integer()) return false;
    return id.get<int64_t>() ==
           engine::Preferences::shared().intFor(BaseUpdateDialog::kSkippedOfferKey, kNoSkippedOffer);
}

}  // namespace

UpdateCheckerImpl* UpdateCheckerImpl::current() {
    return currentChecker().get();
}

void UpdateCheckerImpl::startCurrent() {
    if (currentChecker()) return;
    currentChecker() = std::make_unique<UpdateCheckerImpl>();
    // The check belongs to this engine: one left unshown would keep a new engine in the process from asking.
    engine::atEngineEnd([] { currentChecker().reset(); });
    // Starts only after the checker is stored, because the reply handler compares itself with
    // current().
    currentChecker()->start();
}

void UpdateCheckerImpl::start() {
    NetworkUtils::GET("checkUpdate?language=" + getLanguageCode(), [this](bool ok, const std::string& text) {
        // The check may have ended meanwhile, and another begun.
        if (current() == this) onReply(ok, text);
    });
}

void UpdateCheckerImpl::onReply(bool ok, const std::string& text) {
    // After a failed or unusable reply the checker stays without an offer, and startCurrent sends
    // no second request while it exists.
    if (!ok) return;
    const Json reply = parseJson(text);
    if (!verifyResponse(reply)) return;
    _offer = reply["result"];
    if (_showWanted) doShowDialog();
}

bool UpdateCheckerImpl::verifyResponse(const Json& reply) {
    // Each key is tested before it is read, as operator[] on a const Json must not be given a
    // missing key.
    if (!reply.is_object() || !reply.contains("result") || !reply["result"].is_object()) return false;
    const Json& offer = reply["result"];
    if (isSkipped(offer)) return false;
    if (!isAbsentOrText(offer, "title") || !isAbsentOrText(offer, "msg")) return false;
    if (!offer.contains("buttons") || !offer["buttons"].is_array()) return false;
    const Json& buttons = offer["buttons"];
    if (buttons.empty() || buttons.size() > kMostButtons) return false;
    for (const Json& button : buttons) {
        if (!isButton(button)) return false;
    }
    return true;
}

bool UpdateCheckerImpl::showIfAny(UpdateDialogFactory factory) {
    _dialogFactory = std::move(factory);
    _showWanted = true;
    // Read before doShowDialog, which may destroy this object and `_offer` with it.
    const bool hasOffer = !_offer.is_null();
    doShowDialog();
    return hasOffer;
}

void UpdateCheckerImpl::doShowDialog() {
    if (!_showWanted || _offer.is_null()) return;
    engine::Scene* scene = engine::Director::shared().activeScene();
    // Returning here, or on a null dialog below, keeps the offer, so a later showIfAny can try
    // again.
    if (!scene || !_dialogFactory) return;
    BaseUpdateDialog* dialog = _dialogFactory();
    if (!dialog) return;
    dialog->bindMessage(_offer);
    scene->addChild(dialog, kDialogZOrder);
    // Has to come last: it deletes this object, including the offer that bindMessage reads and the
    // factory.
    currentChecker().reset();
}

}  // namespace qelvar
