#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "desktop/host/TempFolder.h"
#include "engine/Engine.h"
#include "engine/core/Bytes.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/LogCapture.h"

namespace engine {

void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace engine

namespace tests {

inline constexpr float kFrameSeconds = 1.0f / 60;

testing::Matcher<engine::Vec2> isNear(engine::Vec2 expected, float tolerance = 0.01f);
testing::Matcher<engine::Color> isColor(engine::Color expected, int tolerance = 3);

/// A running engine with real GL, empty folders, a clock of its own and an empty scene, where one design
/// point is one pixel. A test fails if it leaves a logged error untaken, or a node alive.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(engine::Size frame = {400, 400});
    ~EngineTest() override;

    /// A new engine on the same folders, as after a restart, with whatever `config` now says.
    void restartEngine();
    /// For a fixture whose members the engine uses to its end.
    void stopEngine();

    /// Puts a file among the assets.
    void writeAsset(const std::string& path, engine::ByteView content);
    void writeAsset(const std::string& path, std::string_view content);

    void runFrames(int count = 1);
    void wait(float seconds);

    /// A finger down, a frame, up, a frame.
    void tap(engine::Vec2 point);
    /// A finger down, an even movement over `seconds`, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);

    LogCapture log;
    desktop::TempFolder folder;
    HeadlessHost host;
    engine::EngineConfig config;
    /// The scene that the engine started with.
    engine::Scene* scene = nullptr;

private:
    virtual void beforeFrame() {}

    std::unique_ptr<engine::Engine> _engine;
    const int _nodesBefore = engine::Node::liveCount();
};

}  // namespace tests
