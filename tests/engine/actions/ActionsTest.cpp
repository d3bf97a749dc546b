/*
 * Runs actions on nodes of a live scene and compares properties and callbacks at chosen times.
 * `wait` and `runFrames` advance the engine in ordinary frames, while `runLongFrame` hands over
 * one large step. Callbacks leave letters in `calls`, so one string shows what ran, how often and
 * in which order. Many expected values are halfway points or sums that can be worked out from the
 * durations.
 */
#include <climits>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using tests::isNear;

namespace {

class ActionsTest : public tests::EngineTest {
protected:
    /// Adds a letter to `calls`.
    Action* note(char letter) {
        return act::call([this, letter] { calls += letter; });
    }

    static void runLongFrame(float seconds) { Director::shared().runFrame(seconds, false); }

    Node* node = scene->add<Node>();
    std::string calls;
};

TEST_F(ActionsTest, PropertiesPassThroughTheMiddleAndEndExactlyOnTheirGoals) {
    node->setPosition({0.1f, 20});
    node->setRotation(10);
    node->runAction(act::spawn(act::moveTo(1, {100.7f, 0.3f}), act::scaleTo(1, {3, 0.1f}),
                               act::rotateTo(1, 350), act::fadeTo(1, 55), act::tintTo(1, {55, 155, 255}),
                               act::resizeTo(1, {40, 8.1f})));
    // Halfway, x is (0.1 + 100.7) / 2 = 50.4. Rotation goes from 10 through 180 to 350, not the
    // short way back through 0. Opacity goes from 255 to 55 and so stands at 155.
    wait(0.5f);
    EXPECT_THAT(node->position(), isNear({50.4f, 10.15f}));
    EXPECT_THAT(node->scale(), isNear({2, 0.55f}));
    EXPECT_NEAR(node->rotation(), 180, 0.01f);
    EXPECT_EQ(node->displayedColor(), (Color{155, 205, 255, 155}));

    wait(0.5f);
    // Compared exactly: the end has to be the goal itself, not a sum of steps with its rounding
    // error.
    EXPECT_EQ(node->position(), Vec2(100.7f, 0.3f));
    EXPECT_EQ(node->scale(), Vec2(3, 0.1f));
    EXPECT_EQ(node->rotation(), 350);
    EXPECT_EQ(node->displayedColor(), (Color{55, 155, 255, 55}));
    EXPECT_EQ(node->contentSize(), (Size{40, 8.1f}));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionsTest, MovesOnOneNodeAddUp) {
    node->runAction(act::bezierTo(1, {{0, 100}, {100, 100}, {100, 0}}));
    node->runAction(act::moveBy(0.25f, {0, 10}));
    node->runAction(act::moveTo(2, {-40, 0}));
    wait(0.5f);
    // At half its time the curve is at (50, 75). The short move has added its whole 10, and the
    // long one a quarter of its -40.
    EXPECT_THAT(node->position(), isNear({50 - 10, 75 + 10}));
    wait(1.5f);
    // `moveTo` settles its distance at the start, here -40, and adds it to the other moves. The
    // node therefore ends at 60 and not at the goal of -40.
    EXPECT_THAT(node->position(), isNear({100 - 40, 10}));
}

TEST_F(ActionsTest, ALongLoopDoesNotDrift) {
    node->runAction(act::repeatForever(
        act::sequence(act::moveBy(0.07f, {7, 0}), act::moveBy(0.03f, {-7, 0}), note('a'))));
    // A round lasts 0.1 seconds, so this is 1000 rounds and half of another. In 0.05 seconds the
    // first move covers 5 of its 7 points; time lost at the end of a round would show up a
    // thousandfold.
    wait(100.05f);
    EXPECT_EQ(calls.size(), 1000u);
    EXPECT_THAT(node->position(), isNear({5, 0}));
}

TEST_F(ActionsTest, ALongFrameSkipsNothingAndLosesNoTime) {
    node->runAction(act::sequence(note('a'), act::repeat(3, act::sequence(act::rotateBy(0.1f, 5), note('b'))),
                                  act::spawn(note('c'), act::sequence(act::fadeOut(0.2f), note('d'))),
                                  act::moveBy(1, {100, 0}), note('e')));
    // The three turns use 0.3 seconds and the fade 0.2, which leaves 0.25 of the frame for the
    // move: a quarter of 100 points.
    runLongFrame(0.75f);
    EXPECT_EQ(calls, "abbbcd");
    EXPECT_EQ(node->rotation(), 15);
    EXPECT_THAT(node->position(), isNear({25, 0}));
    runLongFrame(60);
    EXPECT_EQ(calls, "abbbcde");
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(ActionsTest, AnEasedGroupMovesLikeOneEasedMoveAndCallsBackOnce) {
    for (const Ease ease :
         {Ease::InBack, Ease::OutBack, Ease::InOutElastic, Ease::OutElastic, Ease::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        calls.clear();
        node->setPosition({});
        // Both moves go at 100 points a second, so before easing the group is a single even move
        // of one second, and its position can be checked against the curve directly.
        Action* steps = act::sequence(note('a'), act::moveBy(0.9f, {90, 0}), note('c'),
                                      act::moveBy(0.1f, {10, 0}), note('d'));
        node->runAction(act::eased(ease, act::spawn(steps, act::sequence(act::delay(0.5f), note('b')))));
        for (float frame = 1; frame < 60; ++frame) {
            runFrames();
            ASSERT_THAT(node->position(), isNear({100 * Easing(ease)(frame / 60), 0}));
        }
        // These curves can reach or pass 1 before their time is over, as OutBounce does at 4/11.
        // The last callback still has to wait for the real end.
        EXPECT_THAT(calls, testing::Not(testing::HasSubstr("d")));
        runFrames();
        // The count is what matters: a curve that swings back over a callback must not call it
        // twice.
        EXPECT_THAT(calls, testing::UnorderedElementsAre('a', 'b', 'c', 'd'));
        EXPECT_THAT(node->position(), isNear({100, 0}));
    }
}

TEST_F(ActionsTest, AnOvershootDoesNotWrapOpacityOrColour) {
    node->runAction(act::eased(Ease::OutBack, act::spawn(act::fadeOut(1), act::tintTo(1, kBlack))));
    // OutBack is at about 1.1 here, which takes an opacity of 255 to about -25. In a byte that
    // would wrap to 231, so it has to stop at 0.
    wait(0.6f);
    EXPECT_EQ(node->displayedColor(), kTransparent);
}

TEST_F(ActionsTest, AShortMemberOfASpawnLetsGoWhenItIsOver) {
    node->runAction(
        act::spawn(act::sequence(act::delay(0.5f), act::scaleTo(0.5f, 4)), act::scaleTo(0.1f, 2)));
    wait(0.75f);
    // The short member reaches 2 after 0.1 seconds, and the other one starts from there at 0.5.
    // Halfway to 4 it is at 3; a short member that held on would put it back to 2.
    EXPECT_THAT(node->scale(), isNear({3, 3}));
}

TEST_F(ActionsTest, WhatTakesNoTimeHappensInTheNextFrameAndNeverHangs) {
    // Zero, negative and NaN durations all count as no time, and a repeat of zero rounds leaves
    // nothing to run.
    node->runAction(act::sequence(act::scaleTo(0, 2), act::eased(Ease::OutBack, act::rotateTo(-1, 90)),
                                  act::fadeOut(NAN), act::repeat(0, note('x')), act::hide(),
                                  act::repeat(2, note('a'))));
    // Starting an action changes nothing yet; the next frame does.
    EXPECT_EQ(node->scale(), Vec2(1, 1));
    runFrames();
    EXPECT_EQ(node->scale(), Vec2(2, 2));
    EXPECT_EQ(node->rotation(), 90);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->actionCount(), 0);

    // An endless loop of no length gets one round a frame, hence three times `b` in three frames.
    // The two actions after it have to let the frame finish as well, despite a tiny duration and a
    // huge count.
    node->runAction(act::repeatForever(act::sequence(act::delay(0), note('b'))));
    node->runAction(act::repeatForever(act::delay(1e-30f)));
    node->runAction(act::repeat(INT_MAX, act::moveBy(0, {})));
    runFrames(3);
    EXPECT_EQ(calls, "aabbb");
}

TEST_F(ActionsTest, NullMembersAreLeftOutAndAnEndlessOneHoldsUpItsSequence) {
    // An empty sequence is null, and each wrapper around a null is null in turn.
    EXPECT_EQ(act::repeatForever(act::eased(Ease::In, act::repeat(2, act::spawn(act::sequence(nullptr))))),
              nullptr);
    std::vector<Action*> steps{nullptr, note('a'), act::repeatForever(act::rotateBy(1, 10)), note('x')};
    node->runAction(act::repeat(2, act::eased(Ease::In, act::sequence(steps))));
    // The turning never ends, so neither `x` nor the second round is reached. At 10 degrees a
    // second it gets to 25, which shows that easing leaves an endless action at its own pace.
    wait(2.5f);
    EXPECT_EQ(calls, "a");
    EXPECT_NEAR(node->rotation(), 25, 0.01f);
}

TEST_F(ActionsTest, NothingRunsAfterACallbackThatEndsTheActions) {
    const std::function<void(Node*)> endings[] = {
        [](Node* target) { target->stopAllActions(); },
        [](Node* target) { target->stopActionByTag(7); },
        [](Node* target) { target->removeFromParent(); },
        [](Node* target) { target->parent()->removeFromParent(); },
    };
    for (const auto& ending : endings) {
        // The target has a parent of its own, so that the last ending can remove that parent and
        // leave the scene alone.
        Node* target = scene->add<Node>()->add<Node>();
        Action* steps =
            act::sequence(act::delay(0.1f), note('a'), act::call([&] { ending(target); }), note('x'));
        target->runAction(
            act::sequence(act::spawn(act::repeat(3, steps), act::sequence(act::delay(0.2f), note('y'))),
                          note('z')),
            7);
        // One second would be enough for all three rounds and for `y` and `z`, so the ending
        // strikes with work left in the same frame.
        runLongFrame(1);
        runFrames();
    }
    node->runAction(act::sequence(note('b'), act::removeSelf(), note('x')));
    runFrames(2);
    // One `a` from each of the four endings, then the `b` before the node removes itself.
    EXPECT_EQ(calls, "aaaab");
}

TEST_F(ActionsTest, AnActionCanBeRunAgainEvenFromItsOwnCallback) {
    RefPtr<Action> action;
    // The lambda captures the reference, because `action` is still null while the sequence is
    // being built.
    action = act::sequence(act::moveBy(0.5f, {10, 0}), note('a'), act::call([&] {
                               if (calls == "a") node->runAction(action);
                           }),
                           note('b'));
    node->runAction(action);
    wait(1);
    // The restart after the first `a` drops the rest of that run, including its `b`. The second
    // run finds `aa`, does not start again and goes on to `b`.
    EXPECT_EQ(calls, "aab");
    EXPECT_EQ(node->position(), Vec2(20, 0));

    Node* other = scene->add<Node>();
    node->runAction(action);
    wait(0.25f);
    // An action runs on one node at a time: starting it here takes it from the first node, which
    // stays at 20 + 5.
    other->runAction(action);
    wait(1);
    EXPECT_THAT(node->position(), isNear({25, 0}));
    EXPECT_EQ(other->position(), Vec2(10, 0));
}

TEST_F(ActionsTest, AMemberThatIsStartedElsewhereGoesOnThere) {
    Node* other = scene->add<Node>();
    Action* move = act::moveBy(1, {10, 0});
    node->runAction(move);
    node->runAction(act::sequence(move, note('x')));
    // The last start wins, so the move belongs to this sequence. Stopping the first node's actions
    // later does not reach it, and `x` never comes.
    other->runAction(act::sequence(move, note('a')));
    wait(0.5f);
    node->stopAllActions();
    wait(0.5f);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(other->position(), Vec2(10, 0));
    EXPECT_EQ(calls, "a");
}

TEST_F(ActionsTest, ActionsWaitWhileTheirOwnNodeIsNotActive) {
    const RefPtr<Node> parent = makeRef<Node>();
    Node* child = parent->add<Node>();
    parent->runAction(act::rotateBy(1, 60));
    child->runAction(act::rotateBy(1, 60));
    const auto rotationsAfterTenFrames = [&] {
        runFrames(10);
        return Vec2(parent->rotation(), child->rotation());
    };
    EXPECT_THAT(rotationsAfterTenFrames(), isNear({0, 0}));
    scene->addChild(parent);
    EXPECT_THAT(rotationsAfterTenFrames(), isNear({10, 10}));
    parent->pause();
    // A pause holds up the parent's own actions and not those of its child.
    EXPECT_THAT(rotationsAfterTenFrames(), isNear({10, 20}));
    parent->removeFromParent(false);
    EXPECT_THAT(rotationsAfterTenFrames(), isNear({10, 20}));
    scene->addChild(parent);
    // Removal with `false` keeps the actions, and coming back to the scene also ends the pause.
    EXPECT_THAT(rotationsAfterTenFrames(), isNear({20, 30}));
    parent->removeFromParent();
    scene->addChild(parent);
    // Plain removal drops the actions of the whole subtree, so there is nothing left to go on
    // with.
    EXPECT_THAT(rotationsAfterTenFrames(), isNear({20, 30}));
}

TEST_F(ActionsTest, AnAnimationShowsEachFrameForItsDelayAndKeepsTheLast) {
    const RefPtr<Texture> sheet = Texture::fromImage(Image(4, 4, Bytes(64)));
    // The null frame takes no time, so two loops of three images at two frames each last 12
    // frames.
    Animation animation{.frames = {nullptr}, .delayPerFrame = 2 * tests::kFrameSeconds, .loops = 2};
    for (const float width : {1.0f, 2.0f, 3.0f})
        animation.frames.push_back(makeRef<SpriteFrame>(sheet, Rect{0, 0, width, 1}, Size{width, 1}, Vec2()));

    Sprite* sprite = scene->add<Sprite>();
    sprite->runAction(act::animate(animation));
    // A plain node has no image to change, and the action has to put up with that.
    node->runAction(act::animate(animation));
    std::string widths;
    for (int frame = 0; frame < 13; ++frame) {
        runFrames();
        widths += std::to_string(std::lround(sprite->contentSize().width));
    }
    // The first look comes one frame in, so width 1 is seen once in the first loop and twice in
    // the second. From frame 12 on the last image stays.
    EXPECT_EQ(widths, "1223311223333");
    EXPECT_EQ(sprite->actionCount(), 0);
}

TEST_F(ActionsTest, AProgressTimerFillsFromWhereItIs) {
    auto* timer = scene->add<ProgressTimer>();
    timer->setPercentage(20);
    timer->runAction(act::progressTo(1, 80));
    node->runAction(act::progressTo(1, 80));
    wait(0.5f);
    EXPECT_NEAR(timer->percentage(), 50, 0.01f);
}

}  // namespace
