/*
 * Shows the three rounds of a puzzle as cards and lets the player pick one. `makeContent` finds
 * each card's nodes in the layout by id, and `fillCard` then shows the round as won, playable or
 * locked, going by the player's extra level for this puzzle. Picking a round and closing the
 * dialog both end in `notifyThenDismiss`, which passes the result to the callback and leaves. The
 * puzzle given to `init` is kept as a plain pointer and read again by later taps, so it must
 * outlive the dialog.
 */
#include "Classes/home/GameChooser.h"

#include <nlohmann/json.hpp>

#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Rounds.h"
#include "Classes/ui/TextBubble.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/QelvarProgressTimer.h"

using namespace engine;
using namespace qelvar;

namespace {

/// The endings of the layout's ids.
constexpr const char* kRoundNames[] = {"classic", "adventure", "mastermind"};

constexpr Color kLockedButtonColor{220, 220, 220};
constexpr float kLockBubbleWidth = 255;
/// The share at each end of a medal or bar, in percent, that is too narrow to show progress.
constexpr float kProgressMargin = 10;
constexpr int kBannerStripZOrder = 10;

}  // namespace

/// The layout's nodes for one round.
struct GameChooser::Card {
    // The ids are built from the round's ending: round 1 looks for "card_adventure",
    // "btn_adventure" and so on. The name is searched for in the whole content, the other parts
    // only inside the card's body.
    Card(const Node* content, int round_) : round(round_) {
        const std::string suffix = kRoundNames[round];
        body = findChildById<FlatButton>(content, "card_" + suffix);
        name = findChildById(content, "name_" + suffix);
        button = findChildById<FlatButton>(body, "btn_" + suffix);
        label = findChildById<Label>(body, "label_" + suffix);
        barBackground = findChildById(body, "bar_bg_" + suffix);
        bar = findChildById<QelvarProgressTimer>(body, "bar_" + suffix);
        medal = findChildById<QelvarProgressTimer>(body, "medal_" + suffix);
    }

    bool isComplete() const { return name && button && label && barBackground && bar && medal; }

    void showProgress(float percentage) const {
        bar->setPercentage(percentage);
        medal->setPercentage(percentage);
    }

    void showCount(int found, int total) const { label->setText(formatText("%d/%d", found, total)); }

    int round;
    FlatButton* body;
    Node* name;
    FlatButton* button;
    Label* label;
    Node* barBackground;
    QelvarProgressTimer* bar;
    QelvarProgressTimer* medal;
};

bool GameChooser::init(Puzzle* puzzle) {
    // The puzzle is stored before the base class starts, because the content is built from it. A
    // null puzzle makes `init` fail.
    _puzzle = puzzle;
    return puzzle && DialogBase::init();
}

void GameChooser::makeContent() {
    _animationStyle = AnimationStyle::FromBelow;
    _content = makeNodeWithXml(nullptr, "layout/game/game_chooser.xml",
                               {{"title", getLocalizedString(_puzzle->names)}});
    if (!_content) return;

    for (int round = 0; round < std::ssize(kRoundNames); ++round) {
        // A card with a missing node is left as the layout drew it, and the others are still
        // filled. The `Card` lives only for this step, so callbacks must not keep a reference to
        // it.
        if (const Card card(_content, round); card.isComplete()) fillCard(card);
    }
    if (auto* close = findChildById<FlatButton>(_content, "btn_close"))
        close->setCallBack([this] { notifyThenDismiss(kClosed); });
    coverBannerStrip();
    report("puzzle_extra_show", {});
}

void GameChooser::fillCard(const Card& card) {
    // Touch starts off for every card, and `showPlayable` turns it on again.
    card.body->setTouchEnabled(false);
    const int extraLevel = UserData::shared().getPuzzleExtraLevel(_puzzle->id);
    // The classic round can always be played. For the others, an extra level of 1 makes round 1
    // playable and round 2 locked; a level of 2 makes round 1 won and round 2 playable.
    if (card.round == 0) {
        showPlayable(card);
        showClassicWins(card);
    } else if (card.round < extraLevel) {
        showWon(card);
    } else if (card.round == extraLevel) {
        showPlayable(card);
    } else {
        showLocked(card);
    }
}

void GameChooser::showWon(const Card& card) {
    // The tick goes under the button's own parent, so that the button's position can be used for
    // it unchanged.
    if (Sprite* tick = makeSprite(card.button->parent(), "common/icon_done.png"))
        tick->setPosition(card.button->position());
    card.button->setVisible(false);
    card.name->setPosition(card.name->position() + Vec2(0, -25));
    card.showProgress(100);
    card.barBackground->setVisible(false);
}

void GameChooser::showLocked(const Card& card) {
    card.showCount(0, GameProgressData::shared().getDenominator(_puzzle->id, card.round));

    FlatButton* button = card.button;
    button->setText(" ");
    button->setIcon("common/icon_lock.png");
    button->setIconOffset({0, -22});
    button->setBackground("common/btn_common", {60, 60, 3, 3});
    button->setBackgroundImgColor(kLockedButtonColor, kLockedButtonColor);
    // Round 0 never gets here, so the round before is at least 0. A tap on locked round 2 names
    // round 1 as the one to finish.
    button->setCallBack([button, roundBefore = card.round - 1] {
        TextBubble::showAbove(button->icon(),
                              formatText(L_STR("CHALLENGE_LOCKED"), getRoundName(roundBefore)),
                              kLockBubbleWidth);
    });
}

void GameChooser::showPlayable(const Card& card) {
    const GameProgressData& progress = GameProgressData::shared();
    const int found = progress.getNumerator(_puzzle->id, card.round);
    // With nothing found yet, the button's text and the progress stay as the layout has them.
    if (found > 0) {
        card.button->setText(L_STR("Continue"));
        card.showProgress(progress.getFixedPercentage(_puzzle->id, card.round, kProgressMargin));
    }
    card.showCount(found, progress.getDenominator(_puzzle->id, card.round));

    // The round is copied, since the card is gone by the time of a tap. Body and button share the
    // callback, so a tap on either picks the round.
    const auto choose = [this, round = card.round] { notifyThenDismiss(round); };
    card.body->setTouchEnabled(true);
    card.body->setCallBack(choose);
    card.button->setCallBack(choose);
}

void GameChooser::showClassicWins(const Card& card) {
    const int wins = UserData::shared().getPuzzleClassicFinishCount(_puzzle->id);
    // This has to follow `showPlayable`, which sets medal and bar alike. After one win the medal
    // stays full, while the bar goes on showing the current run.
    if (wins >= 1) card.medal->setPercentage(100);

    Node* mark = makeRoundMark(wins);
    if (!mark) return;
    card.body->addChild(mark);
    Align(mark).leftTop(mark->contentSize().width / 2, 8);
}

Node* GameChooser::makeRoundMark(int classicFinishCount) {
    NineSlice* mark = makeScale9Sprite(nullptr, "chooser/img_round_bg.png", {25, 25, 2, 2});
    Sprite* icon = makeSprite(mark, "chooser/icon_fire.png");
    if (!mark || !icon) return nullptr;

    // The mark names the run being played, not the wins: no wins give "Round 1", three give "Round
    // 4".
    Label* label = makeBoldLabel(mark, formatText(L_STR("Round %d"), classicFinishCount + 1), 28);
    label->setAnchor({0, 0.5f});
    // The width follows the text: a label 100 wide makes a mark of 172, and as the label starts at
    // 45, 27 remain to its right. The size is set before the centre is read below.
    mark->setContentSize({label->contentSize().width + 72, 52});

    const float y = getCenter(mark).y + 5;
    icon->setPosition({26, y});
    label->setPosition({45, y});
    return mark;
}

// Lays a plain strip over the bottom inset, across the full width and above children of a lower
// z-order. Its height follows the inset, so with no inset it has no height.
void GameChooser::coverBannerStrip() {
    auto* strip = add<ColorLayer>(Color{229, 229, 229});
    strip->setContentSize({visibleSize().width, getBottomInset()});
    strip->setZOrder(kBannerStripZOrder);
}

void GameChooser::notifyThenDismiss(int round) {
    // A second tap while the dialog is leaving would otherwise report and call back twice.
    if (isDismissed()) return;
    if (round != kClosed) {
        const UserData& player = UserData::shared();
        // The counts are of finished runs, so 1 is added for the run about to begin: after two
        // finishes the round is reported as 3. Closing without a choice sends no click event.
        report("puzzle_extra_click",
               {{"extra", round},
                {"round", player.getPuzzleFinishCount(_puzzle->id) + 1},
                {"classic_round", player.getPuzzleClassicFinishCount(_puzzle->id) + 1}});
    }
    notifyCallback(round);
    dismiss();
}

void GameChooser::report(const std::string& event, Json params) const {
    // The stage is counted from 1, so the puzzle at index 0 is reported as 1. `params` is taken by
    // value, and these fields are added to the copy.
    params["stage"] = _puzzle->index + 1;
    params["pid"] = _puzzle->id;
    Stats::onEvent(event, params);
}
