/*
 * Runs an engine inside a test on a clock that moves only as frames are run, so that waits and
 * gestures take a fixed number of frames rather than real time. The constructor sets up folders
 * and starts the engine; wait, tap and drag all go through runFrames. The destructor stops the
 * engine and then checks what it left behind.
 */
#include "tests/support/EngineTest.h"

#include <glm/common.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The unary plus promotes each channel to at least int, since a byte-sized one would print as a
// character.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

namespace tests {

using namespace engine;

namespace {

constexpr std::time_t kStartOfTest = 1'750'000'000;

MATCHER_P3(IsNearPoint, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ')';
    return glm::distance(arg, Vec2(x, y)) <= tolerance;
}

// Compares the channel that differs most: with a tolerance of 2, differences of 2, 0, 1 and 2
// match, but a single 3 does not.
MATCHER_P2(IsNearColor, expected, tolerance, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

// Rounds to the nearest frame, so less than half a frame gives 0.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

}  // namespace

testing::Matcher<Vec2> isNear(Vec2 expected, float tolerance) {
    return IsNearPoint(expected.x, expected.y, tolerance);
}

testing::Matcher<Color> isColor(Color expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

EngineTest::EngineTest(Size frame)
    : host(frame),
      config{.assetFolder = folder.path() + "assets/",
             .writableFolder = folder.path() + "data/",
             .manualClock = kStartOfTest,
             .seed = 1,
             .silent = true} {
    std::filesystem::create_directory(config.assetFolder);
    restartEngine();
}

EngineTest::~EngineTest() {
    // Stopped before the checks, so that errors logged during shutdown count too and nodes that
    // the engine still held are not taken for leaks.
    stopEngine();
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty()) << "errors were logged";
    EXPECT_EQ(Node::liveCount(), _nodesBefore) << "nodes outlived the engine";
}

void EngineTest::stopEngine() {
    _engine.reset();
}

void EngineTest::restartEngine() {
    // The old engine must go first: the assignment below would otherwise build the new one while
    // the old still lived.
    stopEngine();
    _engine = std::make_unique<Engine>(host, config);
    Director::shared().createView("test");
    scene = makeAuto<Scene>();
    Director::shared().replaceScene(scene);
    runFrames();
}

void EngineTest::writeAsset(const std::string& path, ByteView content) {
    writeAsset(path, asText(content));
}

void EngineTest::writeAsset(const std::string& path, std::string_view content) {
    const std::filesystem::path file = config.assetFolder + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        beforeFrame();
        // The clock moves before the frame runs, so code in the frame already sees the new time.
        Clock::shared().advance(kFrameSeconds);
        Director::shared().runFrame(kFrameSeconds, false);
    }
}

void EngineTest::wait(float seconds) {
    runFrames(framesIn(seconds));
}

void EngineTest::tap(Vec2 point) {
    Input::shared().touchDown(0, point);
    // Frames run between press and release, so the scene gets to run with the finger down.
    runFrames();
    Input::shared().touchUp(0);
    runFrames();
}

void EngineTest::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one step, which avoids a division by zero below and makes even an instant drag
    // reach its end.
    const int steps = std::max(1, framesIn(seconds));
    Input::shared().touchDown(0, from);
    // With 4 steps the moves go to 0.25, 0.5, 0.75 and 1 of the way, the last exactly to the end
    // point. No frame runs after that move or the release, so a test must run one to see what
    // follows.
    for (int step = 1; step <= steps; ++step) {
        runFrames();
        Input::shared().touchMove(0,
                                  glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Input::shared().touchUp(0);
}

}  // namespace tests
