/*
 * Checks where a text bubble places itself beside a node, where its arrow points, and how it fades
 * in and is dismissed. The bubble is measured in world coordinates, because it is a child of the
 * scene and not of the node it points at. Boxes of a fixed size serve as nodes, which lets the
 * expected positions be worked out from a screen 400 wide. Fading takes time, so the tests wait
 * 0.2 seconds before they read the final opacity.
 */
#include "engine/input/Input.h"
#include "framework/nodes/Factories.h"
#include "framework/optional/widgets/TextBubble.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using zqui::TextBubble;

class TextBubbleTest : public UiTest {
protected:
    TextBubbleTest() {
        addFrame("zqui/widget/bubble_name.png", 43, 43);
        addFrame("zqui/widget/bubble_name_arrow.png", 24, 18);
    }

    /// A box of 40 by 40 with its bottom left corner here.
    Node* target(Vec2 corner) {
        auto* node = scene->add<Node>();
        node->setContentSize({40, 40});
        node->setPosition(corner);
        return node;
    }

    TextBubble* bubble(const std::string& text) { return qelvar::create<TextBubble>(text, 26); }

    // The arrow's position is relative to the bubble, so it is converted before it can be compared
    // with a node's.
    static float arrowX(const TextBubble& bubble) { return bubble.toWorld(bubble.arrow()->position()).x; }
};

TEST_F(TextBubbleTest, ABubbleAboveANodeKeepsClearOfTheScreensSidesWithItsArrowOverTheNode) {
    // A bubble edge of -1 is not checked. With both at -1 the bubble has room on both sides and is
    // centred on its node.
    struct Case {
        float nodeX;
        float bubbleLeft;
        float bubbleRight;
    };
    const TextBubble::Margin margin{20, 12, 20, 12};
    for (const Case& test :
         {Case{0, margin.left, -1}, Case{360, -1, 400 - margin.right}, Case{180, -1, -1}}) {
        Node* node = target({test.nodeX, 200});
        TextBubble* shown = bubble("Golden key");
        shown->setMargin(margin);
        shown->showOnTop(node);
        ASSERT_EQ(shown->parent(), scene);
        EXPECT_EQ(shown->zOrder(), 1000);

        const Rect box = shown->worldBox();
        const Size text = shown->label()->contentSize();
        EXPECT_EQ(box.size(), Size(text.width + 40, text.height + 24));
        // The node's top is at 200 + 40 = 240, and the bubble keeps 8 points above it for the
        // arrow.
        EXPECT_FLOAT_EQ(box.y, 248);
        // The middle of the node, even where the margin has pushed the bubble aside. At nodeX 360
        // the arrow stands at 380, which is just the bubble's right limit of 400 - 20.
        EXPECT_FLOAT_EQ(arrowX(*shown), test.nodeX + 20);
        if (test.bubbleLeft >= 0) {
            EXPECT_FLOAT_EQ(box.x, test.bubbleLeft);
        } else if (test.bubbleRight >= 0) {
            EXPECT_FLOAT_EQ(box.maxX(), test.bubbleRight);
        } else {
            EXPECT_FLOAT_EQ(box.center().x, 200);
        }
        // The bubble starts clear and fades in, so its place is already final while it cannot be
        // seen.
        EXPECT_EQ(shown->opacity(), 0);
        wait(0.2f);
        EXPECT_EQ(shown->opacity(), 255);
    }
}

TEST_F(TextBubbleTest, ABubbleOnTheLeftPointsRightAndStaysAboveTheBottomMargin) {
    TextBubble* shown = bubble("Golden key");
    // The node's middle is at height 20, too low for a bubble centred on it, so the bottom margin
    // decides.
    shown->showOnLeft(target({300, 0}));
    const Rect box = shown->worldBox();
    EXPECT_FLOAT_EQ(box.maxX(), 300 - 16);
    EXPECT_FLOAT_EQ(box.y, shown->margin().bottom);
    EXPECT_EQ(shown->arrow()->rotation(), -90);
    // Here the arrow stays at half the bubble's height and does not follow the node, unlike the
    // arrow of a bubble on top.
    EXPECT_FLOAT_EQ(shown->arrow()->position().y, box.height / 2);
}

TEST_F(TextBubbleTest, ABubbleShownAgainPointsAtItsNewNode) {
    TextBubble* shown = bubble("Golden key");
    shown->showOnTop(target({0, 200}));
    // Leaves the arrow turned and on the side; the calls below have to undo both.
    shown->showOnLeft(target({300, 100}));
    for (const float nodeX : {0.0f, 180.0f}) {
        shown->showOnTop(target({nodeX, 200}));
        EXPECT_FLOAT_EQ(arrowX(*shown), nodeX + 20);
        EXPECT_EQ(shown->arrow()->rotation(), 0);
    }
}

TEST_F(TextBubbleTest, ALongTextWrapsAtTheMaximumWidth) {
    TextBubble* shown = bubble("A golden key that opens the old chest under the stairs");
    shown->setMaxWidth(200);
    shown->showOnTop(target({180, 100}));
    // The limit holds for the whole bubble, not just for its label.
    EXPECT_LE(shown->contentSize().width, 200);
    // Too high for a single line, so the text did wrap.
    EXPECT_GT(shown->label()->contentSize().height, 40);
}

TEST_F(TextBubbleTest, TheFirstTouchAnywhereFadesItAndGoesThrough) {
    TextBubble* shown = bubble("Golden key");
    shown->showOnTop(target({180, 100}));
    wait(0.2f);
    bool groundTouched = false;
    const RefPtr listener = makeRef<TouchListener>();
    // The assignment's value is returned as well, so the listener both notes the touch and claims
    // it.
    listener->onBegan = [&](Touch&, Event&) { return groundTouched = true; };
    Input::shared().addFixedListener(listener.get(), 1);

    // Far from the bubble and its node.
    tap({10, 10});
    EXPECT_TRUE(shown->isDismissed());
    EXPECT_TRUE(groundTouched);
    wait(0.2f);
    EXPECT_EQ(shown->opacity(), 0);
    // A dismissed bubble is only faded out. It stays in the scene, which lets display() bring it
    // back.
    EXPECT_EQ(shown->parent(), scene);

    shown->display();
    wait(0.2f);
    tap({10, 10});
    wait(0.2f);
    // After display() a touch no longer fades it.
    EXPECT_EQ(shown->opacity(), 255);
    // The listener refers to a local of this test, so it must not stay registered beyond it.
    Input::shared().removeListener(listener.get());
}

TEST_F(TextBubbleTest, ANodeInNoSceneGetsNoBubble) {
    auto* loose = makeAuto<Node>();
    TextBubble* shown = bubble("Golden key");
    shown->showOnTop(loose);
    shown->showOnLeft(loose);
    EXPECT_EQ(shown->parent(), nullptr);
}

}  // namespace
}  // namespace tests
