#pragma once

#include "engine/scene/Node.h"

namespace qelvar {

/// What the icon and the label of a button have in common: a child that may be absent, that the layout
/// places, and that a press shifts.
class ButtonPart {
public:
    ButtonPart(const ButtonPart&) = delete;
    ButtonPart& operator=(const ButtonPart&) = delete;

    /// In front of the button's background.
    static constexpr int kZOrder = 1;

    bool exists() const { return _node != nullptr; }

    /// The room that it takes in the button; none while it is absent.
    virtual engine::Size size() const = 0;

    /// Added to every place that the layout gives it.
    void setOffset(engine::Vec2 offset) { _offset = offset; }
    /// `mirrored` turns the offset's x round.
    virtual void place(engine::Vec2 center, bool mirrored);

    /// How far it stands from its place. This replaces the last shift, so presses never add up.
    void setShift(engine::Vec2 shift);

protected:
    explicit ButtonPart(engine::Node& button) : _button(button) {}
    ~ButtonPart() = default;

    engine::Node* node() const { return _node; }
    /// Null leaves the part absent.
    void replaceNode(engine::Node* node);

private:
    engine::Node& _button;
    engine::RefPtr<engine::Node> _node;
    engine::Vec2 _offset{};
    engine::Vec2 _shift{};
};

}  // namespace qelvar
