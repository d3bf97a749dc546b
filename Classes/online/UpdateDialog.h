#pragma once

#include "framework/dialogs/BaseUpdateDialog.h"

/// The game's look for the server's offers: a ribbon with the title, a picture, the message, and up to three
/// buttons below it, green, blue, then a plain underlined link.
class UpdateDialog : public qelvar::BaseUpdateDialog {
protected:
    void makeContent() override;
    engine::Label* getTitleLabel() override;
    engine::Label* getMessageLabel() override;
    qelvar::FlatButton* getButton(int index) override;
    void updateLayout() override;
};
