/*
 * Builds a panel whose height follows its texts, then runs it on a timer. init() stores the round
 * and title before the base class starts, since makeContent() picks colours and pictures by them.
 * Opening, the permission to tap it away and the closing are steps of one action sequence, so
 * their order is fixed there.
 */
#include "Classes/game/dialogs/ExtraEnterDialog.h"

#include "Classes/ui/Rounds.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Color kAdventureColor{23, 154, 255};
constexpr Color kMastermindColor{170, 23, 255};
constexpr float kPanelWidth = 555;
/// How much higher the panel is than its two texts.
constexpr float kPanelExtraHeight = 170;
constexpr float kTitleWidth = 450;
constexpr float kStarGap = 12;
constexpr float kPopSeconds = 0.2f;

Label* makeDescription(Node* panel, const std::string& title) {
    const std::string text = formatText(L_STR("EXTRA_ENTER_DESC"), roundNameInSentence(title));
    Label* description = makeLabel(panel, text, 32, {102, 102, 102});
    description->setAlignment(TextAlign::Center);
    // Wraps at 505 and leaves the height open. makeContent() measures the result.
    description->setDimensions({505, 0});
    return description;
}

}  // namespace

bool ExtraEnterDialog::init(int round, const std::string& title, float delay) {
    _round = round;
    _title = title;
    return DialogBase::init(delay);
}

void ExtraEnterDialog::makeContent() {
    _content = makeScale9Sprite(nullptr, "dialog/img_bg.png", {52, 52, 2, 2});
    if (!_content) return;

    Label* title = makeBoldLabel(_content, _title, 44, _round == 1 ? kAdventureColor : kMastermindColor);
    shrinkToWidth(title, kTitleWidth);
    Label* description = makeDescription(_content, _title);

    // Both texts must have their final size by now, so the title is shrunk and the description
    // wrapped first. Texts 50 and 120 high give 50 + 120 + 170 = 340.
    const float height = scaledSize(*title).y + scaledSize(*description).y + kPanelExtraHeight;
    _content->setContentSize({kPanelWidth, height});
    Align(_content).centerX().centerY(120);
    Align(title).centerX().topMargin(85);
    Align(description).centerX().topMargin(165);
    addStarsBeside(*title);
    // Medal pictures are numbered one ahead of the rounds: round 1 shows img_medal_2.
    Align(makeSprite(_content, formatText("medal/img_medal_%d.png", _round + 1))).centerBottom(height + 25);
}

void ExtraEnterDialog::addStarsBeside(const Node& title) {
    for (const float side : {-1.0f, 1.0f}) {
        Sprite* star = makeSprite(_content, formatText("game/lv_star_%d.png", _round));
        if (!star) return;
        star->setScale(title.scale());
        // Measured from centre to centre. A title 200 wide and a star 40 wide give (200 + 40) / 2
        // + 12 = 132 to either side.
        const float distance = (scaledSize(title).x + scaledSize(*star).x) / 2 + kStarGap;
        star->setPosition(title.position() + Vec2(side * distance, 2));
    }
}

void ExtraEnterDialog::showEnterAnimation(float delay) {
    _content->setScale(0);
    _content->runAction(act::sequence(act::delay(delay), act::scaleTo(kPopSeconds, 1)));

    // The background fades in while the panel pops. Touches outside count one second after that,
    // and two seconds later the dialog closes itself, about 3.2 seconds after the delay.
    setOpacity(0);
    runAction(act::sequence(act::delay(delay), Sounds::effectAction(Sounds::EffectType::MEDAL_BOARD_POP),
                            act::fadeTo(kPopSeconds, _bgOpacity), act::delay(1),
                            act::call([this] { _dismissOnTouchOutside = true; }), act::delay(2),
                            act::call([this] { dismiss(); })));
}
