/*
 * Runs a check in turn under the supported languages and holds the drawn size of a named label
 * against the size stored while English was set. That loop asserts that English comes first,
 * because later languages look up what English stored. Two helpers find a button by its label's
 * text and measure the label's distance from the button's ends.
 */
#include "tests/play/TextSizes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/text/Language.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"

namespace tests {

namespace {

/// Below this share of its English size a text reads as a footnote beside its neighbours.
constexpr float kLeastShareOfEnglish = 0.7f;

}  // namespace

void inEveryLanguage(const std::function<void()>& check) {
    const std::vector<qelvar::Language>& languages = qelvar::getSupportedLangs();
    ASSERT_EQ(languages.size(), 25u);
    ASSERT_EQ(languages.front(), qelvar::Language::English);
    for (const qelvar::Language language : languages) {
        qelvar::setLang(language);
        SCOPED_TRACE(qelvar::getLanguageCode());
        check();
    }
    // A fatal assertion inside check returns from check alone, so the loop goes on and still ends
    // here.
    qelvar::setLang(qelvar::Language::English);
}

void SizeAgainstEnglish::check(const std::string& what, const engine::Label& label) {
    const float size = drawnSize(label);
    if (qelvar::getLang() == qelvar::Language::English) {
        _english[what] = size;
        return;
    }
    // Without this, operator[] below would insert 0 for an unknown name, and the comparison would
    // pass.
    ASSERT_TRUE(_english.contains(what)) << what << " was not seen in English";
    EXPECT_GE(size, kLeastShareOfEnglish * _english[what])
        << what << " \"" << label.text() << "\" is drawn at " << size << ", and at " << _english[what]
        << " in English";
}

qelvar::FlatButton* findButtonShowing(engine::Node* root, const std::string& text) {
    auto* button = dynamic_cast<qelvar::FlatButton*>(root);
    if (button && button->label() && button->label()->text() == text) return button;
    for (engine::Node* child : root->children()) {
        if (qelvar::FlatButton* found = findButtonShowing(child, text)) return found;
    }
    return nullptr;
}

float labelClearanceOfEnds(qelvar::FlatButton& button) {
    const engine::Label* label = button.label();
    if (!label) return 0;
    const engine::Rect box = label->boundingBox();
    // A label from 50 to 250 in a button 280 wide gives min(50, 30) = 30.
    return std::min(box.x, button.contentSize().width - box.maxX());
}

}  // namespace tests
