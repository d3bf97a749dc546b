#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// A touchable widget that counts its clicks and notes its looks: 'n'ormal, 'p'ressed, 'd'isabled.
class Probe : public engine::Widget {
public:
    explicit Probe(engine::Size size, engine::Vec2 position = {}) {
        setContentSize(size);
        setPosition(position);
        setTouchEnabled(true);
        setClickCallback([this] { ++clicks; });
    }

    int clicks = 0;
    std::string looks;

protected:
    void showNormalLook() override { looks += 'n'; }
    void showPressedLook() override { looks += 'p'; }
    void showDisabledLook() override { looks += 'd'; }
};

class WidgetFixture : public EngineTest {
protected:
    static engine::Input& input() { return engine::Input::shared(); }

    /// Moves finger 0, which is down, and lets a frame pass.
    void moveTo(engine::Vec2 point) {
        input().touchMove(0, point);
        runFrames();
    }

    /// A drag that rests before it lifts, so that nothing glides.
    void pull(engine::Vec2 from, engine::Vec2 to) {
        input().touchDown(0, from);
        moveTo((from + to) / 2.0f);
        moveTo(to);
        wait(0.2f);
        input().touchUp(0);
    }
};

}  // namespace tests
