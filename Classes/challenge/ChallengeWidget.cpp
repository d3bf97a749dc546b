/*
 * Draws one card of the challenge list and plays the show that brings a newly won medal to it.
 * Binding resets the parts that a reused card may carry over, and taps on the card or its buttons
 * reach one handler, which explains the lock or calls playCallback. For the show, the medal moves
 * to an overlay on the scene, pops up in the middle, flies back and becomes the card's child
 * again. Medal, light, card and overlay run separate actions that keep step through their
 * durations alone.
 */
#include "Classes/challenge/ChallengeWidget.h"

#include <glm/geometric.hpp>

#include "Classes/model/challenge/ChallengePuzzle.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/TextBubble.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/images/UrlSprite.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;
using Effect = Sounds::EffectType;

namespace {

constexpr uint8_t kPressedOpacity = 102;
constexpr float kBubbleWidth = 250;
constexpr float kComingSoonWidth = 270;
constexpr int kOverlayZOrder = 10000;

// The medal's flight, in seconds.
constexpr float kShowDelay = 1.3f;
// The overlay takes its children along when it goes, so it must outlast the medal's landing at
// 2.62 seconds.
constexpr float kOverlaySeconds = 3.4f;
// The sum of the medal's steps: 1.3 waiting, 0.13 + 0.1 + 0.06 + 0.06 popping up, 0.5 resting and
// 0.2 + 0.27 flying. The card's bounce is timed by it, so a change to one of those steps must be
// made here too.
constexpr float kLandingTime = 2.62f;
constexpr float kRecoil = 80;

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

Node* makeOverlay(Scene* scene) {
    auto* overlay = makeAuto<ColorLayer>(kTransparent, visibleSize());
    scene->addChild(overlay, kOverlayZOrder);
    make<ShallowTouches>(overlay);
    overlay->runAction(act::sequence(act::delay(kOverlaySeconds), act::removeSelf()));
    return overlay;
}

void addTurningLight(Node* overlay) {
    Sprite* light = makeSprite(overlay, "common/img_light.png");
    if (!light) return;
    light->setPosition(visibleSize().center());
    light->setOpacity(0);
    light->setScale(1.8f);
    light->runAction(act::repeatForever(act::rotateBy(15, 360)));
    // The light is full from 1.43 to 2.15 seconds, when the medal sets off, and has faded out by
    // 2.32.
    light->runAction(
        act::sequence(act::delay(kShowDelay), act::fadeIn(0.13f), act::delay(0.72f), act::fadeOut(0.17f)));
}

void playCollectLight(Node* medal) {
    auto* light = make<SpineAnimation>(medal, "spine/challenge/light_collect.json");
    if (!light) return;
    light->setPosition(getCenter(medal));
    light->setAnimation(1, "light_collect", false);
    // Removal waits for the next frame, so that the light is not taken away inside its own
    // callback.
    light->setOnCompleteCallback([light](const std::string&) { removeNextFrame(light); });
}

}  // namespace

bool ChallengeWidget::init() {
    Node* root = makeNodeWithXml(this, "layout/challenge/challenge_widget.xml");
    if (!root) return false;
    setContentSize(root->contentSize());

    Node* container = findChildById(root, "img_container");
    // The container is required because it gives the thumbnail its size. The lock, medal and
    // buttons may be missing from the layout, which is why setShown accepts null.
    if (!container) return false;
    _thumbnail = UrlSprite::create(container->contentSize(), "");
    container->addChild(_thumbnail);
    Align(_thumbnail).centerX().centerY();

    _lock = findChildById(root, "lock");
    _medal = findChildById(root, "medal");
    _playButton = findChildById<FlatButton>(root, "btn_play");
    _retryButton = findChildById<FlatButton>(root, "btn_retry");
    for (FlatButton* button : {_playButton, _retryButton})
        if (button) button->setCallBack([this] { onClick(); });

    setTouchEnabled(true);
    setClickCallback([this] { onClick(); });
    return true;
}

// ---- Binding

void ChallengeWidget::bindData(ChallengePuzzle* challenge) {
    _challenge = challenge;
    _thumbnail->setUrl(challenge->thumbnail);
    _thumbnail->setPlaceHolder("list/list_placeholder.png");

    const bool locked = challenge->isLocked();
    const bool finished = challenge->isFinished();
    // An open challenge shows one button, play before its first start and retry after it; a locked
    // or finished one shows neither.
    const bool open = !locked && !finished;
    const bool started = challenge->getStartCount() != 0;
    setShown(_lock, locked);
    setShown(_medal, finished);
    setShown(_comingSoonLabel, false);
    setShown(_playButton, open && !started);
    setShown(_retryButton, open && started);
    // A reused card may last have been the coming-soon card, which turns touches off.
    setTouchEnabled(true);
}

void ChallengeWidget::bindComingSoon() {
    _challenge = nullptr;
    setTouchEnabled(false);
    _thumbnail->setUrl("list/img_coming.png");
    setShown(_lock, false);
    setShown(_medal, false);

    // The label is made on first need and then kept; bindData merely hides it.
    if (!_comingSoonLabel) {
        Node* content = findChildById(this, "content");
        _comingSoonLabel = makeBoldLabel(content ? content : this, L_STR("COMING SOON"), 28, {255, 255, 255});
        _comingSoonLabel->setAlignment(TextAlign::Center);
        _comingSoonLabel->setDimensions({kComingSoonWidth, 0});
        // The width is set before this, since wrapping decides the height that the shift is taken
        // from.
        Align(_comingSoonLabel).centerX().centerY(-_comingSoonLabel->contentSize().height / 2);
    }
    setShown(_comingSoonLabel, true);
    setShown(_playButton, false);
    setShown(_retryButton, false);
}

// ---- Touches

void ChallengeWidget::showNormalLook() {
    _thumbnail->setOpacity(255);
}

void ChallengeWidget::showPressedLook() {
    _thumbnail->setOpacity(kPressedOpacity);
}

void ChallengeWidget::onClick() {
    if (!_challenge) return;
    Sounds::playEffect(Effect::CLICK);
    if (_challenge->isLocked()) {
        auto* bubble =
            make<TextBubble>(nullptr, formatText(L_STR("CHALLENGE_LOCKED"), _challenge->getClassicName()));
        if (!bubble) return;
        bubble->setMaxWidth(kBubbleWidth);
        bubble->showOnTop(findChildById(_lock, "lock_icon"));
        return;
    }
    // A copy is called, so the running function stays alive even if a new binding replaces
    // playCallback meanwhile. With none set, the tap ends after the click sound.
    if (const auto play = playCallback) play();
}

// ---- The medal

void ChallengeWidget::showMedalAnimation() {
    Scene* scene = ancestor<Scene>();
    if (!scene || !_medal) return;
    Node* overlay = makeOverlay(scene);
    addTurningLight(overlay);

    // Parent and place are noted before the move to the overlay changes them. The parent is held
    // weakly, and the flight is dropped if it is gone when the pop ends.
    Node* home = _medal->parent();
    const Vec2 place = _medal->position();
    resetParent(_medal, overlay);
    _medal->setPosition(visibleSize().center());
    _medal->setScale(0);

    _medal->runAction(act::sequence(
        act::delay(kShowDelay), Sounds::effectAction(Effect::CHALLENGE_MEDAL_SHOW), act::scaleTo(0.13f, 1.7f),
        act::scaleTo(0.1f, 1.0f), act::scaleTo(0.06f, 1.5f), act::scaleTo(0.06f, 1.4f), act::delay(0.5f),
        act::call([this, home = WeakPtr(home), place] {
            if (Node* parent = home.get()) flyMedalHome(parent, place);
        })));
    // The card answers the landing: it dips to 0.95, swells to 1.05 and settles at 1.
    runAction(act::sequence(act::delay(kLandingTime), act::scaleTo(0.07f, 0.95f), act::scaleTo(0.1f, 1.05f),
                            act::scaleTo(0.07f, 1.0f)));
}

// The card may have been on its way in when the show began, so its place is only taken now.
void ChallengeWidget::flyMedalHome(Node* home, Vec2 place) {
    // The place is in the home's coordinates while the medal now lives on the overlay, so it is
    // converted by way of world coordinates before it is compared with the start.
    const Vec2 target = _medal->parent()->toLocal(home->toWorld(place));
    const Vec2 start = _medal->position();
    // Normalizing a zero vector would divide by zero, so a medal already on its target gets no
    // direction. From (360, 640) to (360, 240) the direction is (0, -1): the medal first draws
    // back 80 the other way, to (360, 720). The second move names the target itself, so the recoil
    // does not shift the landing.
    const Vec2 direction = target == start ? Vec2() : glm::normalize(target - start);
    _medal->runAction(act::sequence(act::moveBy(0.2f, direction * -kRecoil),
                                    act::spawn(act::moveTo(0.27f, target), act::scaleTo(0.27f, 1.0f)),
                                    act::call([this, home = WeakPtr(home)] {
                                        Sounds::playEffect(Effect::CHALLENGE_MEDAL_COLLECT);
                                        if (Node* parent = home.get()) resetParent(_medal, parent);
                                        playCollectLight(_medal);
                                    })));
}
