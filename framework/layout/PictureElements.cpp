/*
 * Builds the nodes that draw something: pictures, particles, skeletons, plain colours, gradients,
 * lines and progress displays. Each builder turns its own attributes into a node and returns it
 * without a parent; `NodeMaker` then adds it and applies scale, tint and position. A null result,
 * as from a missing picture, is passed on and means that the element gives no node.
 */
#include "framework/layout/PictureElements.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GradientLayer.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/widgets/BgSprite.h"
#include "framework/widgets/CircularProgress.h"
#include "framework/widgets/QelvarProgressTimer.h"
#include "framework/widgets/RepeatSprite.h"

namespace qelvar {

using namespace engine;

namespace {

// Used when a line has no "width".
constexpr float kDefaultLineWidth = 2;

// The two horizontal flags are joined by "or", so a sprite with both is flipped once in a
// right-to-left language and not turned back. Null is let through, so that callers need not test
// the picture first.
Sprite* withFlips(Sprite* sprite, const Json& element) {
    if (!sprite) return nullptr;
    sprite->setFlippedX(getBool(element, "flipX") || isMirrored(element, "flipRTL"));
    sprite->setFlippedY(getBool(element, "flipY"));
    return sprite;
}

// Takes the "name" of each child in order, whatever the child's type.
void playAtRandom(SpineAnimation& spine, const Json& random) {
    std::vector<std::string> names;
    for (const Json& choice : childElements(random)) names.push_back(getString(choice, "name"));
    spine.randomAnimation(getInt(random, "index"), names, getInt(random, "minInterval"),
                          getInt(random, "maxInterval"));
}

}  // namespace

Node* createSprite(const Json& element) {
    return withFlips(makeSprite(nullptr, getString(element, "src")), element);
}

Node* createBgSprite(const Json& element) {
    return withFlips(BgSprite::create(getString(element, "src")), element);
}

// The size is needed at creation, so it is read here although `makeNode` sets it again.
Node* createRepeatSprite(const Json& element) {
    return create<RepeatSprite>(getString(element, "src"), getNodeSize(element));
}

// Unlike the plain sprite, this one does not read the flip attributes.
Node* createScale9(const Json& element) {
    return makeScale9Sprite(nullptr, getString(element, "src"), getRect(element, "rect"));
}

Node* createParticle(const Json& element) {
    return ParticleSystem::fromFile(getString(element, "src"));
}

// "src" has no extension: "hero" loads "hero.json" and "hero.atlas". An "atlas" is given in full,
// extension included, so several skeletons can share one.
SpineAnimation* createSpine(const Json& element) {
    const std::string src = getString(element, "src");
    const std::string atlas = hasAttribute(element, "atlas") ? getString(element, "atlas") : src + ".atlas";
    auto* spine = create<SpineAnimation>(src + ".json", atlas);

    // `makeNode` goes through the same children again later. The framework has no builder for
    // these two types, so they add no nodes unless the app's maker knows them.
    for (const Json& child : childElements(element)) {
        const std::string type = elementType(child);
        if (type == "Animation") {
            // Repeats unless "repeat" is set to false.
            spine->setAnimation(getInt(child, "index"), getString(child, "name"),
                                getBool(child, "repeat", true));
        } else if (type == "Random") {
            playAtRandom(*spine, child);
        }
    }
    // Without the attribute no skin is chosen here, and the skeleton keeps the one it starts with.
    if (hasAttribute(element, "skin")) spine->setSkin(getString(element, "skin"));
    return spine;
}

// No size is passed, so the layer has its own default until `makeNode` applies a "size".
Node* createColor(const Json& element) {
    return makeAuto<ColorLayer>(getColor(element, "color"));
}

// Differs from `createColor` in that the size goes in at creation, with a negative side standing
// for the screen's.
Node* createRect(const Json& element) {
    return makeAuto<ColorLayer>(getColor(element, "color"), getNodeSize(element));
}

Node* createGradient(const Json& element) {
    return makeAuto<GradientLayer>(getColor(element, "start"), getColor(element, "end"),
                                   getVec2(element, "vec"));
}

// Gives no direction, so the layer's default holds; `createGradient` takes it from "vec".
Node* createGradientColor(const Json& element) {
    return makeAuto<GradientLayer>(getColor(element, "stColor"), getColor(element, "endColor"));
}

Node* createLine(const Json& element) {
    auto* line = makeAuto<DrawNode>(getFloat(element, "width", kDefaultLineWidth));
    // White, because "color" also tints the node.
    const Color ink = kWhite.withAlpha(getColor(element, "color").a);
    // For a red of half opacity the line is drawn in white of half opacity, and the tint then
    // makes it red.
    line->drawLine(getVec2(element, "from"), getVec2(element, "to"), ink);
    return line;
}

Node* createProgressTimer(const Json& element) {
    auto* timer = create<QelvarProgressTimer>(makeSprite(nullptr, getString(element, "img")));
    // The setters below need a timer, so without one the element is given up.
    if (!timer) return nullptr;

    // A bar unless "radial" is set: it starts at the left edge, halfway up, and changes in width
    // only.
    if (!getBool(element, "radial")) {
        timer->setType(ProgressTimer::Type::Bar);
        timer->setMidpoint({0, 0.5f});
        timer->setBarChangeRate({1, 0});
    }
    // These come after the bar's defaults so that they can replace them: a midpoint of (1, 0.5)
    // makes the bar start at the right. They apply to a radial timer as well.
    if (hasAttribute(element, "midpoint")) timer->setMidpoint(getVec2(element, "midpoint"));
    if (hasAttribute(element, "changeRate")) timer->setBarChangeRate(getVec2(element, "changeRate"));
    timer->setPercentage(getFloat(element, "percent"));
    return timer;
}

Node* createCircularProgress(const Json& element) {
    auto* ring = create<CircularProgress>();
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new option has to be put in at the matching place.
    ring->setOptions({
        .innerRadius = getFloat(element, "innerRadius"),
        .outterRadius = getFloat(element, "outterRadius"),
        .trackColor = getColor(element, "trackColor"),
        .progressColor = getColor(element, "progressColor"),
        .trackImg = getString(element, "trackImg"),
    });
    ring->setProgress(getFloat(element, "progress"));
    return ring;
}

}  // namespace qelvar
