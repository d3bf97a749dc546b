/*
 * Carries the clock and the progress of the finds at the bottom of a challenge, and flies each
 * find into a round container there. A find gets a slot number when it leaves the picture, travels
 * as a child of the scene, and becomes a child of the container when it lands. The map from item
 * to slot links the two ends of the flight. Ring and label are refreshed on landing, while the
 * clock is moved by update and revived on request.
 */
#include "Classes/challenge/ChallengeGameFooter.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "Classes/game/footer/FooterTimer.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/util/Dates.h"
#include "framework/widgets/QelvarProgressTimer.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Color kText{51, 51, 51, 255};
constexpr char kBlast[] = "particle/light_blast.plist";

// Random landings of the finds after the slots.
constexpr int kScatterX = 35;
// With the horizontal range, this keeps random landings within 35 of the container's origin
// sideways, 35 below it and 20 above.
constexpr int kScatterBottom = -35;
constexpr int kScatterTop = 20;

QelvarProgressTimer* makeTimerOn(Node* parent, const std::string& image) {
    Sprite* sprite = makeSprite(nullptr, image);
    if (!sprite) return nullptr;
    return make<QelvarProgressTimer>(parent, sprite);
}

}  // namespace

bool ChallengeGameFooter::init(GameData* gameData) {
    if (!GameFooter::init(gameData)) return false;
    // The parts share one parent, and the container comes last because it has to lie over the ring
    // at the same position.
    makeTimer();
    makeFoundProgress();
    makeTreasureContainer();
    return true;
}

// ---- Building

void ChallengeGameFooter::makeTimer() {
    _timer = make<FooterTimer>(this, _gameData);
}

void ChallengeGameFooter::makeFoundProgress() {
    Sprite* background = makeSprite(this, "challenge/progress_bg.png");
    const Vec2 position{visibleSize().width - 124, 140};
    if (background) background->setPosition(position);

    _foundRing = makeTimerOn(this, "challenge/progress.png");
    if (_foundRing) {
        _foundRing->setPosition(position);
        _foundRing->setPercentage(0);
    }

    _foundLabel = makeTTF(this, "", kNumberFont, 36, kText);
    _foundLabel->setPosition({position.x, 24});
    showFoundCount();
}

void ChallengeGameFooter::makeTreasureContainer() {
    Sprite* mask = makeSprite(nullptr, "common/round_mask.png");
    _treasureContainer = add<ClippingNode>(mask);
    // Content shows only where the mask's alpha is above one half, which gives the round edge.
    _treasureContainer->setAlphaThreshold(0.5f);
    _treasureContainer->setPosition({visibleSize().width - 124, 140});

    ChallengeCollection* collection = _gameData->challengeData->getCollection();
    if (!collection) return;
    collection->loadTexture("progress_bg.png", [container = WeakPtr(_treasureContainer)](Texture* texture) {
        // The texture can arrive after the footer has gone, or not at all; in both cases nothing
        // is added.
        if (Node* node = container.get(); node && texture) node->addChild(makeAuto<Sprite>(texture));
    });
}

// ---- Finds

Vec2 ChallengeGameFooter::getDestPosition(TreasureWidget* item) {
    const int found = _gameData->getTotalFoundCount();
    // The count must already include this find: the third one gets slot 2. The number is kept
    // until landing, because the count may have moved on by then.
    _slotOf[item] = found - 1;
    // World coordinates, since the item flies as a child of the scene and not of the container.
    const Vec2 base = _treasureContainer->toWorld({0, 0});
    // Finds beyond the prepared slots land at random around the container's origin.
    if (found >= 1 && found <= std::ssize(kSlots)) return base + kSlots[found - 1];
    Random& random = Chance::shared().random();
    return base + Vec2(random.integer(-kScatterX, kScatterX), random.integer(kScatterBottom, kScatterTop));
}

void ChallengeGameFooter::onTreasureFound(TreasureWidget* item) {
    const TreasureData* kind = item->getTreasureData();
    if (ChallengeCollection* collection = _gameData->challengeData->getCollection())
        collection->playClickSound(kind->imageId);

    const Vec2 dest = getDestPosition(item);
    item->onFound();
    // In the scene the item can cross the whole screen without being clipped. Its position is read
    // after the move, so that start and dest are in the same space.
    resetParent(item, ancestor<Scene>());
    const Vec2 start = item->position();
    // A vector of length zero cannot be normalized; an item already at its target gets no
    // direction, and so no step back.
    const Vec2 direction = dest == start ? Vec2() : glm::normalize(dest - start);
    const bool last = _gameData->isAllFound(kind);
    const Aim landing = [dest] { return dest; };

    // The item waits, steps back 50 away from its target, then flies there. The waits and moves
    // add up to 0.23 + 0.29 + 0.2 + 0.27 = 0.99 seconds.
    item->runAction(act::sequence(act::delay(0.23f), showParticle(kBlast, start), act::delay(0.29f),
                                  act::moveBy(0.2f, direction * -50.0f),
                                  showTailParticle(last, start, landing), act::moveTo(0.27f, dest),
                                  act::call([this, item] {
                                      onTreasureReachDest(item);
                                      Sounds::playEffect(Sounds::EffectType::RIGHT_FOOTER);
                                  }),
                                  showParticle(kBlast, dest)));
}

void ChallengeGameFooter::onTreasureReachDest(TreasureWidget* item) {
    // Shows the current total and not this item's number: with two finds in flight, the first
    // landing already counts both.
    showFoundCount();
    const auto slot = _slotOf.find(item);
    const int number = slot == _slotOf.end() ? 0 : slot->second;
    // Erased on landing, so the map holds no pointer to an item whose flight is over.
    if (slot != _slotOf.end()) _slotOf.erase(slot);

    resetParent(item, _treasureContainer);
    // Earlier finds lie over later ones.
    item->setZOrder(_gameData->getCurrentRequireCount() - number);
    item->onReachDest();
}

void ChallengeGameFooter::showFoundCount() {
    const int found = _gameData->getTotalFoundCount();
    const int required = _gameData->getCurrentRequireCount();
    if (_foundLabel) _foundLabel->setText(formatText("%d/%d", found, required));
    // Three of twelve finds give 25. A requirement of zero leaves the ring alone, as there is
    // nothing to divide by.
    if (_foundRing && required > 0) _foundRing->setPercentage(found * 100.0f / required);
}

// ---- The clock

void ChallengeGameFooter::update(float seconds) {
    if (_timer) _timer->tick(seconds);
}

void ChallengeGameFooter::onGameRevive() {
    if (_timer) _timer->revive();
}

float ChallengeGameFooter::getTimeLeft() const {
    // Without a timer there is no time left, so callers get 0.
    return _timer ? _timer->getTimeLeft() : 0;
}
