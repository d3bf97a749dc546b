#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/online/UpdateDialog.h"
#include "engine/io/Preferences.h"
#include "engine/text/Label.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/SilentJava.h"

namespace {

using namespace engine;
using qelvar::BaseUpdateDialog;
using qelvar::FlatButton;
using Json = nlohmann::json;

Json offerWith(const std::vector<std::string>& actions) {
    Json buttons = Json::array();
    for (const std::string& action : actions) {
        buttons.push_back({{"title", action}, {"action", action}, {"url", "https://example.invalid/"}});
    }
    return {{"id", 7}, {"title", "New"}, {"msg", "A new version"}, {"buttons", buttons}};
}

struct UpdateDialogTest : tests::WithSilentJava, tests::AssetsTest {
    UpdateDialog* open(const Json& offer) {
        auto* dialog = qelvar::show<UpdateDialog>(0.0f);
        dialog->bindMessage(offer);
        dialog->setCallback([this](int result) { results.push_back(result); });
        runFrames(2);
        return dialog;
    }

    static Node* panelOf(Node* dialog) {
        return qelvar::findChildById<Label>(dialog, "label_title")->parent();
    }

    void tapButton(Node* dialog, int index) {
        Node* button = panelOf(dialog)->childByTag(index);
        ASSERT_TRUE(button) << index;
        tap(button->toWorld(button->contentSize().center()));
        runFrames(2);
    }

    std::vector<int> results;
};

TEST_F(UpdateDialogTest, ThePanelGrowsWithTheMessageAndPlacesOneToThreeButtons) {
    const struct {
        std::vector<std::string> actions;
        float heightBelowMessage;
        std::vector<float> bottoms;
        /// Over where the panel sits with two buttons.
        float rise;
    } cases[] = {
        {{"update", "skip"}, 810, {216, 50}, 0},
        {{"update"}, 670, {80}, -50},
        {{"update", "skip", "cancel"}, 810, {216, 50, -156}, 50},
    };
    float twoButtonY = 0;
    for (const auto& [actions, below, bottoms, rise] : cases) {
        auto* dialog = open(offerWith(actions));
        Node* panel = panelOf(dialog);
        if (actions.size() == 2) twoButtonY = panel->position().y;
        EXPECT_FLOAT_EQ(panel->position().y, twoButtonY + rise) << actions.size();
        const Label* message = qelvar::findChildById<Label>(panel, "label_msg");
        EXPECT_FLOAT_EQ(panel->contentSize().height, message->contentSize().height + below);
        for (size_t i = 0; i < bottoms.size(); ++i) {
            EXPECT_FLOAT_EQ(panel->childByTag(int(i))->boundingBox().y, bottoms[i]) << actions.size();
        }
        dialog->removeFromParent();
        runFrames(1);
    }
}

TEST_F(UpdateDialogTest, ButtonsGivenAsAnObjectTakeOneMemberEach) {
    const Json offer = {{"buttons",
                         {{"a", {{"title", "First"}, {"action", "update"}}},
                          {"b", {{"title", "Second"}, {"action", "cancel"}}}}}};
    auto* dialog = open(offer);
    Node* panel = panelOf(dialog);
    const char* titles[] = {"First", "Second"};
    for (int i = 0; i < 2; ++i) {
        auto* button = dynamic_cast<FlatButton*>(panel->childByTag(i));
        ASSERT_TRUE(button && button->label()) << i;
        EXPECT_EQ(button->label()->text(), titles[i]);
    }
    tapButton(dialog, 1);
    EXPECT_EQ(results, std::vector{int(BaseUpdateDialog::Cancel)});
}

TEST_F(UpdateDialogTest, EachActionReportsOnceAndOnlyTheUpdateLeavesItOpen) {
    const struct {
        const char* action;
        int result;
        bool closes;
    } cases[] = {
        {"update", BaseUpdateDialog::Update, false},
        {"openUrl", BaseUpdateDialog::OpenLink, true},
        {"cancel", BaseUpdateDialog::Cancel, true},
        {"skip", BaseUpdateDialog::Skip, true},
        {"dance", -1, false},
    };
    for (const auto& [action, result, closes] : cases) {
        results.clear();
        auto* dialog = open(offerWith({action}));
        tapButton(dialog, 0);
        EXPECT_EQ(results, result < 0 ? std::vector<int>() : std::vector{result}) << action;
        EXPECT_EQ(dialog->isDismissed(), closes) << action;
        if (!closes) dialog->removeFromParent();
        wait(1);
    }
    EXPECT_EQ(Preferences::shared().intFor(BaseUpdateDialog::kSkippedOfferKey, -1), 7);
}

TEST_F(UpdateDialogTest, WhoeverHearsTheCancelMayDropTheDialog) {
    auto* dialog = open(offerWith({"cancel"}));
    dialog->setCallback([dialog](int) { dialog->removeFromParent(); });
    tapButton(dialog, 0);
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

}  // namespace
