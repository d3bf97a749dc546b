/*
 * Feeds touches, wheel steps, keys and custom events into the shared input and checks which
 * listeners hear them, and in what order. Listeners are attached to a node, whose z-order places
 * them, or are fixed with a number that puts them before or after the node listeners. Most of them
 * write lines into one shared list, which takeHeard empties, so each check covers only the events
 * since the last one.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The listeners' callbacks hold a pointer to this fixture and append to its list, so they must not
// be called after it is gone.
class InputTest : public tests::EngineTest {
protected:
    /// A listener that notes what it hears, as "name event".
    TouchListener* makeListener(const std::string& name, bool claims = true) {
        const auto note = [this, name](const char* what) {
            return [this, line = name + ' ' + what](Touch&, Event&) { heard.push_back(line); };
        };
        auto* listener = makeAuto<TouchListener>();
        // The return value says whether the listener claims the touch. One that returns false
        // hears the beginning and nothing after it.
        listener->onBegan = [began = note("began"), claims](Touch& touch, Event& event) {
            began(touch, event);
            return claims;
        };
        listener->onMoved = note("moved");
        listener->onEnded = note("ended");
        listener->onCancelled = note("cancelled");
        return listener;
    }

    TouchListener* listenOnNewNode(const std::string& name, int z, bool claims = true) {
        Node* node = scene->add<Node>();
        node->setZOrder(z);
        node->setName(name);
        TouchListener* listener = makeListener(name, claims);
        input.addListener(listener, node);
        return listener;
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Input& input = Input::shared();
    std::vector<std::string> heard;
};

}  // namespace

// Fixed listeners below zero come first, then nodes from the highest z down, then fixed listeners
// above zero. "top" may swallow but does not claim, so the touch goes on. "hidden" claims without
// swallowing, even though its node is invisible. "swallower" does both, so "bottom" and "late"
// hear nothing, and only the two that claimed hear the end.
TEST_F(InputTest, ATouchGoesDownFromTheTopUntilItIsSwallowed) {
    listenOnNewNode("bottom", 0);
    listenOnNewNode("top", 3, false)->swallows = true;
    listenOnNewNode("swallower", 1)->swallows = true;
    listenOnNewNode("hidden", 2);
    scene->childByName("hidden")->setVisible(false);
    input.addFixedListener(makeListener("late"), 1);
    input.addFixedListener(makeListener("early", false), -1);

    tap({1, 1});
    EXPECT_THAT(takeHeard(), ElementsAre("early began", "top began", "hidden began", "swallower began",
                                         "hidden ended", "swallower ended"));

    scene->childByName("hidden")->removeFromParent();
    scene->childByName("swallower")->removeFromParent();
    // With the swallower gone, the same touch gets down to "bottom" and on to "late".
    input.touchDown(0, {1, 1});
    EXPECT_THAT(takeHeard(), ElementsAre("early began", "top began", "bottom began", "late began"));
}

TEST_F(InputTest, EachFingerKeepsItsOwnTouch) {
    std::vector<std::pair<int, Vec2>> moves;
    listenOnNewNode("node", 0)->onMoved = [&](Touch& touch, Event&) {
        moves.emplace_back(touch.id(), touch.delta());
    };
    input.touchDown(0, {10, 10});
    input.touchDown(1, {50, 50});
    input.touchMove(1, {55, 50});
    input.touchMove(0, {10, 12});
    // Finger 7 never went down, so its move reaches nobody. The other deltas are per finger: 50 to
    // 55 gives (5, 0), and 10 to 12 gives (0, 2).
    input.touchMove(7, {0, 0});
    EXPECT_THAT(moves, ElementsAre(std::pair(1, Vec2(5, 0)), std::pair(0, Vec2(0, 2))));
}

TEST_F(InputTest, ListenersComeAndGoDuringADispatch) {
    TouchListener* removed = listenOnNewNode("removed", 1);
    listenOnNewNode("bottom", 0);
    TouchListener* top = listenOnNewNode("top", 2);
    // The callback removes its own listener and then reads its captured name, which is too long
    // for a string's inline buffer, so the callback must outlive the removal. "removed" is next in
    // line but is no longer called, and "added" has to wait for a later touch.
    top->onBegan = [&, name = std::string(40, 't')](Touch&, Event&) {
        input.removeListener(removed);
        input.removeListener(top);
        listenOnNewNode("added", -1);
        heard.push_back(name.substr(0, 1));
        return true;
    };
    runFrames();
    tap({1, 1});
    EXPECT_THAT(takeHeard(), ElementsAre("t", "bottom began", "bottom ended"));
}

TEST_F(InputTest, AFingerThatLiftsWhileInputIsOffIsCancelled) {
    listenOnNewNode("node", 0);
    input.touchDown(0, {1, 1});
    input.setEnabled(false);
    input.setEnabled(false);
    // Neither this move nor the second finger's touch is heard, as input is off. The first
    // finger's touch began earlier, so its listener still learns that it is over, by a cancel.
    input.touchMove(0, {2, 2});
    input.touchDown(1, {1, 1});
    input.touchUp(0);
    input.setEnabled(true);
    input.touchUp(1);
    EXPECT_THAT(takeHeard(), ElementsAre("node began", "node cancelled"));
}

TEST_F(InputTest, AnEndThatIsStoppedOrTurnsInputOffCancelsTheTouchForTheRest) {
    listenOnNewNode("bottom", 0);
    TouchListener* top = listenOnNewNode("top", 1);
    // The case that turns input off stands last, since nothing in the loop turns it on again and a
    // later tap would go unheard.
    const std::function<void(Touch&, Event&)> ends[] = {
        [](Touch&, Event& event) { event.stopPropagation(); },
        [&](Touch&, Event&) { input.setEnabled(false); },
    };
    for (const auto& end : ends) {
        // This replaces the callback that notes "top ended", which is why the expected lines lack
        // it.
        top->onEnded = end;
        tap({1, 1});
        EXPECT_THAT(takeHeard(), ElementsAre("top began", "bottom began", "bottom cancelled"));
    }
}

TEST_F(InputTest, TheWheelIsAPinchAboutThePointerThatNeverEndsAsATap) {
    std::vector<RefPtr<Touch>> fingers;
    // Keeps a reference to each touch, so its locations can be read after the wheel call has
    // returned. Only wheel touches are claimed, so a real finger leaves no further lines.
    listenOnNewNode("node", 0)->onBegan = [&](Touch& touch, Event&) {
        fingers.emplace_back(&touch);
        return touch.isFromWheel();
    };
    input.wheel({100, 200}, 1);
    ASSERT_EQ(fingers.size(), 2u);
    const Touch &first = *fingers[0], &second = *fingers[1];
    // The two fingers lie evenly about the pointer, and a positive step moves them apart.
    EXPECT_THAT((first.location() + second.location()) / 2.0f, tests::isNear({100, 200}));
    EXPECT_GT(glm::distance(first.location(), second.location()),
              glm::distance(first.startLocation(), second.startLocation()));
    EXPECT_THAT(takeHeard(), ElementsAre("node moved", "node moved", "node cancelled", "node cancelled"));

    // While a real finger is down, the wheel starts no pinch.
    input.touchDown(0, {1, 1});
    input.wheel({100, 200}, 1);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(InputTest, AKeyGoesDownFromTheTopUntilItIsStopped) {
    // The nodes share one z-order, so the one added last is on top: "toast" hears the key first,
    // "dialog" stops it, and "scene" gets nothing.
    for (const std::string name : {"scene", "dialog", "toast"}) {
        auto* listener = makeAuto<KeyListener>();
        listener->onReleased = [this, name](Key, Event& event) {
            heard.push_back(name);
            if (name == "dialog") event.stopPropagation();
        };
        input.addListener(listener, scene->add<Node>());
    }
    input.keyDown(Key::Back);
    input.keyUp(Key::Back);
    EXPECT_THAT(takeHeard(), ElementsAre("toast", "dialog"));
}

TEST_F(InputTest, ACustomEventCarriesItsDataEvenWithInputOff) {
    int sum = 0;
    const auto addUp = [&](Event& event) { sum += *static_cast<int*>(event.userData()); };
    input.addFixedListener(makeAuto<CustomListener>("picked", addUp), 1);
    // This listener has another event name, so the sum stays 7 and does not become 14.
    input.addListener(makeAuto<CustomListener>("saved", addUp), scene);
    input.setEnabled(false);
    int code = 7;
    input.dispatchCustomEvent("picked", &code);
    EXPECT_EQ(sum, 7);
}
