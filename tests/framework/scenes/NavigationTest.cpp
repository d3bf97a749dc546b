/*
 * Follows scenes as they replace each other: the stack that remembers states, the built-in slides,
 * and transitions scripted in XML. A coloured page stands for a screen, so colours read from the
 * display show which scene is in front and where it has moved. The outgoing page saves itself into
 * a state when another is pushed, and popping that state restores an equal page. While a
 * transition runs, input is off and the transition stands in for the running scene;
 * expectArrivedAt() checks that both are over. Scripts end a transition by calling "finish".
 */
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/scenes/Navigation.h"
#include "framework/scenes/StatefulScene.h"
#include "framework/scenes/TransitionPopOut.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::HasSubstr;

/// A screen of one colour. It cannot be made in a clear one.
class Page : public StatefulScene {
public:
    bool init(Color fill) {
        _backdrop = add<ColorLayer>(fill);
        // A clear colour makes init() fail, so the tests can ask for a page that cannot be
        // created.
        return fill.a > 0;
    }

    bool init(SceneState* state) override {
        tab = opt(state->values(), "tab", 0);
        const auto* backdrop = state->object<ColorLayer>("backdrop");
        // A state without a backdrop cannot be restored. Otherwise only the colour is taken over,
        // and the new page gets a layer of its own.
        return backdrop && init(backdrop->color());
    }

    SceneState* getState() override {
        SceneState* state = makeState<Page>();
        // The keys here and in init() have to match: a tab under another name would come back as
        // 0, and a backdrop would fail the restore.
        state->values()["tab"] = tab;
        state->objects["backdrop"] = _backdrop;
        return state;
    }

    int tab = 0;

private:
    Node* _backdrop = nullptr;
};

class KeptDialog : public DialogBase {
    void makeContent() override {
        _content = makeAuto<Node>();
        // Leaves the page behind the dialog untinted, so its colour can still be compared.
        _bgOpacity = 0;
        setKeepDuringTransition();
    }
};

class NavigationTest : public EngineTest {
protected:
    // Puts the scene at the origin at once and calls "finish" after half a second.
    static inline const std::string kFinishLater = R"(
        <Action pos="0,0"><Sequence><Delay duration="0.5"/><CallFunc func="finish"/></Sequence></Action>)";

    Page* startOn(Color fill) {
        Page* page = create<Page>(fill);
        Director::shared().replaceScene(page);
        // The replacement takes effect with the next frames, not in the call above.
        runFrames();
        return page;
    }

    /// To a blue page, as far as the transition's first frame.
    Page* leaveThrough(const std::string& xml) {
        writeAsset("way.xml", xml);
        Page* page = replaceSceneWithAnim<Page>("way", kBlue);
        runFrames();
        return page;
    }

    static void expectArrivedAt(Scene* page) {
        // During a transition the running scene is the transition itself, so this holds only after
        // its end.
        ASSERT_EQ(Director::shared().runningScene(), page);
        EXPECT_THAT(page->position(), isNear({0, 0}));
        EXPECT_TRUE(Input::shared().isEnabled());
    }

    SceneStack& stack = SceneStack::globalStack;
};

TEST_F(NavigationTest, TheStackGivesStatesBackInReverseAndKeepsThemForTheFrame) {
    EXPECT_EQ(stack.top(), nullptr);
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(stack.popToRoot(), nullptr);

    // Weak, so that they show when a state is destroyed without keeping it alive.
    std::vector<WeakPtr<SceneState>> states;
    for (int i = 0; i < 3; ++i) stack.push(states.emplace_back(makeState<Page>()).get());
    // After these frames the stack alone keeps the states.
    runFrames();
    SceneState* third = stack.pop();
    EXPECT_EQ(third, states[2].get());
    // A bare state has no backdrop, so no page can be made from it.
    EXPECT_EQ(third->restore(), nullptr);
    EXPECT_EQ(stack.top(), states[1].get());
    // Returns the lowest state and empties the stack; the second state is dropped on the way.
    SceneState* root = stack.popToRoot();
    EXPECT_EQ(root, states[0].get());
    EXPECT_EQ(stack.top(), nullptr);

    // A popped state lives until the frame ends, which gives the caller time to restore it.
    runFrames();
    for (const auto& state : states) EXPECT_EQ(state.get(), nullptr);
}

TEST_F(NavigationTest, TheStackEndsWithTheEngine) {
    stack.push(startOn(kRed)->getState());
    restartEngine();
    EXPECT_EQ(stack.top(), nullptr);
}

TEST_F(NavigationTest, ForwardSlidesLeftAndBackSlidesRightToTheScreenAsItWas) {
    Page* first = pushScene<Page>(kRed);
    EXPECT_EQ(stack.top(), nullptr) << "a plain scene has no state";
    wait(0.4f);
    // Changed after the page was shown, so the 3 can only come from a state saved when the page is
    // left.
    first->tab = 3;

    Page* second = pushScene<Page>(kBlue);
    // One frame to start and 9 of the slide's 18 bring it halfway: the old page is at -200 of 400,
    // and the two meet at x = 200.
    runFrames(1 + 9);
    EXPECT_THAT(first->position(), isNear({-200, 0}));
    EXPECT_THAT(colorAt({195, 9}), isColor(kRed));
    EXPECT_THAT(colorAt({205, 9}), isColor(kBlue));
    runFrames(9 + 1);
    expectArrivedAt(second);

    auto* restored = dynamic_cast<Page*>(stack.pop()->restore());
    Director::shared().replaceScene(TransitionPopOut::create(kSlideSeconds, restored));
    runFrames(1 + 9);
    // Going back mirrors the way forward: the page being left moves right and uncovers the
    // restored one on the left.
    EXPECT_THAT(second->position(), isNear({200, 0}));
    EXPECT_THAT(colorAt({195, 9}), isColor(kRed));
    runFrames(9 + 1);
    expectArrivedAt(restored);
    EXPECT_EQ(restored->tab, 3);
}

TEST_F(NavigationTest, AScreenThatCannotBeMadeChangesNothing) {
    Page* first = startOn(kRed);
    SceneState* below = makeState<Page>();
    stack.push(below);
    EXPECT_EQ(pushScene<Page>(kTransparent), nullptr);
    EXPECT_EQ(pushSceneWithAnim<Page>("way", kTransparent), nullptr);
    EXPECT_EQ(replaceSceneWithAnim<Page>("way", kTransparent), nullptr);
    runFrames(2);
    expectArrivedAt(first);
    // The state of the running page must not be pushed when the new page fails, or going back
    // would lead to the page already shown.
    EXPECT_EQ(stack.top(), below);
}

TEST_F(NavigationTest, GoingOnDuringATransitionRemembersItsIncomingScreen) {
    writeAsset("way.xml", "<Transition><SceneIn>" + kFinishLater + "</SceneIn></Transition>");
    startOn(kRed);
    // The tab is set on the incoming page while its transition still runs, which marks the state
    // that the next push should save.
    pushSceneWithAnim<Page>("way", kGreen)->tab = 2;
    wait(0.2f);
    Page* third = pushSceneWithAnim<Page>("way", kBlue);
    // The first script's finish falls at 0.5 seconds and has passed by now, at 0.65. The second
    // script began at 0.2, so its own is due at 0.7.
    wait(0.45f);
    EXPECT_FALSE(Input::shared().isEnabled()) << "the first script's \"finish\" ends nothing";
    wait(0.1f);
    expectArrivedAt(third);
    // The green page, saved in mid-transition, comes off first and the red one after it.
    EXPECT_EQ(stack.pop()->values()["tab"], 2);
    EXPECT_EQ(stack.pop()->values()["tab"], 0);
}

TEST_F(NavigationTest, AScriptRunsUntilItCallsFinishAndTheLastOfItsKindHolds) {
    Page* first = startOn(kRed);
    Page* second = leaveThrough(R"(<Transition>
        <SceneIn><Action><CallFunc func="finish"/></Action></SceneIn>
        <SceneOut rotate="5"><Action><CallFunc func="finish"/></Action></SceneOut>
        <SceneIn>
          <Action><Sequence><MoveBy duration="1" offset="100,0"/><CallFunc func="finish"/></Sequence></Action>
        </SceneIn>
      </Transition>)");
    wait(0.5f);
    // Without a "pos" the incoming page starts one screen to the left, and half of the move makes
    // it -400 + 50. The finish calls of the first SceneIn and of the SceneOut have not ended the
    // transition.
    EXPECT_THAT(second->position(), isNear({-350, 0}));
    EXPECT_EQ(first->rotation(), 5);
    EXPECT_FALSE(Input::shared().isEnabled());
    wait(0.55f);
    // The move stops at -300, so it is the end of the transition that puts the page at the origin.
    expectArrivedAt(second);
    // Replacing, unlike pushing, saves no state.
    EXPECT_EQ(stack.top(), nullptr);
}

TEST_F(NavigationTest, KeptDialogsStayWithTheSceneThatIsInFront) {
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"isInSceneOnTop='true'", true}, {"isInSceneOnTop='false'", false}};
    for (const auto& [attribute, incomingInFront] : cases) {
        SCOPED_TRACE(attribute);
        Page* first = startOn(kRed);
        auto* dialog = show<KeptDialog>();
        Page* second = leaveThrough("<Transition " + attribute + "><SceneIn>" + kFinishLater +
                                    "</SceneIn></Transition>");
        // The script puts the incoming page over the whole screen, so the colour tells which of
        // the two is in front.
        EXPECT_THAT(colorAt({9, 9}), isColor(incomingInFront ? kBlue : kRed));
        EXPECT_EQ(dialog->parent(), incomingInFront ? second : first);
        wait(0.6f);
        // At the end the dialog belongs to the new page in every case; while the transition runs
        // it goes with the page in front.
        EXPECT_EQ(dialog->parent(), second);
    }
}

TEST_F(NavigationTest, ATransitionMayComeFromTwoActionFiles) {
    writeAsset("in.xml", kFinishLater);
    writeAsset("out.xml", R"(<Action><Place pos="50%,0"/></Action>)");
    startOn(kRed);
    Page* second = create<Page>(kBlue);
    // With false the outgoing page is in front. It is moved half a screen to the right and so
    // uncovers the incoming page on the left only.
    Director::shared().replaceScene(TransitionCustom::create(second, "in", "out", false));
    wait(0.1f);
    EXPECT_THAT(colorAt({195, 9}), isColor(kBlue));
    EXPECT_THAT(colorAt({205, 9}), isColor(kRed));
    wait(0.5f);
    expectArrivedAt(second);
}

TEST_F(NavigationTest, ATransitionThatCannotFinishEndsAtOnce) {
    // In order: broken XML, a wrong root, no scripts, a script that never calls finish, and a
    // finish given to a node that does not exist. Waiting for any of these would leave input off
    // for good.
    for (const char* xml :
         {"<Transition", "<Other/>", "<Transition/>",
          "<Transition><SceneIn><Action><Delay duration='9'/></Action></SceneIn></Transition>",
          R"(<Transition><SceneIn>
                                 <Action nodeId="nobody"><CallFunc func="finish"/></Action>
                               </SceneIn></Transition>)"}) {
        SCOPED_TRACE(xml);
        Page* page = leaveThrough(xml);
        runFrames();
        expectArrivedAt(page);
        // Other errors may come with it, but the one about "finish" is logged exactly once.
        EXPECT_THAT(log.takeErrors(), testing::Contains(HasSubstr("finish")).Times(1));
    }

    Page* page = leaveThrough("<Transition><SceneIn>" + kFinishLater + "</SceneIn></Transition>");
    // Takes away the pending finish after the transition has begun, so it has to notice while
    // running that nothing is left to end it.
    page->stopAllActions();
    runFrames(3);
    expectArrivedAt(page);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(HasSubstr("finish")));
}

}  // namespace
}  // namespace tests
