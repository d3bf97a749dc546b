#pragma once

#include "framework/dialogs/DialogBase.h"
#include "framework/text/Language.h"

class LanguageItem;

/// The list of the languages that the game speaks. Choosing another one switches to it at once and builds
/// the running screen again from its state, so that every text is made anew; the dialog then reports
/// `Changed`. The close button reports `Kept`. The back key does not close it.
class LanguageDialog : public qelvar::DialogBase {
public:
    enum Result : int { Kept = 0, Changed = 1 };

protected:
    void makeContent() override;

private:
    void choose(LanguageItem* row, qelvar::Language language);
    void rebuildRunningScene();

    /// Null until a row is selected.
    LanguageItem* _selected = nullptr;
};
