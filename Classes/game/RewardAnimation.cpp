/*
 * Turns a reward into pieces that fly to a counter, and ties the payment to their landing. The
 * static calls meet in reward(), which shows the node and then hands it the callback. init()
 * stages it all from one set of times: it gets the target from the counter, launches the pieces
 * and schedules land(). The amount waits in _unpaid until land() or onExit() passes it to
 * credit(), which empties the field, so whichever comes first pays and the other finds nothing.
 */
#include "Classes/game/RewardAnimation.h"

#include <algorithm>

#include "Classes/game/GameScene.h"
#include "Classes/ui/CoinHud.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/HintButton.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "engine/core/Random.h"
#include "framework/actions/Motions.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;
using Effect = Sounds::EffectType;

namespace {

/// How the pieces of one kind of reward fly. Times are seconds.
struct Swarm {
    const char* image;
    /// When the counter begins to bounce.
    float arrival;
    /// From the start of one piece to that of the next.
    float step;
    int maxScatter;
    float labelDelay;
    /// From the counter, towards the middle of the screen.
    Vec2 labelOffset;
};

// The arrival must match the length of coinFlight(): 0.1 s to pop up plus 0.67 s of waiting and
// 0.1 s of fading make 0.87.
constexpr Swarm kCoins{"coin/anim_1.png", 0.87f, 0.03f, 120, 0.33f, {0, -75}};
// Here the arrival is the sum of the steps in hintFlight() before its collect sound: 0.13 + 0.1 +
// 0.06 + 0.06 + 0.17 + 0.2 + 0.27 = 0.99. Change the two together.
constexpr Swarm kHints{"hint/anim_1.png", 0.99f, 0.17f, 70, 0.92f, {0, 75}};

constexpr int kMinScatter = 25;
constexpr int kPieceZOrder = 10;
constexpr float kOffScreenMargin = 50;
constexpr float kSlideSeconds = 0.3f;
/// Long enough after the landing for a temporary counter and the last light to be gone.
constexpr float kLingerSeconds = 2;

const Swarm& swarmOf(RewardType type) {
    return type == RewardType::Coin ? kCoins : kHints;
}

// Hints fly one for one up to 5. Coins grow by a piece for every 5, held between 15 and 25: 100
// coins give 1 + 99 / 5 = 20 pieces, up to 75 give 15, and 121 or more give 25.
int pieceCount(RewardType type, int amount) {
    if (type == RewardType::Hint) return std::min(amount, 5);
    return std::clamp(1 + (amount - 1) / 5, 15, 25);
}

/// Successive pieces take the four quadrants in turn.
Vec2 scatter(int piece, int limit) {
    Random& random = Chance::shared().random();
    const int dx = random.integer(kMinScatter, limit);
    const int dy = random.integer(kMinScatter, limit);
    // Bit 1 of the index picks right or left and bit 0 down or up, so piece 1 starts lower left, 2
    // upper right, 3 lower right and 4 upper left.
    return Vec2(piece & 2 ? dx : -dx, piece & 1 ? -dy : dy);
}

// Lasts 0.6 seconds longer than `hold`, and ends where it began because the second move undoes the
// first.
Action* slideInAndOut(Vec2 wayIn, float hold) {
    return act::sequence(act::moveBy(kSlideSeconds, wayIn), act::delay(hold),
                         act::moveBy(kSlideSeconds, -wayIn));
}

// Each piece pops up, swings back along the unit vector `away`, and darts to the target.

Action* coinFlight(Vec2 away, Vec2 target) {
    Animation spin = createAnimation("coin/anim_%d.png", 1, 20, 0.033f);
    // Enough rounds to keep the coin turning for the whole flight, which the other branches of the
    // spawn time.
    spin.loops = 99;
    return act::sequence(act::scaleTo(0.1f, 1.33f),
                         act::spawn(act::animate(std::move(spin)),
                                    act::sequence(act::delay(0.17f), act::moveBy(0.23f, away * 30.0f),
                                                  act::eased(Ease::InSine, act::moveTo(0.33f, target))),
                                    act::sequence(act::delay(0.57f), act::scaleTo(0.17f, 0.29f)),
                                    act::sequence(act::delay(0.67f), act::fadeOut(0.1f))));
}

Action* hintFlight(Node* hint, Vec2 away, Vec2 target) {
    return act::sequence(
        Sounds::effectAction(Effect::TOOL_POP), act::scaleTo(0.13f, 1.7f), act::scaleTo(0.1f, 1),
        act::call([hint] { showCollectBurst(*hint->parent(), hint->position()); }), act::scaleTo(0.06f, 1.1f),
        act::scaleTo(0.06f, 1), act::delay(0.17f), act::moveBy(0.2f, away * 80.0f),
        act::moveTo(0.27f, target), Sounds::effectAction(Effect::TOOL_COLLECT), act::fadeOut(0.03f));
}

}  // namespace

RewardAnimation* RewardAnimation::rewardCoin(int amount, Callback callback) {
    return reward(RewardType::Coin, amount, std::move(callback));
}

RewardAnimation* RewardAnimation::rewardHint(int amount, Callback callback) {
    return reward(RewardType::Hint, amount, std::move(callback));
}

void RewardAnimation::rewardCoinAndHint(int coins, int hints, Callback callback) {
    // The hints start from the coins' callback. With no coins to pay, that callback has already
    // run by the time this returns, and `first` is null.
    RewardAnimation* first = rewardCoin(coins, [=] { rewardHint(hints, callback); });
    // Remembered here as well, so that onExit() can pay the hints if the coins never land. With 50
    // coins and 2 hints, leaving in mid-flight still credits both.
    if (first) first->_hintsToFollow = hints;
}

RewardAnimation* RewardAnimation::reward(RewardType type, int amount, Callback callback) {
    auto* animation = show<RewardAnimation>(type, amount);
    if (animation) {
        animation->setCompletedCallback(std::move(callback));
    } else if (callback) {
        callback();
    }
    return animation;
}

bool RewardAnimation::init(RewardType type, int amount) {
    // Refusing before _unpaid is set leaves nothing to credit. reward() then gets null and calls
    // back at once.
    if (amount < 1) return false;
    _type = type;
    _unpaid = amount;

    const int pieces = pieceCount(type, amount);
    // The wallet is credited at this moment. For 100 coins it is 0.87 + 0.03 * 20 = 1.47 seconds,
    // and a temporary counter holds until 1.97 seconds plus its slide in.
    const float landing = swarmOf(type).arrival + swarmOf(type).step * static_cast<float>(pieces);
    const float hold = landing + 0.5f;
    Vec2 target = type == RewardType::Coin ? prepareCoinHud(pieces, hold) : prepareHintButton(pieces, hold);
    // A zero point is taken as no target, and the pieces leave over the middle of the top edge
    // instead.
    if (target == Vec2(0)) target = {visibleSize().width / 2, visibleSize().height + kOffScreenMargin};

    // A single coin flies alone, although pieceCount() gives 15 for it. The counter's reaction and
    // the landing time still go by the 15.
    launchPieces(amount == 1 ? 1 : pieces, target);
    showAmount(amount, target);
    _inputLock = make<ShallowTouches>(this);
    runAction(act::sequence(act::delay(landing), act::call([this] { land(); }), act::delay(kLingerSeconds),
                            act::removeSelf()));
    playSounds();
    return true;
}

// ---- The counters

Vec2 RewardAnimation::prepareCoinHud(int pieces, float hold) {
    CoinHud* counter = CoinHud::getCurrent();
    Vec2 target = counter ? counter->getWorldPosition() : Vec2(230, getSafeAreaRect().maxY() - 60);
    if (!counter) {
        counter = make<CoinHud>(this);
        counter->setScale(1.4f);
        // Starts above the screen, straight over its resting place, so the way in is purely
        // vertical.
        counter->setPosition({target.x, visibleSize().height + kOffScreenMargin});
        counter->runAction(
            act::sequence(slideInAndOut(target - counter->position(), hold), act::removeSelf()));
    }
    counter->showCoinCollect(pieces, kCoins.arrival);
    return target;
}

Vec2 RewardAnimation::prepareHintButton(int pieces, float hold) {
    constexpr float kSideMargin = 75;
    GameScene* game = GameScene::getCurrent();
    HintButton* button = game ? game->getHintButton() : nullptr;
    const Vec2 target = button ? button->toWorld(getCenter(button))
                               : Vec2(visibleSize().width - kSideMargin, getBottomInset() + 200);
    if (!button) {
        button = make<HintButton>(this);
        if (!button) return target;
        button->setPosition({visibleSize().width + kSideMargin, target.y});
        // Unlike the temporary coin counter, this button does not remove itself. It slides out
        // again and goes with this node, its parent.
        button->runAction(slideInAndOut(target - button->position(), hold));
    }
    button->showHintCollect(pieces, kHints.arrival);
    return target;
}

// ---- The show

void RewardAnimation::launchPieces(int pieces, Vec2 target) {
    const Swarm& swarm = swarmOf(_type);
    const Vec2 start = visibleSize().center() + Vec2(0, 50);
    // The first piece starts at the exact centre without delay. The loop begins at 1, so scattered
    // pieces are at least one step behind it.
    createAnimation(_type, start, target, 0);
    for (int i = 1; i < pieces; ++i) {
        createAnimation(_type, start + scatter(i, swarm.maxScatter), target,
                        swarm.step * static_cast<float>(i));
    }
}

void RewardAnimation::createAnimation(RewardType type, Vec2 from, Vec2 to, float delay) {
    Sprite* piece = makeSprite(nullptr, swarmOf(type).image);
    if (!piece) return;
    addChild(piece, kPieceZOrder);
    // Invisible until its delay is over, since the flight begins by scaling it up.
    piece->setScale(0);
    piece->setPosition(from);

    // Normalizing a zero vector would give NaN positions, so a piece that starts on its target
    // gets no backswing.
    const Vec2 away = from == to ? Vec2(0) : glm::normalize(from - to);
    Action* flight = type == RewardType::Coin ? coinFlight(away, to) : hintFlight(piece, away, to);
    piece->runAction(act::sequence(act::delay(delay), flight, act::removeSelf()));
}

void RewardAnimation::showAmount(int amount, Vec2 target) {
    const Swarm& swarm = swarmOf(_type);
    Label* label = makeTTF(this, formatText("+%d", amount), kNumberFont, 40);
    label->setOutline({102, 102, 102}, 3);
    label->setPosition(target + swarm.labelOffset);
    label->setOpacity(0);
    label->runAction(act::sequence(act::delay(swarm.labelDelay),
                                   act::spawn(act::fadeIn(0.3f), act::moveBy(0.3f, {0, 15})),
                                   act::delay(0.5f), act::fadeOut(0.2f), act::removeSelf()));
}

void RewardAnimation::playSounds() {
    // Hints need no more here, because each piece carries its own pop and collect sounds in
    // hintFlight().
    if (_type == RewardType::Hint) return Sounds::playEffect(Effect::TOOL_POP_MELODY);
    Sounds::playEffect(Effect::COIN_SHOW);
    runAction(act::sequence(act::delay(0.56f), Sounds::effectAction(Effect::COIN_COLLECT)));
}

// ---- The payment

void RewardAnimation::land() {
    // Cleared before the callback, which starts the hint animation. From then on that one owes the
    // hints, and onExit() here would pay them a second time.
    _hintsToFollow = 0;
    credit();
    // Runs after credit(), so the callback finds the reward already in the wallet. Moving it to a
    // local keeps the function alive while it runs, even if onExit() clears the field meanwhile.
    if (const Callback callback = std::exchange(_completedCallback, {})) callback();
    _inputLock->removeFromParent();
}

void RewardAnimation::onExit() {
    Node::onExit();
    // Dropped without being run. After a normal landing all three fields are already empty, and
    // the rest of this method does nothing.
    _completedCallback = {};
    credit();
    if (const int hints = std::exchange(_hintsToFollow, 0); hints > 0) UserData::shared().addHint(hints);
}

void RewardAnimation::credit() {
    // Reading and zeroing in one step is what keeps a second call from paying again.
    const int amount = std::exchange(_unpaid, 0);
    if (amount == 0) return;
    if (_type == RewardType::Coin) {
        UserData::shared().addCoin(amount);
    } else {
        UserData::shared().addHint(amount);
    }
}
