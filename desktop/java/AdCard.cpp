/*
 * Draws a countdown card and passes its end on to the `Advertisement` it holds. The constructor
 * builds the page and then opens the advertisement; after that the host calls `advance`, `click`
 * and `draw` until `isOpen` is false. Running out of time, the button and `closeEarly` all end in
 * `close`.
 */
#include "desktop/java/AdCard.h"

#include <cmath>
#include <utility>

#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/layout/Align.h"
#include "framework/text/Labels.h"

namespace desktop {

using namespace engine;
using qelvar::Align;

namespace {

constexpr float kSeconds = 3;

constexpr Color kPageColor{0x39, 0x43, 0x5c};
constexpr Color kButtonColor{0x4d, 0x59, 0x75};
constexpr Color kNoteColor{0xcd, 0xd6, 0xe4};
constexpr Color kCountdownColor{0xff, 0xd1, 0x1a};

constexpr Size kButtonSize{200, 84};
constexpr float kButtonMargin = 30;

/// `height` is above the parent's middle.
Label* addText(Node* parent, std::string_view text, float size, Color color, float height) {
    Label* label = qelvar::makeBoldLabel(parent, text, size, color);
    label->setAlignment(TextAlign::Center);
    Align(label).centerX().centerY(height);
    return label;
}

Node* addCloseButton(Node* page) {
    Node* button = page->add<ColorLayer>(kButtonColor, kButtonSize);
    // Keeps the margin from the far edges: on a page 1000 wide, x is 1000 - 200 - 30 = 770.
    button->setPosition(page->contentSize().toVec2() - kButtonSize.toVec2() - kButtonMargin);
    addText(button, "Close", 36, kWhite, 0);
    return button;
}

}  // namespace

AdCard::AdCard(Advertisement advertisement)
    : _advertisement(advertisement),
      _page(makeRef<ColorLayer>(kPageColor)),
      _countdown(addText(_page, "", 160, kCountdownColor, -40)),
      _closeButton(addCloseButton(_page)),
      _secondsLeft(kSeconds) {
    addText(_page, "Advertisement", 72, kWhite, 220);
    addText(_page, "On a phone, a real one plays here.", 34, kNoteColor, 140);
    if (_advertisement.isRewarded()) addText(_page, "Wait for the end to get your reward.", 34, kWhite, -200);
    _advertisement.open();
}

void AdCard::advance(float seconds) {
    _secondsLeft -= seconds;
    if (_secondsLeft <= 0) close(true);
}

void AdCard::click(Vec2 point) {
    if (_closeButton->worldBox().contains(point)) closeEarly();
}

void AdCard::draw() {
    // Rounding up shows 3 for 2.1 seconds and 1 for 0.4, so an open card does not show 0.
    _countdown->setText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
    Director::shared().drawInPlaceOfScene(*_page);
}

void AdCard::close(bool watchedToTheEnd) {
    // Only the first call gets through, so the game hears of one end even if a click and the
    // timeout both come.
    if (std::exchange(_open, false)) _advertisement.close(watchedToTheEnd);
}

}  // namespace desktop
