/*
 * Checks reparenting, screen shakes and the safe area in a running engine. The tests add nodes to
 * the fixture's scene and step it with runFrames or wait before they read the outcome of actions.
 * The safe area test feeds in its insets through a JavaPart behind a JavaLink.
 */
#include "engine/java/JavaPart.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "framework/actions/Motions.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace qelvar;
using tests::isNear;

using NodesTest = tests::EngineTest;

TEST_F(NodesTest, ANodeKeepsItsPlaceAndItsActionsUnderANewParent) {
    Node* from = scene->add<Node>();
    from->setPosition({10, 20});
    from->setScale(2);
    Node* node = from->add<Node>();
    node->setPosition({30, 40});
    node->runAction(act::fadeOut(0.1f));

    auto* scroll = scene->add<ScrollView>();
    scroll->setContentSize({100, 100});
    scroll->setInnerContainerSize({100, 500});
    scroll->setPosition({5, 5});
    scroll->setInnerContainerPosition({0, -150});
    runFrames();

    // The place to keep is 10 + 2 * 30 = 70 and 20 + 2 * 40 = 100, under the shifted scroll view
    // and back under the scaled parent alike.
    for (Node* parent : {static_cast<Node*>(scroll), from}) {
        resetParent(node, parent);
        EXPECT_THAT(node->toWorld({0, 0}), isNear({70, 100}));
    }
    wait(0.2f);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(NodesTest, AShakeThatInterruptsAnotherStillEndsInTheMiddle) {
    shakeScreen(0, 3, {10, 0});
    runFrames(2);
    EXPECT_LT(scene->position().x, 0);
    // Starts while the first shake has the scene off centre, so a shake that returned to its own
    // starting point would leave x below 0.
    shakeScreen(0.1f, 2, {0, 10});
    wait(0.5f);
    EXPECT_THAT(scene->position(), isNear({0, 0}));
    EXPECT_EQ(scene->actionCount(), 0);
}

struct NotchedPhone : JavaPart {
    std::optional<JavaValue> call(const JavaCall&) override { return JavaInts{10, 20, -5, 40}; }
};

TEST_F(NodesTest, TheSafeAreaLeavesOutTheCutoutAndIsKeptUntilItIsResetOrTheEngineEnds) {
    NotchedPhone phone;
    const JavaLink link(phone);
    // With a 400 by 400 design, 20 becomes x and 10 becomes y. The width is 400 - 20 = 380, as -5
    // counts as 0, and the height is 400 - 10 - 40 = 350.
    EXPECT_EQ(getSafeAreaRect(), (Rect{20, 10, 380, 350}));
    Director::shared().view()->setDesignSize({800, 800});
    EXPECT_EQ(getSafeAreaRect(), (Rect{20, 10, 380, 350}));
    resetSafeAreaRect();
    EXPECT_EQ(getSafeAreaRect(), (Rect{40, 20, 760, 700}));
    restartEngine();
    EXPECT_EQ(getSafeAreaRect(), (Rect{20, 10, 380, 350}));
}

}  // namespace
