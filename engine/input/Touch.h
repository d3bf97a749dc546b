#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

/// One finger from its landing to its lifting; listeners get the same object throughout.
/// Locations are design points in world space.
class Touch : public RefCounted {
public:
    Touch(int id, Vec2 location) : _id(id), _start(location), _previous(location), _location(location) {}

    int id() const { return _id; }
    Vec2 location() const { return _location; }
    Vec2 previousLocation() const { return _previous; }
    Vec2 startLocation() const { return _start; }
    Vec2 delta() const { return _location - _previous; }

    /// Whether this is one of the two fingers that stand for a turn of the mouse wheel (see `Input::wheel`).
    /// Such a finger zooms and scrolls, and must never count as a press.
    bool isFromWheel() const { return _id < 0; }

    /// How far the wheel turned, away from the user. Only the first of its two fingers carries it.
    float wheelNotches() const { return _wheelNotches; }

private:
    friend class Input;

    int _id;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _location;
    float _wheelNotches = 0;
};

}  // namespace engine
