#pragma once

#include "framework/dialogs/DialogBase.h"

/// The publisher's copyright line, the ways to the terms and the privacy policy, and for players under the
/// consent rules the advertisement consent prompt. The back key closes it.
class AboutDialog : public qelvar::DialogBase {
protected:
    void makeContent() override;
};
