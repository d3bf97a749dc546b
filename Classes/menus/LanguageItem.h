#pragma once

#include "framework/text/Language.h"
#include "framework/widgets/FlatButton.h"

/// One row of the language list: the language's own name, and a check box that shows whether it is chosen.
class LanguageItem : public qelvar::FlatButton {
public:
    bool init(qelvar::Language language);
    void selectBox(bool selected);
};
