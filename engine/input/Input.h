#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Listeners.h"
#include "engine/input/TextInput.h"

namespace engine {

/// Carries touches, keys and custom events to their listeners: negative fixed priorities first, then the
/// listeners of running nodes from the topmost down (hidden or not), then the other fixed priorities.
/// Listeners may come and go during a dispatch: a new one waits for the next event, and a removed one
/// hears no more.
class Input : public Service<Input> {
public:
    ~Input();

    /// The listener hears while `node` is running, and goes when the node does.
    void addListener(Listener* listener, Node* node);
    void addFixedListener(Listener* listener, int priority);
    void removeListener(Listener* listener);
    void removeListenersOf(const Node* node);
    /// Drops every listener and finger without a word, for the engine's end.
    void clear();

    /// One switch for touches and keys, not a counter. A finger that lifts while it is off is cancelled.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// Custom events are heard whether or not input is enabled.
    void dispatchCustomEvent(std::string_view name, void* userData = nullptr);

    /// Whoever has the focus must give it up (null) before it is destroyed.
    TextInput* textFocus() const { return _textFocus; }
    void setTextFocus(TextInput* field);

    // ---- From the host. Points are design points, and fingers are numbered from 0.

    void touchDown(int finger, Vec2 point);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger);
    void cancelTouches();
    bool isFingerDown(int finger) const { return _fingers.contains(finger); }

    /// A whole pinch about `point`: two fingers land, spread (or close, for a negative turn) and are
    /// cancelled. Nothing happens while a real finger is down.
    void wheel(Vec2 point, float notches);

    void keyDown(Key key);
    void keyUp(Key key);

private:
    struct Finger {
        RefPtr<Touch> touch;
        std::vector<RefPtr<TouchListener>> claimers;
    };
    using KeyCallback = std::function<void(Key, Event&)> KeyListener::*;

    static bool isListening(const Listener& listener);
    static bool hearsFirst(const Listener& a, const Listener& b);

    template <class T>
    std::vector<RefPtr<T>> listenersInOrder() const;
    void add(Listener* listener, Node* node, int priority);
    void beginTouch(RefPtr<Touch> touch);
    /// Takes a copy, because a listener may end the touch.
    void tellClaimersOfMove(Finger finger);
    void endTouch(int finger, bool lifted);
    void dispatchKey(Key key, KeyCallback callback);

    std::vector<RefPtr<Listener>> _listeners;
    std::map<int, Finger> _fingers;
    TextInput* _textFocus = nullptr;
    bool _enabled = true;
};

}  // namespace engine
