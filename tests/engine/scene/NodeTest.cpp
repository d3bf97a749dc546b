/*
 * Checks the tree of nodes: transforms, opacity, drawing order, the leaving out of children that
 * are not in view, and removal from within callbacks. Probes record who was drawn and whether they
 * were told of a move, and drawFrame returns those notes for a single frame. Several tests depend
 * on a quiet first frame, since a node counts as moved when it is first drawn. The last test
 * covers the mapping between frame and design area.
 */
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;
using tests::isNear;

namespace {

/// Notes each of its drawings: its name, and whether it was told that it had moved.
class Probe : public Node {
public:
    using Drawings = std::vector<std::pair<std::string, bool>>;

    Probe(Drawings& drawings, std::string name, int z = 0) : _drawings(drawings) {
        setName(std::move(name));
        setZOrder(z);
    }

protected:
    void draw(Renderer&, const Transform&, bool moved) override { _drawings.emplace_back(name(), moved); }

private:
    Drawings& _drawings;
};

class NodeTest : public tests::EngineTest {
protected:
    // Empties the list as it returns it, so the notes of one frame never mix with those of the
    // next.
    Probe::Drawings drawFrame() {
        runFrames();
        return std::exchange(drawings, {});
    }

    Probe::Drawings drawings;
};

}  // namespace

TEST_F(NodeTest, ScaleAndRotationGoAboutTheAnchor) {
    Node* parent = scene->add<Node>();
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* node = parent->add<Node>();
    node->setContentSize({40, 20});
    node->setAnchor(kCenterAnchor);
    node->setPosition({10, 0});
    // The anchor lies at (20, 10) in the node and at 100 + 2 * 10 = 120 across the world. The
    // point (40, 10) is 20 to its right, which the turn makes 20 below and the parent's scale 40:
    // (120, 60).
    node->setRotation(90);

    EXPECT_THAT(node->toWorld({20, 10}), isNear({120, 100}));
    EXPECT_THAT(node->toWorld({40, 10}), isNear({120, 60})) << "a positive angle turns clockwise";
    EXPECT_THAT(node->toLocal({120, 60}), isNear({40, 10}));
    EXPECT_THAT(node->boundingBox().origin(), isNear({0, -20}));
    EXPECT_THAT(node->worldBox().size().toVec2(), isNear({40, 80}));

    // The position now places the lower left corner, while turning still goes about the centre:
    // (10, 0) + (20, 10) is (30, 10).
    node->setIgnoresAnchor(true);
    EXPECT_THAT(node->boundingBox().center(), isNear({30, 10}));

    // A scale of zero cannot be undone, so toLocal must return a point outside the node, or a node
    // without any size could be hit.
    parent->setScale(0);
    EXPECT_FALSE(Rect::from({}, node->contentSize()).contains(node->toLocal({100, 100})));
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyWhereItCascades) {
    Node* parent = scene->add<Node>();
    Node* child = parent->add<Node>();
    Node* grandchild = child->add<Node>();
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128);

    parent->setCascadesOpacity(true);
    // 128 * 128 / 255 is 64. The grandchild stays at 255, because its own parent does not cascade.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(grandchild->displayedOpacity(), 255);
    EXPECT_EQ(parent->add<Node>()->displayedOpacity(), 128);

    child->setCascadesOpacity(true);
    child->removeFromParent();
    EXPECT_EQ(grandchild->displayedOpacity(), 128);
}

TEST_F(NodeTest, DrawingGoesByZOrderThenArrival) {
    auto* parent = scene->add<Probe>(drawings, "parent");
    auto* first = parent->add<Probe>(drawings, "first");
    auto* second = parent->add<Probe>(drawings, "second", 1);
    auto* behind = parent->add<Probe>(drawings, "behind", -1);
    auto* inner = behind->add<Probe>(drawings, "inner", 9);
    // The new order counts as a new arrival: first now comes after second, which already had 1.
    // The 9 of inner matters only among the children of behind, so it is still drawn before the
    // parent.
    first->setZOrder(1);

    const std::vector<Node*> order{behind, inner, parent, second, first};
    const auto drawn = drawFrame();
    ASSERT_EQ(drawn.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(drawn[i].first, order[i]->name());
        for (size_t j = 0; j < order.size(); ++j)
            EXPECT_EQ(order[i]->isDrawnAfter(*order[j]), i > j) << i << j;
    }
}

TEST_F(NodeTest, DrawIsToldWhenAnAncestorMovedEvenWhileItWasHidden) {
    Node* parent = scene->add<Node>();
    auto* probe = parent->add<Probe>(drawings, "probe");
    EXPECT_THAT(drawFrame(), ElementsAre(Pair("probe", true)));
    EXPECT_THAT(drawFrame(), ElementsAre(Pair("probe", false)));
    parent->setX(5);
    EXPECT_THAT(drawFrame(), ElementsAre(Pair("probe", true)));

    probe->setVisible(false);
    parent->setX(9);
    EXPECT_THAT(drawFrame(), ElementsAre());
    probe->setVisible(true);
    // The move happened while the probe was hidden and is reported in the first frame that draws
    // it again.
    EXPECT_THAT(drawFrame(), ElementsAre(Pair("probe", true)));
}

TEST_F(NodeTest, ANodeThatLeavesWhileItIsDrawnCostsItsSiblingNothing) {
    struct Leaver : Node {
        void draw(Renderer&, const Transform&, bool moved) override {
            // The node stays for the first frame, while the scene is at 0, and removes itself in
            // the frame after the scene has moved. Taking it out of the list being drawn must not
            // skip the sibling or lose its news of the move.
            if (moved && parent()->position().x > 0) removeFromParent();
        }
    };
    scene->add<Leaver>();
    scene->add<Probe>(drawings, "sibling");
    drawFrame();
    scene->setX(5);
    EXPECT_THAT(drawFrame(), ElementsAre(Pair("sibling", true)));
}

TEST_F(NodeTest, OfManyChildrenThoseOutOfViewAreLeftOutAndComeBackInTheirPlace) {
    const auto red = tests::solidTexture(40, 40, tests::kRed);
    auto* strip = scene->add<Probe>(drawings, "strip");
    auto* behind = strip->add<Probe>(drawings, "behind", -1);
    behind->setX(-5000);
    std::vector<Sprite*> pictures;
    for (int i = 0; i < 100; ++i) {
        pictures.push_back(strip->add<Sprite>(red));
        // Side by side, 40 points wide, the pictures stretch over 4000 points, of which the view
        // shows 400, so ten of them.
        pictures.back()->setPosition({40.0f * i + 20, 20});
    }
    strip->add<Probe>(drawings, "front")->setX(5000);
    EXPECT_THAT(drawFrame(), ElementsAre(Pair("behind", true), Pair("strip", true), Pair("front", true)))
        << "what may draw anywhere is always visited, in its order";
    EXPECT_EQ(Renderer::shared().stats().quads, 10);

    // Moved while out of view, and then brought into it.
    pictures[50]->setY(100);
    // Pictures 50 to 59 come into view. The first must appear at its new height, (20, 100), and no
    // longer at (20, 20).
    strip->setX(-2000);
    const auto shot = tests::screenshot();
    EXPECT_EQ(Renderer::shared().stats().quads, 10);
    EXPECT_EQ(tests::colorAt(*shot, {20, 100}), tests::kRed);
    EXPECT_EQ(tests::colorAt(*shot, {20, 20}), kBlack);
    EXPECT_EQ(tests::colorAt(*shot, {60, 20}), tests::kRed);
}

TEST_F(NodeTest, OfManyChildrenOnePassedOverComesBackInItsPlaceWhenASiblingChangesThemMidFrame) {
    /// Shows its children only inside an area, when one is set.
    struct Window : Node {
        void drawTree(Renderer& renderer, const Transform& toWorld, bool moved) override {
            if (area) renderer.pushClipRect(*area);
            Node::drawTree(renderer, toWorld, moved);
            if (area) renderer.popClipRect();
        }
        std::optional<Rect> area;
    };
    /// Adds a sibling while it is drawn, once it is told to.
    struct Adder : Node {
        void draw(Renderer&, const Transform&, bool) override {
            // Clears the flag first, so one sibling is added however often the node is drawn.
            if (std::exchange(adds, false)) parent()->add<Node>();
        }
        bool adds = false;
    };
    const auto red = tests::solidTexture(40, 40, tests::kRed);
    auto* window = scene->add<Window>();
    Node* strip = window->add<Node>();
    auto* adder = strip->add<Adder>();
    strip->add<Sprite>(red)->setPosition({40, 40});
    while (strip->children().size() < 64) strip->add<Node>();
    runFrames();

    // Moved while out of view, then brought into view by the clip alone, in a frame in which a sibling
    // drawn before it changes the children.
    window->area = Rect{300, 300, 10, 10};
    // The sprite belongs at (140, 40) from now on but lies outside the clip, so it is passed over
    // in the frame that follows. It has to catch up on the move later, when the strip itself no
    // longer moves, or it would appear at its old place, (40, 40).
    strip->setX(100);
    runFrames();
    window->area.reset();
    adder->adds = true;
    const auto shot = tests::screenshot();
    EXPECT_EQ(tests::colorAt(*shot, {140, 40}), tests::kRed);
    EXPECT_EQ(tests::colorAt(*shot, {40, 40}), kBlack);
}

TEST_F(NodeTest, OfTwoTreesTheNewerCountsAsInFront) {
    const auto older = makeRef<Node>();
    const auto newer = makeRef<Node>();
    // The roots decide, not the nodes compared: the child of the newer tree is made before the
    // child of the older one and still counts as in front.
    EXPECT_TRUE(newer->add<Node>()->isDrawnAfter(*older->add<Node>()));
    EXPECT_FALSE(older->isDrawnAfter(*newer));
}

TEST_F(NodeTest, AnExitCallbackMayRemoveTheNodeItsSiblingAndItsParent) {
    Node* parent = scene->add<Node>();
    Node* node = parent->add<Node>();
    Node* sibling = parent->add<Node>();
    int exits = 0;
    sibling->setExitCallback([&] { ++exits; });
    node->setExitCallback([&] {
        ++exits;
        // Drops the callback that is running, so whoever called it must keep it alive until it
        // returns.
        node->setExitCallback({});
        node->removeFromParent();
        sibling->removeFromParent();
        parent->removeFromParent();
    });
    runFrames();

    const int before = Node::liveCount();
    parent->removeAllChildren();
    // One exit for each node that has a callback, although both are removed again while the parent
    // is clearing its children.
    EXPECT_EQ(exits, 2);
    // Removed nodes stay alive until a frame has run; only then do the parent and its two children
    // go.
    EXPECT_EQ(Node::liveCount(), before);
    runFrames();
    EXPECT_EQ(Node::liveCount(), before - 3);
}

TEST_F(NodeTest, ANodeThatItsExitCallbackPutsBackStays) {
    Node* node = scene->add<Node>();
    node->setExitCallback([&] {
        node->setExitCallback({});
        node->removeFromParent();
        // The node is back in the tree before the outer removal has finished, and that removal
        // must not take it out again.
        scene->addChild(node);
    });
    node->removeFromParent();
    EXPECT_EQ(node->parent(), scene);
    EXPECT_TRUE(node->isRunning());
}

TEST(ViewTest, TheDesignAreaIsCentredInAFrameOfAnotherShape) {
    View view("test", {1000, 500});
    view.setDesignSize({100, 200});
    // The scale is the smaller of 1000 / 100 and 500 / 200, so 2.5. The area is then 250 wide,
    // with (1000 - 250) / 2 = 375 left over on each side. Frame coordinates count down from the
    // top, design coordinates up from the bottom.
    EXPECT_EQ(view.viewport(), (Rect{375, 0, 250, 500}));
    EXPECT_THAT(view.toDesign({375, 0}), isNear({0, 200}));
    EXPECT_THAT(view.toFrame({100, 0}), isNear({625, 500}));
}
