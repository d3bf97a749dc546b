/*
 * Chooses what follows a won picture and sets the single button to lead there. `makeContent` asks
 * the running game for an unfinished picture, then for an extra round, and falls back to the way
 * home; each branch fills the same layout in its own manner. The first two start the loader with a
 * puzzle and a round, while the last replaces the scene with the screen below. The content, not
 * the whole dialog, is what fades in and out.
 */
#include "Classes/game/dialogs/NextWorldDialog.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/game/GameLoader.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/DialogParts.h"
#include "Classes/home/ScreenBelow.h"
#include "Classes/model/player/UserData.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Rounds.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/images/UrlSprite.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/TransitionPopOut.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kCrown[] = "done/img_crown.png";
constexpr float kTitleSize = 44;
constexpr float kTitleRise = 5;

float textWidth() {
    return visibleSize().width - 100;
}

/// A text with any letter beyond ASCII stays as it is, rather than come out as "MAîTRE".
std::string inCapitals(std::string text) {
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte > 127; })) return text;
    for (char& letter : text) {
        // Only the letters a to z are shifted, so digits, spaces and signs pass through unchanged.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

// `bottom` is the height of the image's lower edge above the ribbon's. Half the scaled height is
// added because the alignment works on centres: an image 80 high after scaling, with a bottom of
// 102, has its centre at 142.
void standOnRibbon(Node* ribbon, const std::string& image, float scale, float bottom, int zOrder) {
    Sprite* sprite = makeSprite(nullptr, image);
    if (!sprite) return;
    ribbon->addChild(sprite, zOrder);
    sprite->setScale(scale);
    Align(sprite).centerBottom(bottom + scaledSize(*sprite).y / 2);
}

void raise(Node* node, float distance) {
    if (node) node->setPosition(node->position() + Vec2(0, distance));
}

}  // namespace

void NextWorldDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/game/next_world_dialog.xml");
    _ribbon = findChildById(_content, "ribbon");
    _button = findChildById<FlatButton>(_content, "btn_next");
    const GameScene* game = GameScene::getCurrent();
    // Each branch below uses the ribbon and the button without a further check, so the choice is
    // made only when both exist and a game is running.
    if (!game || !_ribbon || !_button) return;

    if (Puzzle* next = game->getNextUnfinishedPuzzle()) {
        offerPicture(next);
    } else if (Puzzle* extra = game->getFirstExtraPuzzle()) {
        offerRound(extra);
    } else {
        offerHome();
    }
}

void NextWorldDialog::offerPicture(Puzzle* puzzle) {
    // A missing frame costs only the picture; the title and the button are still set up.
    if (NineSlice* frame = makeScale9Sprite(_content, "done/img_frame.png", {100, 100, 10, 10})) {
        frame->setContentSize({412, 490});
        Align(frame).centerX().centerY(22);
        putInFrame(frame, UrlSprite::create(kFramedPictureSize, puzzle->thumbnail));
    }
    standOnRibbon(_ribbon, kCrown, 0.9f, 102, -1);
    addRibbonTitle(_ribbon, L_STR("NEW WORLD"), kTitleSize, kTitleRise);
    startOnClick(puzzle, 0);
}

void NextWorldDialog::offerRound(Puzzle* puzzle) {
    // The same number names the round, picks the medal and goes to the loader. The medal files
    // count from 1, so round 1 shows `img_medal_2.png`.
    const int round = UserData::shared().getPuzzleExtraLevel(puzzle->id);
    const std::string roundName = getRoundName(round);

    // Light and ribbon move 350 further apart, which makes room for the medal and for the
    // description below the middle.
    raise(findChildById(_content, "light"), 180);
    raise(_ribbon, -170);
    addRibbonTitle(_ribbon, inCapitals(roundName), kTitleSize, kTitleRise);
    standOnRibbon(_ribbon, formatText("medal/img_medal_%d.png", round + 1), 1, 92, 0);

    const std::string text = formatText(L_STR("NEXT_WORLD_CHALLENGE_DESC"), getLocalizedString(puzzle->names),
                                        roundNameInSentence(roundName));
    Align(addDescription(text, 38, 0)).centerX().centerY(-60);
    startOnClick(puzzle, round);
}

void NextWorldDialog::offerHome() {
    Label* title = makeBoldLabel(_content, L_STR("CONGRATULATIONS"), 56, {255, 212, 42});
    title->setOutline(kBlack, 3);
    shrinkToWidth(title, textWidth());
    Align(title).centerX().centerY(390);

    // Drawn afresh each time this content is built and scaled to hundredths, so a draw of 2 puts
    // 0.02 into the text.
    const double percent = Chance::shared().random().integer(1, 3) * 0.01;
    Align(addDescription(formatText(L_STR("NEXT_WORLD_CONGRATS_DESC"), percent), 32, -10))
        .centerX()
        .centerY(290);

    // This branch has a title and a crown of its own. The ribbon is hidden rather than removed, so
    // `_ribbon` stays valid.
    _ribbon->setVisible(false);
    if (Sprite* crown = makeSprite(_content, kCrown)) {
        crown->setScale(1.33f);
        Align(crown).centerX().centerY(52);
    }

    _button->setText(L_STR("Home"));
    // The screen below is popped inside the callback, so nothing is taken from there until the
    // player taps.
    _button->setCallBack(
        [] { Director::shared().replaceScene(TransitionPopOut::create(kSlideSeconds, popScreenBelow())); });
}

// The loader turns input off at once, so a second tap starts nothing.
void NextWorldDialog::startOnClick(Puzzle* puzzle, int round) {
    // The callback holds a counted reference, so the puzzle lives as long as the button may still
    // need it.
    _button->setCallBack([puzzle = RefPtr(puzzle), round] { show<GameLoader>(puzzle.get(), round); });
}

Node* NextWorldDialog::addDescription(const std::string& text, float size, float lineSpacing) {
    Label* label = makeBoldLabel(_content, text, size);
    label->setAlignment(TextAlign::Center);
    label->setOutline(kBlack, 3);
    // Lines wrap at the screen's width less 100, and the height of 0 lets the label grow with
    // them.
    label->setDimensions({textWidth(), 0});
    label->setLineSpacing(lineSpacing);
    return label;
}

void NextWorldDialog::showEnterAnimation(float delay) {
    const auto celebrate = [this] {
        makeTopFireworks(_content, kFireworksZOrder);
        makeEndFireworks(_content, kFireworksZOrder);
        Sounds::playEffect(Sounds::EffectType::FIRECRACKER);
    };
    setOpacity(0);
    // The opacity must cascade, or the children would stand at full strength while the content
    // fades in.
    enableCascadeOpacityRecursively(_content);
    _content->setOpacity(0);
    // Or the button could be tapped before it is seen.
    _content->setVisible(false);
    // The fireworks come last because the content is their parent and would fade them along with
    // it.
    _content->runAction(act::sequence(act::delay(delay), act::show(),
                                      Sounds::effectAction(Sounds::EffectType::NEW_WORLD), act::fadeIn(0.33f),
                                      act::call(celebrate)));
}

void NextWorldDialog::showExitAnimation() {
    constexpr float kSeconds = 0.17f;
    _content->stopAllActions();
    _content->runAction(act::fadeOut(kSeconds));
    // The dialog waits exactly as long as its content fades. A shorter wait would cut the fade
    // off.
    runAction(act::sequence(act::delay(kSeconds), act::removeSelf()));
}
