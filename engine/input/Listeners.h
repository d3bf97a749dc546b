#pragma once

#include <functional>
#include <string>

#include "engine/core/RefCounted.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

enum class Key { Back = 6, Backspace = 7 };

/// One round of a touch, key or custom event through the listeners.
class Event {
public:
    explicit Event(void* userData = nullptr) : _userData(userData) {}

    /// No later listener hears this event. In place of a touch's end, they hear that it is cancelled.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

    /// What a custom event carries; valid only during its dispatch.
    void* userData() const { return _userData; }

private:
    void* _userData;
    bool _stopped = false;
};

/// Something registered with `Input`. Any of a listener's callbacks may be left empty.
class Listener : public RefCounted {
private:
    friend class Input;

    Node* _node = nullptr;
    int _priority = 0;
    bool _registered = false;
};

class TouchListener : public Listener {
public:
    /// True claims the touch: only a listener that has claimed it hears the rest.
    std::function<bool(Touch&, Event&)> onBegan;
    std::function<void(Touch&, Event&)> onMoved;
    std::function<void(Touch&, Event&)> onEnded;
    std::function<void(Touch&, Event&)> onCancelled;

    /// Whether a touch that it claims is kept from the listeners below.
    bool swallows = false;
};

class KeyListener : public Listener {
public:
    std::function<void(Key, Event&)> onPressed;
    std::function<void(Key, Event&)> onReleased;
};

class CustomListener : public Listener {
public:
    CustomListener(std::string name, std::function<void(Event&)> callback)
        : eventName(std::move(name)), onEvent(std::move(callback)) {}

    const std::string eventName;
    std::function<void(Event&)> onEvent;
};

}  // namespace engine
