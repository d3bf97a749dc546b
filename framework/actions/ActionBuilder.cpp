/*
 * Turns an element tree into engine actions by recursion. makeAction asks makePlainAction for the
 * bare action, which for a group comes back through makeActionGroup to makeAction for each child,
 * so nested children carry their own ease and repetition. Ease and repetition are then wrapped
 * around the result, in that order. Null is the signal for an element that gives no action, and it
 * travels up through these calls instead of an error. Nothing is kept between calls.
 */
#include "framework/actions/ActionBuilder.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "framework/actions/Motions.h"
#include "framework/actions/SpineAction.h"
#include "framework/nodes/Nodes.h"
#include "framework/xml/Attributes.h"

namespace qelvar {

using namespace engine;

namespace {

// The value of the "repeat" attribute that asks for an endless action.
constexpr int kRepeatForever = -1;
constexpr float kDefaultEaseRate = 0.3f;

// The match is exact and case-sensitive, so "EaseIn" finds nothing. No result means that the
// action keeps its own pace, not that something failed.
std::optional<Ease> easeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kEases[] = {
        // clang-format off
        {"easeIn", Ease::In},               {"easeOut", Ease::Out},               {"easeInOut", Ease::InOut},
        {"easeInSine", Ease::InSine},       {"easeOutSine", Ease::OutSine},       {"easeInOutSine", Ease::InOutSine},
        {"easeInQuad", Ease::InQuad},       {"easeOutQuad", Ease::OutQuad},       {"easeInOutQuad", Ease::InOutQuad},
        {"easeInCubic", Ease::InCubic},     {"easeOutCubic", Ease::OutCubic},     {"easeInOutCubic", Ease::InOutCubic},
        {"easeInQuart", Ease::InQuart},     {"easeOutQuart", Ease::OutQuart},     {"easeInOutQuart", Ease::InOutQuart},
        {"easeInQuint", Ease::InQuint},     {"easeOutQuint", Ease::OutQuint},     {"easeInOutQuint", Ease::InOutQuint},
        {"easeInExpo", Ease::InExpo},       {"easeOutExpo", Ease::OutExpo},       {"easeInOutExpo", Ease::InOutExpo},
        {"easeInCirc", Ease::InCirc},       {"easeOutCirc", Ease::OutCirc},       {"easeInOutCirc", Ease::InOutCirc},
        {"easeInBack", Ease::InBack},       {"easeOutBack", Ease::OutBack},       {"easeInOutBack", Ease::InOutBack},
        {"easeInElastic", Ease::InElastic}, {"easeOutElastic", Ease::OutElastic}, {"easeInOutElastic", Ease::InOutElastic},
        {"easeInBounce", Ease::InBounce},   {"easeOutBounce", Ease::OutBounce},   {"easeInOutBounce", Ease::InOutBounce},
        // clang-format on
    };
    for (const auto& [easeName, ease] : kEases) {
        if (easeName == name) return ease;
    }
    return std::nullopt;
}

// "value" scales both axes alike and wins over "x" and "y". With only one of those two given, the
// other axis goes to 1, not to the node's present scale: x of 2 alone scales to (2, 1). With none
// of the three there is no target, so the result is null.
Action* makeScale(const Json& element, float seconds) {
    if (hasAttribute(element, "value")) return act::scaleTo(seconds, getFloat(element, "value"));
    if (!hasAttribute(element, "x") && !hasAttribute(element, "y")) return nullptr;
    return act::scaleTo(seconds, {getFloat(element, "x", 1), getFloat(element, "y", 1)});
}

// Despite its name, "offsetX" holds a whole vector. On a tall screen it replaces both parts of
// "offset", and where it is absent "offset" serves every screen.
Vec2 moveOffset(const Json& element) {
    const bool forTallScreen = isTallScreen() && hasAttribute(element, "offsetX");
    return getVec2(element, forTallScreen ? "offsetX" : "offset");
}

Bezier bezierCurve(const Json& element) {
    return {getVec2(element, "c1"), getVec2(element, "c2"), getVec2(element, "end")};
}

// A name that the map lacks gives null here, while the action is being built, and not when it
// would have run.
Action* makeCall(const Json& element, const ActionCallbacks& callbacks) {
    const auto entry = callbacks.find(getString(element, "func"));
    return entry == callbacks.end() ? nullptr : act::call(entry->second);
}

Action* makeAnimate(const Json& element) {
    Animation animation = createAnimation(getString(element, "src"), getInt(element, "start"),
                                          getInt(element, "end"), getFloat(element, "delay"));
    // A value of 0 keeps the loop count that the animation was created with, so only another
    // number overrides it.
    if (const int loops = getInt(element, "loops"); loops != 0) animation.loops = loops;
    return act::animate(std::move(animation));
}

Action* makeSpineAction(const Json& element) {
    return SpineAction::create(getInt(element, "track"), getString(element, "name"),
                               getBool(element, "loop"));
}

/// Without ease or repetition.
Action* makePlainAction(const Json& element, const ActionCallbacks& callbacks) {
    // The type picks one branch by exact name. The groups come first since their content is in the
    // children, then the types that need no duration, and last the timed ones. A new type needs a
    // line here, placed after the duration is read if it takes time.
    const std::string type = elementType(element);
    if (type == "Sequence") return makeActionGroup<ActionGroup::Sequence>(element, callbacks);
    if (type == "Spawn") return makeActionGroup<ActionGroup::Spawn>(element, callbacks);

    if (type == "CallFunc") return makeCall(element, callbacks);
    if (type == "Place") return act::place(getVec2(element, "pos"));
    if (type == "Show") return act::show();
    if (type == "Hide") return act::hide();
    if (type == "RemoveSelf") return act::removeSelf();
    if (type == "SpineAction") return makeSpineAction(element);

    // For the timed types below. A group reads no duration of its own: its length follows from its
    // children.
    const float seconds = getFloat(element, "duration");
    if (type == "Delay") return act::delay(seconds);
    if (type == "MoveTo") return act::moveTo(seconds, getVec2(element, "pos"));
    if (type == "MoveBy") return act::moveBy(seconds, moveOffset(element));
    if (type == "BezierTo") return act::bezierTo(seconds, bezierCurve(element));
    if (type == "Scale") return makeScale(element, seconds);
    if (type == "ResizeTo") return act::resizeTo(seconds, getSize(element, "size"));
    if (type == "RotateBy") return act::rotateBy(seconds, getFloat(element, "angle"));
    if (type == "FadeIn") return act::fadeIn(seconds);
    if (type == "FadeOut") return act::fadeOut(seconds);
    // The opacity must be within 0 to 255, as the cast keeps only the low eight bits: 256 would
    // become 0.
    if (type == "FadeTo") return act::fadeTo(seconds, static_cast<uint8_t>(getInt(element, "opacity")));
    if (type == "TintTo") return act::tintTo(seconds, getColor(element, "color"));
    if (type == "Animate") return makeAnimate(element);
    return nullptr;
}

// Only -1 repeats for ever. The values 0 and 1, and other negative ones, give the action back
// unwrapped, to run once; 3 runs it three times.
Action* repeated(Action* action, int times) {
    if (times == kRepeatForever) return act::repeatForever(action);
    return times > 1 ? act::repeat(times, action) : action;
}

}  // namespace

Action* makeAction(const Json& element, const ActionCallbacks& callbacks) {
    Action* action = makePlainAction(element, callbacks);
    // An instant action has no duration to ease, and it is returned here before "repeat" is read,
    // so that attribute has no effect on it.
    if (!action || action->isInstant()) return action;
    // The ease goes inside the repetition, so each pass is eased by itself. With a duration of 0.5
    // and a repeat of 3, the curve runs three times in 1.5 seconds, not once over the whole.
    return repeated(makeActionEase(element, action), getInt(element, "repeat"));
}

Action* makeActionEase(const Json& element, Action* action) {
    const std::optional<Ease> ease = easeNamed(getString(element, "ease"));
    // "rate" is read only once an ease has been found, so by itself it changes nothing.
    return ease ? act::eased({*ease, getFloat(element, "rate", kDefaultEaseRate)}, action) : action;
}

template <ActionGroup kind>
Action* makeActionGroup(const Json& element, const ActionCallbacks& callbacks) {
    std::vector<Action*> actions;
    // A child that gives no action is added as null, so the grouping calls below have to cope with
    // null entries. The order of the children is kept, which is what a sequence plays by.
    for (const Json& child : childElements(element)) actions.push_back(makeAction(child, callbacks));
    return kind == ActionGroup::Sequence ? act::sequence(actions) : act::spawn(actions);
}

// The template's body is in this source file, so other files can link only to the kinds
// instantiated here. A new ActionGroup value needs its own line, and a branch in the return above.
template Action* makeActionGroup<ActionGroup::Sequence>(const Json&, const ActionCallbacks&);
template Action* makeActionGroup<ActionGroup::Spawn>(const Json&, const ActionCallbacks&);

}  // namespace qelvar
