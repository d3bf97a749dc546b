/*
 * Drives the hidden way into the cheats by simulated touches: quick taps on a node open a password
 * dialog, the right password switches the cheats on, and a V-shaped stroke then calls the
 * monitor's callback. The tap detector and the stroke detector are held by CheatTool, one of each
 * at a time, so tests also check when they end and that a second start does not replace them. Time
 * matters throughout, because taps, dialogs and strokes all advance by frames. The start report is
 * tested under a separate fixture that records calls to the Java side.
 */
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "framework/AppHooks.h"
#include "framework/dialogs/Toast.h"
#include "framework/nodes/Factories.h"
#include "framework/optional/cheat/CheatGuestureDetector.h"
#include "framework/optional/cheat/CheatPasswordDialog.h"
#include "framework/optional/cheat/CheatTool.h"
#include "framework/optional/cheat/EnableGuestureDetector.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/TextField.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;

constexpr Vec2 kNodeMiddle{375, 600};

// Walks the tree depth first, so a match comes before the matches below it, and the root itself is
// not considered. The pointers are not owning and hold only while the nodes stay in the tree.
template <class T>
std::vector<T*> descendants(const Node* root) {
    std::vector<T*> found;
    for (const RefPtr<Node>& child : root->children()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        for (T* below : descendants<T>(child)) found.push_back(below);
    }
    return found;
}

class CheatToolTest : public UiTest {
protected:
    CheatToolTest() : UiTest({750, 1334}) {
        addFrame("dialog/bg.png", 70, 70);
        addFrame("toast_bg.png", 40, 40);
        // A size of 20 by 20 placed 10 to the left of and 10 below kNodeMiddle puts the node's
        // centre on that point.
        node->setContentSize({20, 20});
        node->setPosition(kNodeMiddle - Vec2(10, 10));
    }

    /// Taps, each 1/30 s after the last.
    void tapTimes(int count, Vec2 point = kNodeMiddle) {
        for (int i = 0; i < count; ++i) tap(point);
    }

    // Searches the scene at each call, so the answer follows the dialog as it opens and closes.
    // Null means that none is there.
    CheatPasswordDialog* dialog() const {
        const auto dialogs = descendants<CheatPasswordDialog>(scene);
        return dialogs.empty() ? nullptr : dialogs.front();
    }

    // Needs an open dialog, since the search starts at its children. It returns right after the
    // tap, because the tap may change the tree whose buttons the loop is walking. A missing button
    // is reported instead of passing silently.
    void click(const std::string& text) {
        for (FlatButton* button : descendants<FlatButton>(dialog())) {
            const auto labels = descendants<Label>(button);
            if (!labels.empty() && labels.front()->text() == text) return tap(button->worldBox().center());
        }
        ADD_FAILURE() << "no button " << text;
    }

    /// A finger that goes through these points in straight lines, 5 points a frame.
    void stroke(const std::vector<Vec2>& points) {
        constexpr float kStep = 5;
        Input::shared().touchDown(0, points.front());
        runFrames();
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 from = points[i - 1];
            // The distance is cut to whole steps: from (100, 300) to (160, 240) it is about 84.9,
            // which gives 16 steps of about 5.3. The minimum of 1 makes sure that a very short
            // segment still reaches its end point.
            const int steps = std::max(1, static_cast<int>(glm::distance(from, points[i]) / kStep));
            for (int step = 1; step <= steps; ++step) {
                Input::shared().touchMove(0, glm::mix(from, points[i], static_cast<float>(step) / steps));
                runFrames();
            }
        }
        Input::shared().touchUp(0);
        runFrames();
    }

    // Initialised before the constructor's body runs, which sets the node's size and position. The
    // scene keeps the node alive.
    Node* node = scene->add<Node>();
};

TEST_F(CheatToolTest, TenQuickTapsInARowOpenThePasswordDialog) {
    CheatTool::detectEnableGuesture(node);
    ASSERT_NE(CheatTool::enableDetector(), nullptr);

    // The first tap of a series comes after a pause, and counts nothing.
    tapTimes(10);
    EXPECT_EQ(CheatTool::enableDetector()->tapCount(), 9);
    EXPECT_EQ(dialog(), nullptr);
    wait(0.3f);
    tapTimes(1);
    // The wait of 0.3 s is long enough to break the series, so the nine counted taps are lost and
    // this one begins anew.
    EXPECT_EQ(CheatTool::enableDetector()->tapCount(), 0);

    tapTimes(5);
    // Elsewhere: the count starts again, from this touch's time.
    tap(kNodeMiddle + Vec2(51, 0));
    EXPECT_EQ(CheatTool::enableDetector()->tapCount(), 0);
    // A small node is hit within 100 by 80 about its middle.
    tapTimes(9, kNodeMiddle + Vec2(50, 40));
    EXPECT_EQ(dialog(), nullptr);
    // The miss set the time, so the nine taps after it counted from 1 to 9 and this is the tenth.
    // The two opposite corners show that the edges of the area still count as hits.
    tapTimes(1, kNodeMiddle - Vec2(50, 40));
    EXPECT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->zOrder(), kDialogZOrder);
    EXPECT_THAT(log.text(), testing::HasSubstr("count = 10"));
}

TEST_F(CheatToolTest, TheTapCounterGoesWithItsNodeOnceAndCanBeArmedAgain) {
    CheatTool::detectEnableGuesture(node);
    CheatTool::detectEnableGuesture(scene);
    // The second call, with the scene, changed nothing: a detector that is already there keeps its
    // node.
    EXPECT_EQ(CheatTool::enableDetector()->node(), node);

    // Taken out without clean-up, so that only the detector can stop its own listener.
    const RefPtr kept = node;
    // The scene lets go of the node here, so kept is what keeps it alive to be added again.
    node->removeFromParent(false);
    EXPECT_EQ(CheatTool::enableDetector(), nullptr);
    scene->addChild(node);
    // Eleven taps would open the dialog if the old listener were still at work, the first counting
    // nothing, so twelve leave no doubt.
    tapTimes(12);
    EXPECT_EQ(dialog(), nullptr);
    node->removeFromParent(false);

    scene->addChild(node);
    CheatTool::detectEnableGuesture(node);
    EnableGuestureDetector* second = CheatTool::enableDetector();
    ASSERT_NE(second, nullptr);
    tapTimes(3);
    EXPECT_EQ(second->tapCount(), 2);
}

TEST_F(CheatToolTest, BothDetectorsEndWithTheEngine) {
    CheatTool::detectEnableGuesture(makeAuto<Node>());
    CheatTool::startMonitor([] {});
    restartEngine();
    EXPECT_EQ(CheatTool::enableDetector(), nullptr);
    EXPECT_EQ(CheatTool::cheatDetector(), nullptr);
    log.takeErrors();
}

TEST_F(CheatToolTest, OnlyTheRightPasswordSwitchesTheCheatsOn) {
    EXPECT_FALSE(CheatTool::isEnabled());
    show<CheatPasswordDialog>();
    wait(0.5f);
    auto* field = descendants<TextField>(dialog()).at(0);

    field->setString("vormitz?");
    click("SAVE");
    wait(0.5f);
    // The dialog must stay open after a wrong password, also because field points into it and is
    // used again below.
    EXPECT_NE(dialog(), nullptr);
    EXPECT_FALSE(CheatTool::isEnabled());
    EXPECT_TRUE(descendants<Toast>(scene).empty());

    field->setString(cheatPassword);
    click("SAVE");
    // The cheats are on as soon as the button is clicked. The longer wait below is for the dialog,
    // which takes time to close.
    EXPECT_TRUE(CheatTool::isEnabled());
    EXPECT_TRUE(Preferences::shared().boolFor("cheating"));
    EXPECT_EQ(descendants<Toast>(scene).size(), 1u);
    wait(1);
    EXPECT_EQ(dialog(), nullptr);

    // Once the cheats are on, nothing counts taps.
    CheatTool::detectEnableGuesture(node);
    EXPECT_EQ(CheatTool::enableDetector(), nullptr);
}

TEST_F(CheatToolTest, CancelClosesTheDialogAndNothingElseDoes) {
    show<CheatPasswordDialog>();
    wait(0.5f);
    // Neither a touch near the screen's corner nor the back button may close the dialog. The wait
    // gives a wrongly started closing time to finish before the check.
    tap({5, 5});
    pressBack();
    wait(0.5f);
    ASSERT_NE(dialog(), nullptr);
    click("CANCEL");
    wait(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(CheatTool::isEnabled());
}

TEST_F(CheatToolTest, AVStrokeCallsTheMonitorsCallback) {
    int calls = 0;
    CheatTool::startMonitor([&] { ++calls; });
    CheatTool::startMonitor([] { FAIL() << "a later callback is kept"; });

    // The y axis points up, so a V goes from y 300 to 240 and back to 300. A leg of 60 is enough
    // and one of 40 is not, in either direction. Any step to the left, or a turn within a leg,
    // spoils the stroke.
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        int calls;
    };
    const Case cases[] = {
        {"a V", {{100, 300}, {160, 240}, {220, 300}}, 1},
        {"a wider V", {{100, 300}, {200, 200}, {300, 300}}, 1},
        {"a first stroke of only 40 down", {{100, 300}, {160, 260}, {220, 320}}, 0},
        {"a step left", {{100, 300}, {160, 240}, {150, 230}, {220, 300}}, 0},
        {"a second stroke that is too short", {{100, 300}, {160, 240}, {200, 280}}, 0},
        {"a second stroke that turns down", {{100, 300}, {160, 240}, {200, 300}, {220, 290}}, 0},
        {"first up", {{100, 300}, {130, 330}, {160, 240}, {220, 300}}, 0},
    };
    for (const Case& test : cases) {
        calls = 0;
        stroke(test.points);
        EXPECT_EQ(calls, test.calls) << test.what;
    }
    // A failed stroke is forgotten at the next touch.
    stroke(cases[0].points);
    // The last case left the counter at 0, so this 1 comes from the repeated V alone.
    EXPECT_EQ(calls, 1);
    // Nothing here plays the app's Java part, which would hear the reports.
    log.takeErrors();
}

class CheatEventTest : public OnlineTest {};

TEST_F(CheatEventTest, EachStartOfTheMonitorIsReported) {
    CheatTool::startMonitor([] {});
    CheatTool::startMonitor([] {});
    // The second start is reported too, although a monitor that is already running keeps its first
    // callback.
    EXPECT_EQ(javaCalls("onFirebaseEvent"),
              (std::vector{Json::array({"Cheat_enabled"}), Json::array({"Cheat_enabled"})}));
}

}  // namespace
}  // namespace tests
