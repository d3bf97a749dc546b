/*
 * Turns small XML texts into actions, runs them on nodes and checks the nodes after a set time.
 * The helpers write the text as an asset and then either run it on a node, which also applies the
 * attributes of the outer element, or just build the action for inspection. Tests cover single
 * actions, groups, repeats and eases, then whole sets that address nodes by name. Frame animations
 * and skeletons follow, and a fixture with a tall screen covers the alternative offset. Several
 * expectations depend on the square scene, where 50% of the width is 200.
 */
#include <nlohmann/json.hpp>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/actions/ActionBuilder.h"
#include "framework/nodes/Factories.h"
#include "framework/skeleton/SpineAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;

// Each helper overwrites the same asset, so a text has to be read again on every run for these
// tests to hold.
class ActionBuilderTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    // The text's root must be an Action or ActionSet element whose children are the actions.
    void run(Node* node, const std::string& xml, const ActionCallbacks& callbacks = {}) {
        writeAsset("motion.xml", xml);
        runActionWithXml(node, "motion", callbacks);
    }

    // Here the root element is itself the action. The result is null if nothing can be built from
    // it.
    Action* build(const std::string& xml) {
        writeAsset("motion.xml", xml);
        return createActionWithXml("motion");
    }

    /// A new node, once the action has run on it for so long.
    Node* after(float seconds, const std::string& action) {
        auto* node = scene->add<Node>();
        run(node, "<Action>" + action + "</Action>");
        wait(seconds);
        return node;
    }

    // Action sets find their targets by this name.
    Node* addNamed(Node* parent, std::string name) {
        auto* node = parent->add<Node>();
        node->setName(std::move(name));
        return node;
    }
};

TEST_F(ActionBuilderTest, EachTypeChangesItsProperty) {
    // The target is (200, 40), as 50% refers to the parent's width of 400. Half of the time gives
    // (100, 20).
    EXPECT_THAT(after(0.5f, R"(<MoveTo duration="1" pos="50%,40"/>)")->position(), isNear({100, 20}));
    EXPECT_THAT(after(1, R"(<MoveBy duration="1" offset="5,6" offsetX="7,8"/>)")->position(), isNear({5, 6}));
    EXPECT_THAT(after(0.1f, R"(<Place pos="3,4"/>)")->position(), isNear({3, 4}));
    // At t = 0.25 the first control point weighs 3 * 0.75 * 0.75 * 0.25 = 27/64, the second 9/64
    // and the end 1/64. With 64 as the coordinate, x is 27 + 1 = 28 and y is 9 + 1 = 10.
    EXPECT_THAT(after(0.25f, R"(<BezierTo duration="1" c1="64,0" c2="0,64" end="64,64"/>)")->position(),
                isNear({28, 10}));
    // A value for both axes wins over the one for x. With x alone, y keeps its scale of 1.
    EXPECT_THAT(after(1, R"(<Scale duration="1" value="3" x="2"/>)")->scale(), isNear({3, 3}));
    EXPECT_THAT(after(1, R"(<Scale duration="1" x="2"/>)")->scale(), isNear({2, 1}));
    EXPECT_EQ(after(1, R"(<ResizeTo duration="1" size="30,25%"/>)")->contentSize(), (Size{30, 100}));
    EXPECT_EQ(after(1, R"(<RotateBy duration="1" angle="-90"/>)")->rotation(), -90);
    // The leading 80 has no effect on the colour that is set.
    EXPECT_EQ(after(1, R"(<TintTo duration="1" color="#80ff0000"/>)")->color(), kRed);
    // The opacity is kept in eight bits, so 300 becomes 300 - 256 = 44.
    EXPECT_EQ(after(1, R"(<FadeTo duration="1" opacity="300"/>)")->opacity(), 44);
    EXPECT_EQ(after(1, R"(<FadeOut duration="1"/>)")->opacity(), 0);
    EXPECT_FALSE(after(0.1f, "<Hide/>")->isVisible());
    EXPECT_TRUE(after(0.1f, "<Sequence><Hide/><Show/></Sequence>")->isVisible());

    const size_t children = scene->children().size();
    after(0.1f, "<RemoveSelf/>");
    // The helper added a node and the action removed it, which leaves the count as it was.
    EXPECT_EQ(scene->children().size(), children);
}

TEST_F(ActionBuilderTest, WhatCannotBeBuiltIsLeftOutOfItsGroup) {
    // Names are case-sensitive, a scale needs at least one value, and a group whose members all
    // fail counts as empty.
    for (const char* xml : {"<fadeIn/>", R"(<Scale duration="1"/>)", R"(<CallFunc func="unknown"/>)",
                            "<Sequence/>", "<Spawn><Wobble/></Spawn>"}) {
        EXPECT_EQ(build(xml), nullptr) << xml;
    }
    // The unknown function and the bare text are skipped, which leaves delays of 1 and 2. In
    // sequence they last 3, side by side 2.
    const std::string members = R"(<Delay duration="1"/><CallFunc func="unknown"/>text<Delay duration="2"/>)";
    EXPECT_EQ(build("<Sequence>" + members + "</Sequence>")->duration(), 3);
    EXPECT_EQ(build("<Spawn>" + members + "</Spawn>")->duration(), 2);
    EXPECT_EQ(makeAction(Json(7)), nullptr);
}

TEST_F(ActionBuilderTest, OnlyWhatTakesTimeIsRepeated) {
    // One turn takes 0.1 seconds and adds 10 degrees. Within 0.5 seconds three turns give 30 and
    // the endless -1 gives 50, while 0, 1 and -2 mean a single turn.
    const std::pair<std::string, float> cases[] = {{"0", 10}, {"1", 10}, {"-2", 10}, {"3", 30}, {"-1", 50}};
    for (const auto& [times, angle] : cases) {
        const std::string action = R"(<RotateBy duration="0.1" angle="10" repeat=")" + times + "\"/>";
        EXPECT_NEAR(after(0.5f, action)->rotation(), angle, 0.01) << times;
    }

    int calls = 0;
    // A call takes no time, so repeating it without end could never let a frame finish. It runs
    // once instead.
    run(scene, R"(<Action><CallFunc func="count" repeat="-1"/></Action>)", {{"count", [&] { ++calls; }}});
    runFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionBuilderTest, EveryEaseHasItsName) {
    // Stops after 0.05 of 0.2 seconds. As the full angle is 1, the rotation is the eased share
    // itself.
    const auto shareAtQuarter = [&](const std::string& attributes) {
        return after(0.05f, R"(<RotateBy duration="0.2" angle="1" )" + attributes + "/>")->rotation();
    };
    int ease = 0;
    // The counter walks through the Ease values, so curves and directions must be nested in the
    // order of that enumeration: three directions for one curve, then the next curve.
    for (const char* curve :
         {"", "Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
        for (const std::string direction : {"easeIn", "easeOut", "easeInOut"}) {
            EXPECT_NEAR(shareAtQuarter("ease='" + direction + curve + "'"),
                        Easing(static_cast<Ease>(ease++), 0.3f)(0.25f), 1e-4)
                << direction << curve;
        }
    }
    // The rate is the exponent: 0.25 squared is 0.0625. The name after it has a wrong capital and
    // falls back to an even pace.
    EXPECT_NEAR(shareAtQuarter("ease='easeIn' rate='2'"), 0.0625, 1e-4);
    EXPECT_NEAR(shareAtQuarter("ease='EaseInQuad'"), 0.25, 1e-4);
}

TEST_F(ActionBuilderTest, TheFirstStateIsSetBeforeTheActionStarts) {
    auto* node = scene->add<Node>();
    Node* grandchild = node->add<Node>()->add<Node>();
    // Must be stopped by stopAll. If it ran on, it would shift the position checked at the end.
    node->runAction(act::moveBy(1, {100, 100}));
    // The attributes take effect at once, before a frame has run. The specific scaleX overrides
    // scale for its axis, a fraction of opacity is cut off, and a word other than a truth value
    // hides the node.
    run(node, R"(<Action size="10,20" scale="2" scaleX="3" pos="50%" move="1,2" anchor="1,0.5" rotate="45"
                         opacity="55.9" cascadeOpacity="true" visible="perhaps" stopAll="true">
                   <FadeIn duration="1"/><RemoveSelf/>
                 </Action>)");
    EXPECT_EQ(node->contentSize(), (Size{10, 20}));
    EXPECT_THAT(node->scale(), isNear({3, 2}));
    EXPECT_THAT(node->anchor(), isNear({1, 0.5f}));
    EXPECT_EQ(node->rotation(), 45);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(grandchild->displayedOpacity(), 55);

    wait(0.5f);
    // The fade runs from 55 to 255 and is halfway at 155. RemoveSelf waits its turn behind it, so
    // the node is still there.
    EXPECT_EQ(node->opacity(), 155);
    // A position with one value leaves y at 0. Adding the move of (1, 2) to (200, 0) gives (201,
    // 2).
    EXPECT_THAT(node->position(), isNear({201, 2}));
}

TEST_F(ActionBuilderTest, ASetSkipsUnknownIdsAndEndsAtAnEmptyEntry) {
    auto* root = scene->add<Node>();
    Node* deep = addNamed(root->add<Node>(), "deep");
    Node* last = addNamed(root, "last");
    auto* clip = root->add<ClippingNode>(makeAuto<Node>());
    clip->setName("clip");
    // The set's own attributes go to the root, as does an entry without an id. The empty entry
    // ends the set, so the one after it must not hide its node.
    writeAsset("set.xml", R"(<ActionSet rotate="5">
                               <Action nodeId="nobody"/>
                               <Action nodeId="deep"><Place pos="${x},2"/></Action>
                               <Action><Place pos="3,4"/></Action>
                               <Action nodeId="clip" rotate="9"><Place pos="5,6"/></Action>
                               <Action/>
                               <Action nodeId="last"><Hide/></Action>
                             </ActionSet>)");
    // The parameters fill in the placeholder, which makes the position "1,2".
    runActionWithXml(root, "set", Json{{"x", "1"}});
    runActionWithXml(nullptr, "set");
    runFrames();

    EXPECT_EQ(root->rotation(), 5);
    EXPECT_THAT(deep->position(), isNear({1, 2}));
    EXPECT_THAT(root->position(), isNear({3, 4}));
    // For a clipping node the attributes apply to the node itself, but its actions run on the
    // stencil.
    EXPECT_EQ(clip->rotation(), 9);
    EXPECT_THAT(clip->position(), isNear({0, 0}));
    EXPECT_THAT(clip->stencil()->position(), isNear({5, 6}));
    EXPECT_TRUE(last->isVisible());
}

TEST_F(ActionBuilderTest, AnimateShowsTheNumberedFrames) {
    // Describes a frame of one pixel in the form of a sprite sheet's property list.
    const auto frame = [](const std::string& number) {
        const std::string one = "<integer>1</integer>";
        return "<key>f" + number + ".png</key><dict><key>x</key>" + one + "<key>y</key>" + one +
               "<key>width</key>" + one + "<key>height</key>" + one + "</dict>";
    };
    const auto texture = solidTexture(4, 4, kRed);
    ASSERT_TRUE(SpriteFrameCache::shared().addSheetText(
        "<plist><dict><key>frames</key><dict>" + frame("1") + frame("2") + "</dict></dict></plist>",
        texture));

    // Left open at the end so that each use can add its attributes and close the element.
    const std::string animate = R"(<Animate src="f%d.png" start="1" end="2" )";
    // Without a delay the two frames take no time. With 0.5 seconds each they last 1.
    EXPECT_EQ(build(animate + "/>")->duration(), 0);
    EXPECT_EQ(build(animate + R"(delay="0.5"/>)")->duration(), 1);

    auto* sprite = scene->add<Sprite>();
    sprite->runAction(build(animate + R"(delay="0.5" loops="2"/>)"));
    // One loop shows f1 until 0.5 and f2 until 1.0. So 0.75 falls on f2, and 1.25 on f1 in the
    // second loop.
    wait(0.75f);
    EXPECT_EQ(sprite->imageName(), "f2.png");
    wait(0.5f);
    EXPECT_EQ(sprite->imageName(), "f1.png");
}

TEST_F(ActionBuilderTest, ASpineActionStartsAnAnimationOnASkeletonOnly) {
    writeAsset("figure.png", pngBytes(*solidImage(2, 2, kRed)));
    writeAsset("figure.atlas", "page figure.png");
    writeAsset("figure.json", R"({"animations": {"wave": {"duration": 0.5}}})");
    auto* figure = make<SpineAnimation>(scene, "figure.json");
    std::vector<std::string> completed;
    figure->setOnCompleteCallback([&](const std::string& name) { completed.push_back(name); });

    const std::string action = R"(<SpineAction track="2" name="wave" loop="true"/>)";
    run(figure, "<Action>" + action + "</Action>");
    // A plain node gets no action from this. The wait inside the helper also moves the figure on
    // by 1.2 seconds, enough for two full rounds of 0.5.
    EXPECT_EQ(after(1.2f, action)->actionCount(), 0);
    EXPECT_THAT(completed, testing::ElementsAre("wave", "wave"));
    EXPECT_NE(figure->skeleton()->track(2), nullptr);
}

class TallScreenActionTest : public ActionBuilderTest {
protected:
    // Much taller than wide, unlike the square scene above, where the plain offset wins.
    TallScreenActionTest() : ActionBuilderTest({100, 1624}) {}
};

TEST_F(TallScreenActionTest, AMovePrefersItsOtherOffset) {
    EXPECT_THAT(after(0.1f, R"(<MoveBy offset="5,6" offsetX="7,8"/>)")->position(), isNear({7, 8}));
    // Without the other offset, the plain one still serves on a tall screen.
    EXPECT_THAT(after(0.1f, R"(<MoveBy offset="5,6"/>)")->position(), isNear({5, 6}));
}

}  // namespace
}  // namespace tests
