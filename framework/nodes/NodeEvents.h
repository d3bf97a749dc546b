#pragma once

// Binds a node's own public callbacks to a new listener. The listener hears whenever the node is running and
// goes with the node, so registering once is enough.

#include "engine/input/Input.h"

namespace qelvar {

inline bool isBackKey(engine::Key key) {
    return key == engine::Key::Back || key == engine::Key::Backspace;
}

/// `onTouchBegan`, `onTouchMoved`, `onTouchEnded` and `onTouchCancelled`. The listener does not swallow.
template <class T>
engine::TouchListener* registerTouchEvents(T* node) {
    auto* listener = engine::makeAuto<engine::TouchListener>();
    listener->onBegan = std::bind_front(&T::onTouchBegan, node);
    listener->onMoved = std::bind_front(&T::onTouchMoved, node);
    listener->onEnded = std::bind_front(&T::onTouchEnded, node);
    listener->onCancelled = std::bind_front(&T::onTouchCancelled, node);
    engine::Input::shared().addListener(listener, node);
    return listener;
}

/// `onKeyPressed` and `onKeyReleased`.
template <class T>
engine::KeyListener* registerKeyboardEvents(T* node) {
    auto* listener = engine::makeAuto<engine::KeyListener>();
    listener->onPressed = std::bind_front(&T::onKeyPressed, node);
    listener->onReleased = std::bind_front(&T::onKeyReleased, node);
    engine::Input::shared().addListener(listener, node);
    return listener;
}

}  // namespace qelvar
