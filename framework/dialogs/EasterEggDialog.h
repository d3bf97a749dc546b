#pragma once

#include "framework/dialogs/DialogBase.h"

namespace qelvar {

/// The hidden credits: a small white panel with the publisher's name, its motto and a way back, which is the
/// only way out.
class EasterEggDialog : public DialogBase {
protected:
    void makeContent() override;
};

}  // namespace qelvar
