/*
 * Turns the host's finger, wheel and key calls into callbacks on registered listeners. A landing,
 * a key or a custom event goes through a sorted copy of the matching listeners, and each one is
 * checked again just before its call, since an earlier callback may have removed it. A touch is
 * offered around once, when it lands; the listeners that claim it are stored with the finger, and
 * its moves and its end go to them alone.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Negative, because the host numbers real fingers from 0 and `Touch::isFromWheel` goes by the
// sign.
constexpr int kFirstWheelFinger = -1;
constexpr int kSecondWheelFinger = -2;
/// Close to the pointer, so that both fingers land on what it points at.
constexpr float kWheelFingerReach = 8;
constexpr float kZoomPerNotch = 1.18f;

Rect toFramePixels(const Rect& area) {
    const View& view = *Director::shared().view();
    return Rect::from(view.toFrame({area.x, area.maxY()}), area.size() * view.scale());
}

}  // namespace

Input::~Input() {
    // Callbacks own nodes whose destructors come back here, so they go while this object is whole.
    clear();
}

// Each container is moved out before it is emptied, so a destructor that calls `removeListener`
// meets an empty member and not a half-cleared one.
void Input::clear() {
    std::exchange(_fingers, {}).clear();
    std::exchange(_listeners, {}).clear();
}

// ---- Listeners

void Input::addListener(Listener* listener, Node* node) {
    add(listener, node, 0);
}

void Input::addFixedListener(Listener* listener, int priority) {
    add(listener, nullptr, priority);
}

// The list shares ownership of the listener, but the node is a bare pointer, so
// `removeListenersOf` must run before the node is destroyed.
void Input::add(Listener* listener, Node* node, int priority) {
    assert(!listener->_registered && "the listener is registered already");
    listener->_node = node;
    listener->_priority = priority;
    listener->_registered = true;
    _listeners.emplace_back(listener);
}

void Input::removeListener(Listener* listener) {
    // The flag falls first: a second call returns early, and rounds whose copies still hold the
    // listener skip it.
    if (!listener || !std::exchange(listener->_registered, false)) return;
    listener->keepForFrame();
    std::erase_if(_listeners, [listener](const RefPtr<Listener>& other) { return other.get() == listener; });
}

void Input::removeListenersOf(const Node* node) {
    // Counts down, because a removal shifts only entries above `i`, which have been seen.
    for (size_t i = _listeners.size(); i-- > 0;) {
        if (_listeners[i]->_node == node) removeListener(_listeners[i]);
    }
}

bool Input::isListening(const Listener& listener) {
    return listener._registered && (!listener._node || listener._node->isRunning());
}

// Node listeners have priority 0, so a fixed -1 comes before them and a fixed 1 after. A fixed 0
// also comes after, by the last line; two fixed ones of the same priority compare as equal, and
// the stable sort keeps their order of registration.
bool Input::hearsFirst(const Listener& a, const Listener& b) {
    if (a._priority != b._priority) return a._priority < b._priority;
    if (a._node && b._node) return a._node->isDrawnAfter(*b._node);
    return a._node != nullptr;
}

template <class T>
std::vector<RefPtr<T>> Input::listenersInOrder() const {
    std::vector<RefPtr<T>> result;
    for (Listener* listener : _listeners) {
        auto* match = dynamic_cast<T*>(listener);
        if (match && isListening(*match)) result.emplace_back(match);
    }
    std::ranges::stable_sort(result, [](const auto& a, const auto& b) { return hearsFirst(*a, *b); });
    return result;
}

// ---- Touches

void Input::touchDown(int finger, Vec2 point) {
    beginTouch(makeRef<Touch>(finger, point));
}

void Input::beginTouch(RefPtr<Touch> touch) {
    // A finger that lands again without having lifted has its earlier touch cancelled, or those
    // claimers would never hear an end.
    endTouch(touch->id(), false);
    Finger finger{touch, {}};
    Event event;
    for (const auto& listener : listenersInOrder<TouchListener>()) {
        if (!_enabled || event.isStopped()) break;
        if (!isListening(*listener) || !listener->onBegan || !listener->onBegan(*touch, event)) continue;
        finger.claimers.push_back(listener);
        if (listener->swallows) break;
    }
    _fingers[touch->id()] = std::move(finger);
}

void Input::touchMove(int finger, Vec2 point) {
    const auto entry = _fingers.find(finger);
    if (entry == _fingers.end()) return;
    Touch& touch = *entry->second.touch;
    touch._previous = std::exchange(touch._location, point);
    tellClaimersOfMove(entry->second);
}

void Input::touchUp(int finger) {
    endTouch(finger, true);
}

void Input::cancelTouches() {
    while (!_fingers.empty()) endTouch(_fingers.begin()->first, false);
}

void Input::endTouch(int finger, bool lifted) {
    // Taken out of the map before the callbacks run, so one that ends the same finger again finds
    // nothing and no claimer hears two ends.
    const auto entry = _fingers.extract(finger);
    if (!entry) return;
    Event event;
    for (TouchListener* listener : entry.mapped().claimers) {
        // Every claimer hears an end of some kind, or it would wait for this finger for good.
        const bool ends = lifted && _enabled && !event.isStopped();
        const auto& callback = ends ? listener->onEnded : listener->onCancelled;
        if (isListening(*listener) && callback) callback(*entry.mapped().touch, event);
    }
}

void Input::tellClaimersOfMove(Finger finger) {
    Event event;
    for (TouchListener* listener : finger.claimers) {
        if (!_enabled || event.isStopped()) break;
        if (isListening(*listener) && listener->onMoved) listener->onMoved(*finger.touch, event);
    }
}

void Input::wheel(Vec2 point, float notches) {
    if (!_fingers.empty()) return;
    const Vec2 before{kWheelFingerReach, 0};
    const Vec2 after = before * std::pow(kZoomPerNotch, notches);

    auto first = makeRef<Touch>(kFirstWheelFinger, point - before);
    // Set before the landing, so that `onBegan` can already read it.
    first->_wheelNotches = notches;
    beginTouch(first);
    beginTouch(makeRef<Touch>(kSecondWheelFinger, point + before));
    touchMove(kFirstWheelFinger, point - after);
    touchMove(kSecondWheelFinger, point + after);
    cancelTouches();
}

// ---- Keys, text and custom events

void Input::keyDown(Key key) {
    dispatchKey(key, &KeyListener::onPressed);
}

void Input::keyUp(Key key) {
    dispatchKey(key, &KeyListener::onReleased);
}

void Input::dispatchKey(Key key, KeyCallback callback) {
    Event event;
    for (KeyListener* listener : listenersInOrder<KeyListener>()) {
        if (!_enabled || event.isStopped()) break;
        if (isListening(*listener) && listener->*callback) (listener->*callback)(key, event);
    }
}

void Input::setTextFocus(TextInput* field) {
    if (field == _textFocus) return;
    // The new focus is in place before `onFocusLost` runs. The host is then told from `_textFocus`
    // and not from `field`, since that callback may move the focus again.
    if (TextInput* previous = std::exchange(_textFocus, field)) previous->onFocusLost();
    Engine::shared().host().setTextInputArea(
        _textFocus ? std::optional(toFramePixels(_textFocus->textInputArea())) : std::nullopt);
}

void Input::dispatchCustomEvent(std::string_view name, void* userData) {
    Event event(userData);
    for (CustomListener* listener : listenersInOrder<CustomListener>()) {
        if (event.isStopped()) break;
        if (isListening(*listener) && listener->eventName == name && listener->onEvent)
            listener->onEvent(event);
    }
}

}  // namespace engine
