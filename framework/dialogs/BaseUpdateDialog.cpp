/*
 * Turns a JSON offer into the texts and buttons of a dialog, and a press into an effect and a
 * result code. Fields that are missing or of the wrong type become an empty text or no id instead
 * of an error. Each button keeps copies of what it needs, so the offer itself may be gone by the
 * time that `act` runs.
 */
#include "framework/dialogs/BaseUpdateDialog.h"

#include <nlohmann/json.hpp>

#include <iterator>

#include "bridge/Links.h"
#include "engine/io/Preferences.h"
#include "engine/text/Label.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

namespace {

/// What an offer without a usable "id" counts as: skipping it is never remembered.
constexpr int kNoOfferId = -1;

// The order of the tests matters: `[]` on a const object needs the key to exist, and `get` throws
// for a value that is not a string.
std::string textOf(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return {};
    return object[key].get<std::string>();
}

int idOf(const Json& offer) {
    if (!offer.is_object() || !offer.contains("id") || !offer["id"].is_number_integer()) return kNoOfferId;
    return offer["id"].get<int>();
}

}  // namespace

void BaseUpdateDialog::bindMessage(const Json& offer) {
    const int offerId = idOf(offer);
    if (engine::Label* title = getTitleLabel()) title->setText(textOf(offer, "title"));
    if (engine::Label* message = getMessageLabel()) message->setText(textOf(offer, "msg"));

    const Json buttons = offer.is_object() && offer.contains("buttons") ? offer["buttons"] : Json();
    // A list or an object counts its members, null or a missing key counts 0, and a single plain
    // value counts as 1.
    _buttonCount = static_cast<int>(buttons.is_null() ? 0 : buttons.is_structured() ? buttons.size() : 1);
    for (int i = 0; i < _buttonCount; ++i) {
        // For an object only the values are used; their keys play no part.
        const Json entry = buttons.is_array()    ? buttons[i]
                           : buttons.is_object() ? std::next(buttons.begin(), i).value()
                                                 : buttons;
        if (FlatButton* button = getButton(i)) bindButton(button, entry, offerId);
    }

    if (!_content) return;
    // The panel may be in the middle of its entrance, when its scale can even be 0. It is laid out
    // at 1 and then gets its scale back, so the entrance can go on.
    const engine::Vec2 scale = _content->scale();
    _content->setScale(1);
    updateLayout();
    _content->setScale(scale);
}

void BaseUpdateDialog::bindButton(FlatButton* button, const Json& entry, int offerId) {
    button->setText(textOf(entry, "title"));
    const std::string action = textOf(entry, "action");
    // A weak pointer, so that the button's callback does not keep the dialog alive, and a press
    // after its end does nothing.
    button->setCallBack([self = engine::WeakPtr<BaseUpdateDialog>(this), action, entry, offerId] {
        if (BaseUpdateDialog* dialog = self.get()) dialog->act(action, entry, offerId);
    });
}

void BaseUpdateDialog::act(const std::string& action, const Json& entry, int offerId) {
    // Whoever hears the result may drop the dialog, which still has its own steps to finish.
    const engine::RefPtr<BaseUpdateDialog> keep(this);
    // An update leaves the dialog open, whereas the other three actions close it. An action of any
    // other name, or none, does nothing at all.
    if (action == "update") {
        zumbra::openMarket();
        notifyCallback(Update);
    } else if (action == "openUrl") {
        zumbra::openLink(textOf(entry, "url"));
        notifyCallback(OpenLink);
        dismiss();
    } else if (action == "cancel") {
        dismiss();
        notifyCallback(Cancel);
    } else if (action == "skip") {
        // Stored before the callback, so whoever hears of the skip can already read it.
        engine::Preferences::shared().setInt(kSkippedOfferKey, offerId);
        notifyCallback(Skip);
        dismiss();
    }
}

}  // namespace qelvar
