#pragma once

#include "framework/dialogs/DialogBase.h"
#include "framework/util/Json.h"

namespace engine {
class Label;
}

namespace qelvar {

class FlatButton;

/// A dialog that shows an offer of the game server: its title, its message, and a button for each of its
/// actions. A subclass supplies the panel, the labels and the buttons, and lays them out. It reports which
/// kind of button was pressed.
class BaseUpdateDialog : public DialogBase {
public:
    enum Result { Update = 0, OpenLink = 1, Cancel = 2, Skip = 3 };

    /// The setting that holds the "id" of the offer that the player chose to skip.
    static constexpr char kSkippedOfferKey[] = "skip_update";

    /// Fills the labels and buttons with the offer, and lays the panel out.
    virtual void bindMessage(const Json& offer);

protected:
    // None of these need be there.
    virtual engine::Label* getTitleLabel() { return nullptr; }
    virtual engine::Label* getMessageLabel() { return nullptr; }
    /// Made on demand, one for each of the offer's buttons.
    virtual FlatButton* getButton(int) { return nullptr; }
    /// At a panel scale of 1, once the labels and buttons hold their texts.
    virtual void updateLayout() {}

    /// How many buttons the offer has.
    int _buttonCount = 0;

private:
    void bindButton(FlatButton* button, const Json& entry, int offerId);
    void act(const std::string& action, const Json& entry, int offerId);
};

}  // namespace qelvar
