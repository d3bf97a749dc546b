// The wallet on screen: its two counters, the flight of a reward, and the offer of a hint.

#include "Classes/game/RewardAnimation.h"
#include "Classes/game/dialogs/HintAcquireDialog.h"
#include "Classes/online/AdManager.h"
#include "Classes/ui/CoinHud.h"
#include "Classes/ui/HintButton.h"
#include "engine/audio/Audio.h"
#include "engine/text/Label.h"
#include "framework/nodes/Factories.h"
#include "framework/skeleton/SpineAnimation.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/SilentJava.h"

namespace {

using namespace engine;
using namespace testing;
using qelvar::make;
using tests::isNear;

// The root itself is left out. Each match comes before those below it, so the result follows the
// tree from top to bottom.
template <class T>
std::vector<T*> allBelow(const Node* root) {
    std::vector<T*> found;
    for (Node* child : root->children()) {
        if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        std::ranges::copy(allBelow<T>(child), std::back_inserter(found));
    }
    return found;
}

// Hidden labels are included, and the order is that of the tree. A test that expects exact texts
// therefore depends on the order in which it added its nodes.
std::vector<std::string> textsIn(const Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : allBelow<Label>(root)) texts.push_back(label->text());
    return texts;
}

struct RewardsTest : tests::WithSilentJava, tests::AssetsTest {
    using Wallet = std::pair<int, int>;

    // The wallet is shared, so hints are cleared before each test. Tests that need a certain
    // number of coins set it themselves.
    RewardsTest() { user().setHint(0); }

    static UserData& user() { return UserData::shared(); }
    static Wallet coinsAndHints() { return {user().getCoin(), user().getHint()}; }

    RewardAnimation::Callback countCall() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

TEST_F(RewardsTest, TheCountersFollowTheWalletEvenAfterAnAbsence) {
    user().setCoin(123456);
    // Held by a reference of its own, so that the bar and its two counters survive being taken out
    // of the scene further down.
    const RefPtr<Node> bar = scene->add<Node>();
    auto* coins = make<CoinHud>(bar);
    make<HintButton>(bar);
    EXPECT_THAT(textsIn(bar), ElementsAre("123456", "+"));
    // Six digits are too wide, so the label is scaled down to a width of 70. The single digit set
    // next must bring the scale back to one.
    EXPECT_NEAR(coins->label()->boundingBox().width, 70, 0.01);

    user().setCoin(7);
    user().addHint(1);
    EXPECT_THAT(textsIn(bar), ElementsAre("7", "1"));
    EXPECT_EQ(coins->label()->scale(), Vec2(1));

    // Outside the scene the counters miss nothing for good: they read the wallet again when the
    // bar returns.
    bar->removeFromParent();
    user().addCoin(1);
    user().addHint(1);
    scene->addChild(bar);
    EXPECT_THAT(textsIn(bar), ElementsAre("8", "2"));
}

TEST_F(RewardsTest, ARewardIsPaidWhenItLandsAndHoldsInputUntilThen) {
    // The number of flying pieces grows far more slowly than the amount: 500 coins fly as 25
    // pieces and 7 hints as 5. The landing is given in seconds from the start.
    const struct {
        RewardType type;
        int amount;
        int pieces;
        float landing;
    } cases[] = {{RewardType::Coin, 1, 1, 1.32f},   {RewardType::Coin, 10, 15, 1.32f},
                 {RewardType::Coin, 101, 21, 1.5f}, {RewardType::Coin, 500, 25, 1.62f},
                 {RewardType::Hint, 1, 1, 1.16f},   {RewardType::Hint, 7, 5, 1.84f}};

    int clicks = 0;
    auto* button = make<qelvar::FlatButton>(scene, "common/ic_close");
    button->setPosition({100, 100});
    button->setCallBack([&] { ++clicks; });

    for (const auto& [type, amount, pieces, landing] : cases) {
        SCOPED_TRACE(amount);
        const bool isCoin = type == RewardType::Coin;
        user().setCoin(0);
        user().setHint(0);
        clicks = 0;
        std::vector<Wallet> seenByCallback;
        const auto reward = isCoin ? RewardAnimation::rewardCoin : RewardAnimation::rewardHint;
        // The callback notes the wallet as it finds it. A single entry with the full amount proves
        // both that it ran once and that the payment came before it.
        const Node* animation = reward(amount, [&] { seenByCallback.push_back(coinsAndHints()); });
        // The flying pieces are told from the animation's other children by their z order of 10.
        EXPECT_EQ(std::ranges::count(animation->children(), 10, &Node::zOrder), pieces);

        // The first tap falls 0.1 seconds before the landing and must be swallowed. The second
        // falls 0.15 later, just after it, and must reach the button.
        wait(landing - 0.1f);
        tap(button->position());
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(coinsAndHints(), Wallet(0, 0));

        wait(0.15f);
        tap(button->position());
        EXPECT_EQ(clicks, 1);

        wait(2);
        const Wallet paid = isCoin ? Wallet(amount, 0) : Wallet(0, amount);
        EXPECT_THAT(seenByCallback, ElementsAre(paid));
        EXPECT_EQ(coinsAndHints(), paid);
        // Only the button is left; the animation has removed itself.
        EXPECT_THAT(scene->children(), SizeIs(1));
    }
}

TEST_F(RewardsTest, CoinsFlyToTheScenesOwnCounterWhichEndsAsItWas) {
    int shines = 0;
    Audio::shared().setObserver([&](const std::string& path) { shines += path.find("shine") != path.npos; });
    auto* counter = make<CoinHud>(scene);
    counter->setPosition({600, 1200});
    counter->setScale(1.4f);

    // The second time, the bursts come from the pool.
    for (int round = 1; round <= 2; ++round) {
        const Node* animation = RewardAnimation::rewardCoin(1);
        // The scene already has a counter, so the animation uses that one and adds none.
        EXPECT_THAT(allBelow<CoinHud>(scene), ElementsAre(counter));
        wait(1);
        EXPECT_THAT(allBelow<Sprite>(animation).at(0)->position(), isNear({600, 1200}));
        EXPECT_THAT(allBelow<qelvar::SpineAnimation>(counter), Not(IsEmpty()));
        wait(3);
        EXPECT_EQ(shines, 3 * round);
        // The counter was scaled to 1.4 beforehand, so it has to return to that and not to one.
        EXPECT_THAT(counter->scale(), isNear({1.4f, 1.4f}));
        EXPECT_THAT(allBelow<qelvar::SpineAnimation>(counter), IsEmpty());
    }
}

// Zero and negative amounts both give back null and start no animation, but the callback still
// runs, so a caller that waits for it can go on.
TEST_F(RewardsTest, NothingToPayCallsBackAtOnce) {
    EXPECT_FALSE(RewardAnimation::rewardCoin(0, countCall()));
    EXPECT_FALSE(RewardAnimation::rewardHint(-3, countCall()));
    RewardAnimation::rewardCoinAndHint(0, 0, countCall());
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_EQ(coinsAndHints(), Wallet(0, 0));
}

TEST_F(RewardsTest, ARewardIsPaidExactlyOnceWheneverItsSceneOrTheProgramEnds) {
    for (const bool programEnds : {false, true}) {
        // At once, among the coins, among the hints, and after both have landed.
        for (const float seconds : {0.0f, 0.5f, 1.8f, 3.0f}) {
            SCOPED_TRACE(seconds);
            user().setCoin(0);
            user().setHint(0);
            calls = 0;
            RewardAnimation::rewardCoinAndHint(30, 2, countCall());
            wait(seconds);
            if (programEnds) {
                restartEngine();
            } else {
                // The scene that holds the running animation is replaced by an empty one, so
                // whatever is still unpaid has to be paid as the animation goes.
                Director::shared().replaceScene(makeAuto<Scene>());
            }
            wait(4);
            EXPECT_EQ(coinsAndHints(), Wallet(30, 2));
            // After three seconds the reward has run its course and called back. When it is cut
            // short the wallet is still paid, but the callback is dropped.
            EXPECT_EQ(calls, seconds == 3 ? 1 : 0);
        }
    }
}

struct HintOfferTest : RewardsTest {
    void open(int coins) {
        user().setCoin(coins);
        // Held weakly, so the pointer turns null once the dialog is gone, which the tests use to
        // see that it has closed.
        dialog = qelvar::show<HintAcquireDialog>();
        dialog.get()->setCallback([this](int result) { results.push_back(result); });
        wait(1);
    }

    /// By its text or its name. Waits until the button would take the next click.
    void press(const std::string& what) {
        const auto buttons = allBelow<qelvar::FlatButton>(dialog.get());
        const auto button = std::ranges::find_if(buttons, [&](const qelvar::FlatButton* candidate) {
            // Disabled buttons are passed over, so a press also checks that the button is enabled.
            if (!candidate->isTouchEnabled()) return false;
            // A button with a label goes by its text alone. The name serves only for one without,
            // such as "btn_close".
            return (candidate->label() ? candidate->label()->text() : candidate->name()) == what;
        });
        ASSERT_NE(button, buttons.end()) << what;
        tap((*button)->worldBox().center());
        wait(0.6f);
    }

    WeakPtr<HintAcquireDialog> dialog;
    std::vector<int> results;
};

TEST_F(HintOfferTest, AHintCostsAHundredCoins) {
    // One coin short: the dialog says so, stays open and reports no result. The coin added below
    // makes the same press succeed.
    open(99);
    press("100");
    EXPECT_THAT(textsIn(scene), Contains("Not enough coins"));
    EXPECT_THAT(results, IsEmpty());

    user().addCoin(1);
    press("100");
    wait(1);
    EXPECT_EQ(coinsAndHints(), Wallet(0, 1));
    EXPECT_THAT(results, ElementsAre(HintAcquireDialog::kGranted));
    EXPECT_FALSE(dialog.get());
}

TEST_F(HintOfferTest, OnlyItsOwnAdvertisementEndsTheWaitAndPaysOnce) {
    AdManager& ads = AdManager::shared();
    open(100);
    press("Free");
    ads.onRewardAdStarted();
    // News about another ad unit, whether good or bad, must neither end the wait nor pay.
    dialog.get()->onRewardFailed(AdUnit::kRevive);
    dialog.get()->onRewardReceived(AdUnit::kRevive);
    // While the advertisement runs the buttons can still be pressed, but they start no second
    // request, buy nothing and do not close the dialog.
    for (const char* button : {"Free", "100", "btn_close"}) press(button);
    EXPECT_EQ(java.adRequests, 1);
    EXPECT_THAT(results, IsEmpty());

    // Closed without a reward, the advertisement ends the wait, so "Free" asks for another.
    ads.onRewardAdClosed();
    runFrames(2);
    press("Free");
    EXPECT_EQ(java.adRequests, 2);

    ads.onRewardAdStarted();
    ads.notifyRewardReceived();
    // The second notice must not pay again. The coins also stay at 100, since this hint was free.
    ads.notifyRewardReceived();
    wait(2);
    EXPECT_EQ(coinsAndHints(), Wallet(100, 1));
    EXPECT_THAT(results, ElementsAre(HintAcquireDialog::kGranted));
}

TEST_F(HintOfferTest, ClosingGrantsNothing) {
    open(100);
    press("btn_close");
    wait(2);
    EXPECT_EQ(coinsAndHints(), Wallet(100, 0));
    EXPECT_THAT(results, ElementsAre(HintAcquireDialog::kClosed));
    EXPECT_FALSE(dialog.get());
}

}  // namespace
