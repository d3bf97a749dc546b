/*
 * Carries a found item from the picture to the footer as a single chain of actions, and lights its
 * way with pooled particles. The item is moved into the scene, swells, recoils and darts to a
 * target that is asked for anew on each update. A derived footer takes part through
 * getDestPosition before the flight and onTreasureReachDest at its end.
 */
#include "Classes/game/footer/GameFooter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/pools/QelvarCache.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "framework/nodes/Nodes.h"

using namespace engine;

namespace {

constexpr char kBlast[] = "particle/light_blast.plist";
constexpr char kTail[] = "particle/light_tailing.plist";
constexpr char kLastTail[] = "particle/light_tailing_last.plist";
constexpr int kParticleZOrder = 110;

constexpr float kRecoil = 50;
constexpr float kDartSeconds = 0.27f;

/// A move that ends on its target even when that moves meanwhile.
class Dart final : public TimedAction {
public:
    explicit Dart(std::function<Vec2()> aim) : TimedAction(kDartSeconds), _aim(std::move(aim)) {}

    void start(Node* node) override {
        TimedAction::start(node);
        _from = node->position();
    }

private:
    // The aim is read on every update. From 0 towards 100 the halfway point is 50, and if the
    // target has moved to 140 by the end, the dart ends on 140.
    void update(float progress) override { target()->setPosition(glm::mix(_from, _aim(), progress)); }

    std::function<Vec2()> _aim;
    Vec2 _from{0, 0};
};

/// Null when the file cannot be used.
ParticleSystem* addParticle(const Node& footer, const std::string& file, Vec2 position) {
    Scene* scene = footer.ancestor<Scene>();
    ParticleSystem* effect = scene ? QelvarCache::getParticle(file) : nullptr;
    if (!effect) return nullptr;
    // An effect from the pool may still carry actions from its last use, such as a dart to an old
    // target.
    effect->stopAllActions();
    effect->setPosition(position);
    scene->addChild(effect, kParticleZOrder);
    return effect;
}

Vec2 recoilFrom(Vec2 dest, Vec2 start) {
    // The recoil is 50 units away from the destination, whatever the distance. Equal points give
    // no recoil, as a zero vector cannot be normalized.
    return start == dest ? Vec2(0, 0) : glm::normalize(start - dest) * kRecoil;
}

}  // namespace

bool GameFooter::init(GameData* gameData) {
    _gameData = gameData;
    return true;
}

// The steps hold a bare `this`: they run on nodes of the footer's own scene, and so cannot outlast it.

void GameFooter::flyTreasure(TreasureWidget* item, const Aim& landing) {
    const Vec2 dest = getDestPosition(item);
    item->onFound();
    qelvar::resetParent(item, ancestor<Scene>());

    // Read after the change of parent, because the effects are placed in the scene's coordinates.
    const Vec2 start = item->position();
    // The game data already counts this item, so this is true for the one that completes its kind.
    const bool last = _gameData->isAllFound(item->getTreasureData());
    Action* swell =
        act::sequence(act::scaleTo(0.13f, 1.8f), act::scaleTo(0.1f, 1.4f), showParticle(kBlast, start),
                      act::scaleTo(0.06f, 1.6f), act::scaleTo(0.06f, 1.5f), act::delay(0.17f));
    Action* fly = act::sequence(act::moveBy(0.2f, recoilFrom(dest, start)),
                                showTailParticle(last, start, landing), makeAuto<Dart>(landing));
    Action* arrive = act::call([this, item] {
        onTreasureReachDest(item);
        Sounds::playEffect(Sounds::EffectType::RIGHT_FOOTER);
    });
    // The position is read when the burst runs, since the landing place is not known beforehand.
    Action* burst = act::call([this, item] { addParticle(*this, kBlast, item->position()); });
    item->runAction(act::sequence(swell, fly, arrive, act::fadeOut(0.03f), burst, act::removeSelf()));
}

Action* GameFooter::showParticle(const std::string& file, Vec2 position) {
    return act::call([this, file, position] { addParticle(*this, file, position); });
}

Action* GameFooter::showTailParticle(bool last, Vec2 from, const Aim& to) {
    return act::call([this, last, from, to] {
        ParticleSystem* tail = addParticle(*this, last ? kLastTail : kTail, from);
        // The trail darts with the same length and aim as the item, so both arrive together.
        if (tail) tail->runAction(act::sequence(makeAuto<Dart>(to), act::call([tail] { tail->stop(); })));
    });
}
