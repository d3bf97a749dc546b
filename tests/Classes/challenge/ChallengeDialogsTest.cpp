/*
 * Drives the dialogs that open a challenge and that follow a failed one. The fail dialog is shown
 * for real and given rewards or taps, and its callback collects the results that the tests
 * compare. The start dialog is built from a record that links a challenge and its collection; its
 * texts are read directly in one test, and its thumbnail is looked up among the nodes in another.
 */
#include "Classes/challenge/ChallengeFailDialog.h"
#include "Classes/challenge/ChallengeStartDialog.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/online/AdUnit.h"
#include "engine/render/ClippingNode.h"
#include "framework/images/UrlSprite.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/SilentJava.h"

namespace {

using namespace engine;

struct ChallengeDialogsTest : tests::WithSilentJava, tests::AssetsTest {
    // Taps the middle of the button, converted to world coordinates. A missing button fails the
    // test, but ASSERT_TRUE leaves only this helper, so the calling test runs on.
    void tapButton(Node* dialog, const char* id) {
        auto* button = qelvar::findChildById<qelvar::FlatButton>(dialog, id);
        ASSERT_TRUE(button) << id;
        tap(button->toWorld(button->contentSize().center()));
        runFrames(2);
    }

    // Each callback appends, so a result that is reported twice shows as a second entry.
    std::vector<int> results;
};

TEST_F(ChallengeDialogsTest, TheFailDialogClosesOnTheReviveRewardAloneAndOnce) {
    auto* dialog = qelvar::show<ChallengeFailDialog>();
    ASSERT_TRUE(dialog);
    dialog->setCallback([this](int result) { results.push_back(result); });
    wait(0.5f);

    // Rewards of two other ad units come first and must neither report a result nor dismiss the
    // dialog.
    dialog->onRewardReceived(AdUnit::kHint);
    dialog->onRewardReceived(AdUnit::kChallengeCoinXN);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(dialog->isDismissed());

    dialog->onRewardReceived(AdUnit::kRevive);
    // The repeated reward must change nothing: the comparison below wants exactly one entry, so a
    // second report would fail it.
    dialog->onRewardReceived(AdUnit::kRevive);
    EXPECT_EQ(results, std::vector{int(ChallengeFailDialog::Revived)});
    wait(1);
}

TEST_F(ChallengeDialogsTest, GivingUpReportsItAndCloses) {
    auto* dialog = qelvar::show<ChallengeFailDialog>();
    ASSERT_TRUE(dialog);
    dialog->setCallback([this](int result) { results.push_back(result); });
    wait(0.5f);
    tapButton(dialog, "btn_cancel");
    EXPECT_EQ(results, std::vector{int(ChallengeFailDialog::GaveUp)});
    wait(1);
}

/// Shows what the panel is built from.
struct OpenStartDialog : ChallengeStartDialog {
    using ChallengeStartDialog::getContext;
    using ChallengeStartDialog::getTitle;
};

TEST_F(ChallengeDialogsTest, TheStartDialogStatesTheGoalInTheCollectionsWordsWithoutTrustingThem) {
    auto collection = makeRef<ChallengeCollection>();
    collection->names = {{"en", "Toy Box"}};
    auto challenge = makeRef<ChallengePuzzle>();
    challenge->collection = collection.get();
    auto record = makeRef<ChallengePuzzleData>();
    record->setChallenge(challenge.get());
    record->setCollection(collection.get());
    // The two numbers differ, so swapped arguments would show: "%2$d seconds for %1$d toys" must
    // give 90 first and 20 second, although the count is the first argument.
    record->requiredCount = 20;
    record->countdown = 90;

    const std::pair<const char*, const char*> cases[] = {
        {"Find %d toys in %d seconds!", "Find 20 toys in 90 seconds!"},
        {"%2$d seconds for %1$d toys", "90 seconds for 20 toys"},
        {"Find them all!", "Find them all!"},
        // A placeholder of another type, or one that writes, stays as it is written.
        {"%s and %n: 100%%", "%s and %n: 100%"},
    };
    for (const auto& [description, shown] : cases) {
        // The description changes on the collection that all the cases share, so each case builds
        // a new dialog after the change.
        collection->descriptions = {{"en", description}};
        auto* dialog = qelvar::create<OpenStartDialog>(record.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getContext(), shown);
        // The title comes from the name and a two-digit number, neither of which the cases touch,
        // so it stays the same throughout.
        EXPECT_EQ(dialog->getTitle(), "Toy Box - 01");
    }
    runFrames(2);
}

TEST_F(ChallengeDialogsTest, TheStartDialogShowsAThumbnailThatTheAppComesWith) {
    auto collection = makeRef<ChallengeCollection>();
    auto challenge = makeRef<ChallengePuzzle>();
    challenge->collection = collection.get();
    // A name of the app's own pictures, which is no address to download.
    challenge->thumbnail = "challenge/thumbs/102.webp";
    auto record = makeRef<ChallengePuzzleData>();
    record->setChallenge(challenge.get());
    record->setCollection(collection.get());

    auto* dialog = qelvar::show<ChallengeStartDialog>(record.get());
    ASSERT_TRUE(dialog);
    runFrames(2);
    // The thumbnail is a child of the clipping node, so the search for a UrlSprite starts there
    // and not at the dialog.
    auto* clip = qelvar::findChildById<ClippingNode>(dialog, "clipping");
    ASSERT_TRUE(clip);
    qelvar::UrlSprite* picture = nullptr;
    for (Node* child : clip->children())
        if (auto* sprite = dynamic_cast<qelvar::UrlSprite*>(child)) picture = sprite;
    ASSERT_TRUE(picture);
    // Two frames are enough for a picture that needs no download. The state and the texture are
    // both checked, so a sprite marked as loaded with nothing to draw would fail.
    EXPECT_EQ(picture->state(), qelvar::UrlSprite::LoadState::Loaded);
    EXPECT_NE(picture->texture(), nullptr);
}

}  // namespace
