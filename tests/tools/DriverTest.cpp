/*
 * Tests the driver in the same process, sending it command lines and checking both its JSON
 * answers and what a tiny app has noted. The fixture starts a driver with a fixed clock, language
 * and data folder, but the app launches only at the first wait, so most tests begin with one.
 * Engine singletons such as Clock, Input and Scheduler are shared by test and driver, which lets a
 * test add nodes or send requests directly and then run a frame to see the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/RemoteConfig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/java/EntryPoints.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "tests/driver/CommandError.h"
#include "tests/driver/Driver.h"
#include "tests/driver/NativeMethod.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::time_t kStart = 1'750'000'000;

/// An empty scene, 100 points square, that notes what it hears.
struct TinyApp : Application {
    bool onLaunched() override {
        heard.push_back("launched at " + std::to_string(Clock::shared().now() - kStart));
        // The view is 100 points wide and the window 200 pixels, so one point is two pixels.
        Director::shared().createView("tiny").setDesignSize({100, 100});
        scene = makeAuto<Scene>();
        Director::shared().replaceScene(scene);

        auto* touches = makeAuto<TouchListener>();
        touches->onBegan = [this](Touch& touch, Event&) { return hear("down", touch); };
        touches->onMoved = [this](Touch& touch, Event&) { hear("move", touch); };
        touches->onEnded = [this](Touch& touch, Event&) { hear("up", touch); };
        Input::shared().addListener(touches, scene);
        auto* keys = makeAuto<KeyListener>();
        // Releasing a key ends the game, which is how "key back" comes to answer with "quit".
        keys->onReleased = [](Key, Event&) { Director::shared().end(); };
        Input::shared().addListener(keys, scene);
        return true;
    }
    void onEnterBackground() override { heard.emplace_back("background"); }
    void onEnterForeground() override { heard.emplace_back("foreground"); }

    // Notes the finger's id and place, as in "down [0,35.0,10.0]". The result is there for
    // onBegan, which has to return one; the other handlers drop it.
    bool hear(const std::string& what, const Touch& touch) {
        heard.push_back(what + ' ' + json{touch.id(), touch.location().x, touch.location().y}.dump());
        return true;
    }

    Scene* scene = nullptr;
    std::vector<std::string> heard;
};

class DriverTest : public testing::Test {
protected:
    /// The answer of a command that must succeed.
    json run(const std::string& line) {
        json answer = driver->run(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }

    std::string errorOf(const std::string& line) {
        const json answer = driver->run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        // An answer without an error gives an empty text, so the caller's matcher fails instead of
        // an exception ending the test.
        return answer.value("error", "");
    }

    Node* addBox(Node* parent, const std::string& name, float x, int zOrder = 0) {
        Node* node = parent->add<Node>();
        node->setName(name);
        node->setContentSize({10, 20});
        node->setX(x);
        node->setZOrder(zOrder);
        return node;
    }

    // Lists the x of the boxes found, in the order of the answer. A box is [x, y, width, height]
    // in the scene's points, so a child at 1 in a parent at 200 gives 201.
    std::vector<float> leftEdgesOf(const std::string& what) {
        const json answer = run("find " + what);
        std::vector<float> edges;
        for (const json& node : answer["nodes"]) edges.push_back(node["box"][0]);
        return edges;
    }

    // The order of these members matters. The options read the folder's path, and the driver is
    // made last and destroyed first, so the log, the folder and the app outlive it.
    LogCapture log;
    desktop::TempFolder folder;
    TinyApp app;
    DriverOptions options{.appInit = [](JNIEnv*) {},
                          .dataFolder = folder.path() + "data",
                          .frame = {200, 200},
                          .clock = kStart,
                          .language = "de-AT"};
    // Being optional, the driver can be ended or started anew in the middle of a test.
    std::optional<Driver> driver{options};
};

TEST_F(DriverTest, TheGameLaunchesAtTheFirstWaitAndLivesOnTheDriversClock) {
    EXPECT_THAT(errorOf("tree"), HasSubstr("not launched"));
    // Skipping moves the clock even before the launch, which is why the app then notes "launched
    // at 100".
    run("skip 100");
    run("wait 0");
    // A wait of 0 launches the app but runs no frame, so the scene it asked for isn't in place
    // yet.
    EXPECT_THAT(errorOf("tree"), HasSubstr("no scene"));

    int frames = 0;
    float longest = 0;
    Scheduler::shared().schedule(this, "count", 0, [&](float seconds) {
        ++frames;
        longest = std::max(longest, seconds);
    });
    // Two seconds in steps of 1/60 make 120 frames, and one second in steps of 0.1 makes 10 more:
    // 130. The skip of 50 adds no frame, but it counts for the clock: 100 + 2 + 1 + 50 = 153.
    run("wait 2");
    EXPECT_FLOAT_EQ(longest, 1.0f / 60);
    run("wait 1 0.1");
    EXPECT_FLOAT_EQ(longest, 0.1f);
    run("skip 50");
    run("background");
    // A carriage return at the end of a line must not spoil the command.
    run("foreground\r");
    EXPECT_EQ(frames, 130);
    EXPECT_EQ(Clock::shared().now(), kStart + 153);
    EXPECT_THAT(app.heard, ElementsAre("launched at 100", "background", "foreground"));

    EXPECT_EQ(run("key back")["quit"], true);
    // Once the game has quit, waiting runs no more frames, so the count stays at 130.
    run("wait 1");
    EXPECT_EQ(frames, 130);
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithItsFault) {
    run("wait 0.1");
    // Each line is paired with a part of the message it must get. 4294967296 is 2 to the power of
    // 32, too big for Java's 32-bit int. The 100,000 nested brackets are well-formed JSON, which
    // must be refused for its type and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "expected a command"},
        {"dance", "unknown command"},
        {"wait", "seconds"},
        {"wait -1", "seconds"},
        {"wait nan", "seconds"},
        {"wait 1 2", "at most 0.1"},
        {"wait 1 0", "at most 0.1"},
        {"wait 1 0.1 2", "unexpected"},
        {"skip 1e300", "that far"},
        {"tap nothing", "nothing visible"},
        {"down 0 1", "X and Y"},
        {"up 3", "not down"},
        {"key home", "back"},
        {"type hello", "focus"},
        {"java getNothing 1", "no method"},
        {"java getIntConfig five", "JSON"},
        {"java getIntConfig 4294967296", "integer"},
        {"java getModel " + std::string(100'000, '[') + std::string(100'000, ']'), "string"},
        {"ads maybe", "watch, skip"},
        {"native Zumbra_nothing []", "unknown entry point"},
        {"native Zumbra_reportZQEventWithParams [\"a\"]", "2 arguments"},
        {"native Zumbra_reportZQEventWithParams [1, 1]", "string"},
        {"shot " + folder.path() + "missing/shot.png", "cannot write"},
    };
    for (const auto& [line, fault] : cases) EXPECT_THAT(errorOf(line), HasSubstr(fault));
}

TEST_F(DriverTest, FingersAndTextReachTheGame) {
    run("wait 0.1");
    addBox(app.scene, "a b", 10);
    // Both boxes have the same name, with a blank in it. The tap goes to the middle of the one
    // drawn last: 30 + 10 / 2 = 35 across and 20 / 2 = 10 up.
    addBox(app.scene, "a b", 30);
    app.heard.clear();
    // Finger 0 is still down during the second tap, so that tap comes as finger 1.
    for (const char* line : {"tap a b", "down 0 1 2", "tap 7 8.5", "move 0 3 4", "up 0"}) run(line);
    EXPECT_THAT(app.heard,
                ElementsAre("down [0,35.0,10.0]", "up [0,35.0,10.0]", "down [0,1.0,2.0]", "down [1,7.0,8.5]",
                            "up [1,7.0,8.5]", "move [0,3.0,4.0]", "up [0,3.0,4.0]"));

    app.scene->add<EditBox>(Size{80, 40})->setPosition({50, 50});
    run("tap engine::EditBox");
    // One blank ends the command's name; the second belongs to the text and must arrive in the
    // box.
    run("type  two wörds");
    EXPECT_EQ(run("find engine::EditBox")["nodes"][0]["text"], " two wörds");
}

TEST_F(DriverTest, FindsVisibleNodesInDrawingOrderEvenDuringATransition) {
    run("wait 0.1");
    Node* parent = addBox(app.scene, "box", 200);
    // Children with a negative z order are drawn before their parent, the others after it by
    // rising z order: 200 + 3, then 200 itself, then 200 + 2 and 200 + 1.
    addBox(parent, "box", 1, 5);
    addBox(parent, "box", 2);
    addBox(parent, "box", 3, -1);
    Node* hidden = addBox(app.scene, "hidden", 0);
    addBox(hidden, "box", 4);
    hidden->setVisible(false);
    // The box at 4 is missing because its parent is hidden. The tree below still lists it, with
    // "visible" true, as that tells of the node's own flag.
    EXPECT_THAT(leftEdgesOf("box"), ElementsAre(203, 200, 202, 201));
    EXPECT_EQ(run("tree")["tree"]["children"][1], R"({
        "class": "engine::Node", "name": "hidden", "box": [0, 0, 10, 20], "visible": false, "opacity": 255,
        "children": [{"class": "engine::Node", "name": "box", "box": [4, 0, 10, 20], "visible": true,
                      "opacity": 255, "children": []}]})"_json);

    auto* next = makeAuto<Scene>();
    // No name is set here: the label is found by the text it is made with. Its anchor is moved to
    // the corner so that x is its left edge.
    Label* label = next->add<Label>("box", "", 10.0f);
    label->setAnchor({0, 0});
    label->setX(7);
    Director::shared().replaceScene(makeAuto<Transition>(1.0f, next));
    // A tenth of the one-second transition leaves both scenes showing, the old one's nodes listed
    // first.
    run("wait 0.1");
    EXPECT_THAT(leftEdgesOf("box"), ElementsAre(203, 200, 202, 201, 7));
}

TEST_F(DriverTest, DrawsAndMeasuresTheFrame) {
    run("wait 0.1");
    const std::string picture = folder.path() + "red.png";
    solidImage(10, 10, kRed)->savePng(picture);
    for (const float x : {20.0f, 60.0f}) {
        Sprite* sprite = Sprite::fromImage(picture);
        sprite->setPosition({x, 90});
        app.scene->addChild(sprite);
    }
    EXPECT_EQ(run("find engine::Sprite")["nodes"][0]["image"], picture);
    // Both sprites come from one picture and share its texture, so they need one draw call and 10
    // * 10 * 4 = 400 bytes. The three nodes are the scene and the sprites.
    EXPECT_EQ(run("stats"),
              R"({"ok":true, "drawCalls":1, "quads":2, "liveNodes":3, "textureBytes":400})"_json);

    run("shot " + folder.path() + "a shot.png");
    const auto shot = makeRef<Image>();
    ASSERT_TRUE(shot->initWithImageFile(folder.path() + "a shot.png"));
    // Pixels count from the top: the sprite at 20, 90 is at 20 * 2 = 40 and (100 - 90) * 2 = 20.
    // Pixel 80 is point 40, between the sprites, which cover 15 to 25 and 55 to 65.
    EXPECT_EQ(shot->pixelAt(40, 20), kRed);
    EXPECT_NE(shot->pixelAt(80, 20), kRed);
}

TEST_F(DriverTest, JavaAnswersCanBeFixed) {
    EXPECT_EQ(zumbra::getCountry(), "AT");
    // A name after the colon fixes the answer for that argument alone. The later -1 without one
    // holds for other arguments and leaves this 5 as it is.
    run("java getIntConfig:ad_break_first 5");
    EXPECT_GT(zumbra::getIntConfig("ad_break_interval"), 5);
    run("java getIntConfig -1");
    run("java getNetworkStatus \"very slow\"");
    EXPECT_EQ(zumbra::getIntConfig("ad_break_first"), 5);
    EXPECT_EQ(zumbra::getIntConfig("ad_break_interval"), -1);
    EXPECT_EQ(zumbra::getNetworkStatus(), "very slow");
}

TEST_F(DriverTest, CallsComeInOneOrderAndResultsInTheNextFrame) {
    run("wait 0.1");
    std::vector<std::string> results;
    // The job is queued first, yet its Java call is listed last, after those made directly by the
    // test, and its result comes after the posted one.
    IoWorker::shared().enqueue([] { zumbra::getVersion(); }, [&] { results.emplace_back("worker"); });
    HttpClient::shared().send(
        {HttpMethod::Post, "https://a.example/p", {"A:b"}, "body", [&](const HttpResponse&) {
             results.emplace_back("request");
         }});
    Audio::shared().play("click.mp3");
    Engine::shared().host().openUrl("https://b.example/");
    Scheduler::shared().post([&] { results.emplace_back("posted"); });
    // Slightly more than one step of 1/60, about 0.0167.
    run("wait 0.017");

    EXPECT_THAT(results, ElementsAre("posted", "worker", "request"));
    EXPECT_EQ(run("calls")["calls"], R"([
        {"http": "POST", "url": "https://a.example/p", "headers": ["A:b"], "body": "body"},
        {"sound": "click.mp3"},
        {"java": "openLink", "args": ["https://b.example/"]},
        {"java": "getVersion", "args": []}])"_json);
    // Asking for the calls also empties the list.
    EXPECT_EQ(run("calls")["calls"], json::array());
}

TEST_F(DriverTest, RequestsGoToALocalServerThatKeepsItsAccountsUnlessToldOtherwise) {
    const std::string token = driver->localServer()->createAccount().token;
    const auto statusAfterRestart = [&] {
        // Ends the old driver and starts another on the same data folder, with the options as they
        // are now.
        driver.emplace(options);
        // Starts at -1 to tell a request that got no reply from one answered with status 0.
        int status = -1;
        HttpClient::shared().send({.url = "https://a.example/api/accountData/v2",
                                   .headers = {"X-ZQB-SESSION-TOKEN:" + token},
                                   .onResponse = [&](const HttpResponse& reply) { status = reply.status; }});
        run("wait 0.017");
        return status;
    };
    EXPECT_EQ(statusAfterRestart(), 200);

    const server::LocalServer other({.stateFolder = folder.path() + "other"});
    options.serverOrigin = other.origin();
    // The other server has a state folder of its own and doesn't know the token.
    EXPECT_EQ(statusAfterRestart(), 403);

    // The other server's origin is still set, but offline outweighs it.
    options.offline = true;
    EXPECT_EQ(statusAfterRestart(), 0);
    EXPECT_EQ(zumbra::getNetworkStatus(), "offline");
}

TEST_F(DriverTest, CallsExportedEntryPoints) {
    EXPECT_EQ(run(R"(native Zumbra_getAdjustEventToken ["Level_clear_1"])")["result"], "clear1");
    EXPECT_EQ(run("native Zumbra_getAdjustEventToken [null]"), R"({"ok":true, "result":null})"_json);
    EXPECT_EQ(run("native AdProvider_isRewardAd [4]")["result"], true);
    // Drops the calls noted so far, so that the two below come from the next command alone.
    run("calls");
    run("native Zumbra_initThinkingUserProperties []");
    const json calls = run("calls")["calls"];
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["args"], json({"user_language", "de"}));
    EXPECT_EQ(calls[1]["args"][0], "user_timezone");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_THROW((NativeMethod{"zumbra", "Nobody_nothing"}.call(json::array())), CommandError);
}

TEST_F(DriverTest, QueuedWritesAreFinishedAtTheEnd) {
    Files::shared().queueWrite(folder.path() + "data/save", {'x'});
    // No wait comes before this, so ending the driver must itself see the write through.
    driver.reset();
    EXPECT_EQ(std::ifstream(folder.path() + "data/save").get(), 'x');
}

}  // namespace
}  // namespace tests
