#pragma once

// What the focused tests of long texts measure: how large a label is drawn, beside how large it is drawn in
// English, and how far it keeps from the ends of its button. `TextFit.h` checks whole screens.

#include <functional>
#include <map>
#include <string>

#include "engine/text/Label.h"

namespace qelvar {
class FlatButton;
}  // namespace qelvar

namespace tests {

/// The radius of a button's rounded ends, which its text keeps out of.
inline constexpr float kButtonEndRadius = 42;

/// Sets each language that the game offers in turn, English first, and runs `check` in it under a trace of
/// the language's code. English is set again at the end.
void inEveryLanguage(const std::function<void()>& check);

/// Remembers how large each label is drawn in English, and fails when another language draws it at less
/// than 0.7 of that. English must be checked first.
class SizeAgainstEnglish {
public:
    /// `what` names the label across the languages.
    void check(const std::string& what, const engine::Label& label);

private:
    std::map<std::string, float> _english;
};

/// The first button at or below `root`, parents before children, whose label shows this text; null when
/// there is none.
qelvar::FlatButton* findButtonShowing(engine::Node* root, const std::string& text);

/// Of the label of a button: how far its ends keep from the button's ends, in the button's own points; the
/// nearer of the two. Negative when it sticks out.
float labelClearanceOfEnds(qelvar::FlatButton& button);

}  // namespace tests
