#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Each `blend` is exact at 0 and at 1, and goes on beyond them as far as its type allows.

float blend(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Vec2 blend(Vec2 from, Vec2 to, float progress) {
    return {blend(from.x, to.x, progress), blend(from.y, to.y, progress)};
}

Size blend(Size from, Size to, float progress) {
    return {std::max(0.0f, blend(from.width, to.width, progress)),
            std::max(0.0f, blend(from.height, to.height, progress))};
}

uint8_t blend(uint8_t from, uint8_t to, float progress) {
    const float level = blend(static_cast<float>(from), static_cast<float>(to), progress);
    return static_cast<uint8_t>(std::lround(std::clamp(level, 0.0f, 255.0f)));
}

Color blend(Color from, Color to, float progress) {
    return {blend(from.r, to.r, progress), blend(from.g, to.g, progress), blend(from.b, to.b, progress)};
}

/// Takes one property of an `Owner` to a goal, which may depend on the value that it starts with.
template <class Owner, class Value>
class Tween final : public TimedAction {
public:
    using Getter = Value (Owner::*)() const;
    using Setter = void (Owner::*)(Value);
    using Goal = std::function<Value(Value)>;

    Tween(float seconds, Getter get, Setter set, Goal goal)
        : TimedAction(seconds), _get(get), _set(set), _goal(std::move(goal)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        _owner = dynamic_cast<Owner*>(target);
        if (!_owner) return;
        _from = (_owner->*_get)();
        _to = _goal(_from);
    }

private:
    void update(float progress) override {
        if (_owner) (_owner->*_set)(blend(_from, _to, progress));
    }

    Getter _get;
    Setter _set;
    Goal _goal;
    Owner* _owner = nullptr;
    Value _from{};
    Value _to{};
};

template <class Owner, class Value>
Action* tweenTo(float seconds, Value (Owner::*get)() const, void (Owner::*set)(Value), Value goal) {
    return makeAuto<Tween<Owner, Value>>(seconds, get, set, [goal](Value) { return goal; });
}

/// Leads a node along a path, which shifts with whatever else moves the node.
class Move final : public TimedAction {
public:
    using Path = std::function<Vec2(Vec2 start, float progress)>;

    Move(float seconds, Path path) : TimedAction(seconds), _path(std::move(path)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        _start = _leftAt = target->position();
        _shift = {};
    }

private:
    void update(float progress) override {
        _shift += target()->position() - _leftAt;
        _leftAt = _path(_start, progress) + _shift;
        target()->setPosition(_leftAt);
    }

    Path _path;
    Vec2 _start;
    Vec2 _leftAt;
    Vec2 _shift;
};

class Delay final : public TimedAction {
public:
    using TimedAction::TimedAction;

private:
    void update(float /*progress*/) override {}
};

/// One loop of an animation that has frames.
class FrameLoop final : public TimedAction {
public:
    explicit FrameLoop(Animation animation)
        : TimedAction(static_cast<double>(animation.frames.size()) * animation.delayPerFrame),
          _frames(std::move(animation.frames)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        _shown = nullptr;
    }

private:
    /// Of a frame's time, so that rounding never holds back a frame that is due.
    static constexpr float kSlack = 1e-3f;

    void update(float progress) override {
        const auto count = static_cast<float>(_frames.size());
        SpriteFrame* frame =
            _frames[static_cast<size_t>(std::clamp(progress * count + kSlack, 0.0f, count - 1))];
        if (std::exchange(_shown, frame) == frame) return;
        if (auto* sprite = dynamic_cast<Sprite*>(target())) sprite->setFrame(frame);
    }

    std::vector<RefPtr<SpriteFrame>> _frames;
    const SpriteFrame* _shown = nullptr;
};

}  // namespace

Vec2 Bezier::pointAt(Vec2 start, float progress) const {
    const auto along = [progress](Vec2 from, Vec2 to) { return blend(from, to, progress); };
    const Vec2 middle = along(control1, control2);
    return along(along(along(start, control1), middle), along(middle, along(control2, end)));
}

namespace act {

Action* delay(float seconds) {
    return makeAuto<Delay>(seconds);
}

Action* moveTo(float seconds, Vec2 position) {
    return makeAuto<Move>(seconds, [position](Vec2 start, float t) { return blend(start, position, t); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return makeAuto<Move>(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action* bezierTo(float seconds, const Bezier& curve) {
    return makeAuto<Move>(seconds, [curve](Vec2 start, float t) { return curve.pointAt(start, t); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action* scaleTo(float seconds, Vec2 scale) {
    return tweenTo<Node, Vec2>(seconds, &Node::scale, &Node::setScale, scale);
}

Action* resizeTo(float seconds, Size size) {
    return tweenTo(seconds, &Node::contentSize, &Node::setContentSize, size);
}

Action* rotateTo(float seconds, float degrees) {
    return tweenTo(seconds, &Node::rotation, &Node::setRotation, degrees);
}

Action* rotateBy(float seconds, float degrees) {
    return makeAuto<Tween<Node, float>>(seconds, &Node::rotation, &Node::setRotation,
                                        [degrees](float from) { return from + degrees; });
}

Action* fadeTo(float seconds, uint8_t opacity) {
    return tweenTo(seconds, &Node::opacity, &Node::setOpacity, opacity);
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color color) {
    return tweenTo(seconds, &Node::color, &Node::setColor, color);
}

Action* progressTo(float seconds, float percentage) {
    return tweenTo(seconds, &ProgressTimer::percentage, &ProgressTimer::setPercentage, percentage);
}

Action* animate(Animation animation) {
    std::erase(animation.frames, nullptr);
    if (animation.frames.empty()) return delay(0);
    const int loops = animation.loops;
    Action* loop = makeAuto<FrameLoop>(std::move(animation));
    return loops < 0 ? repeatForever(loop) : repeat(loops, loop);
}

}  // namespace act
}  // namespace engine
