/*
 * Checks which replies count as an update offer and how long a check without an offer lives. The
 * first test runs a table of replies through verifyResponse and needs no server. The second starts
 * a real check and follows the current instance over an engine restart.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "framework/dialogs/BaseUpdateDialog.h"
#include "framework/online/UpdateCheckerImpl.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace qelvar;

struct UpdateCheckerTest : tests::OnlineTest {};

TEST_F(UpdateCheckerTest, OnlyAWellFormedOfferThatWasNotSkippedIsKept) {
    const Json button = {{"title", "Go"}, {"action", "update"}};
    // Makes 7 the skipped offer, so the row with id 7 is refused and the one with id 8 passes.
    engine::Preferences::shared().setInt(BaseUpdateDialog::kSkippedOfferKey, 7);
    // An id, title and msg may be absent, but a title or msg that is present must be a string. One
    // to three buttons are accepted, and each needs a title and an action.
    const struct {
        Json reply;
        bool usable;
    } cases[] = {
        {{{"result", {{"buttons", {button}}}}}, true},
        {{{"result", {{"id", 8}, {"title", "T"}, {"msg", "M"}, {"buttons", {button, button, button}}}}},
         true},
        {{{"result", {{"id", 7}, {"buttons", {button}}}}}, false},
        {{{"result", {{"buttons", {button, button, button, button}}}}}, false},
        {{{"result", {{"buttons", Json::array()}}}}, false},
        {{{"result", {{"title", 3}, {"buttons", {button}}}}}, false},
        {{{"result", {{"msg", nullptr}, {"buttons", {button}}}}}, false},
        {{{"result", {{"buttons", {{{"title", "Go"}}}}}}}, false},
        {{{"result", {{"buttons", {{{"title", 1}, {"action", "cancel"}}}}}}}, false},
        {{{"result", {{"buttons", button}}}}, false},
        {{{"result", "offer"}}, false},
        {{{"payload", {{"buttons", {button}}}}}, false},
        {Json::array(), false},
    };
    for (const auto& [reply, usable] : cases)
        EXPECT_EQ(UpdateCheckerImpl::verifyResponse(reply), usable) << reply;
}

TEST_F(UpdateCheckerTest, ACheckThatGotNoOfferEndsWithItsEngine) {
    UpdateCheckerImpl::startCurrent();
    // The server has no offer to give.
    runFrames(2);
    // The check has to outlive the empty answer, or the null after the restart would prove
    // nothing.
    ASSERT_NE(UpdateCheckerImpl::current(), nullptr);

    restartEngine();
    EXPECT_EQ(UpdateCheckerImpl::current(), nullptr) << "a new engine could never ask";
}

}  // namespace
