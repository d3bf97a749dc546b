#include "Classes/home/BonusHandler.h"
#include "Classes/online/DeeplinkHelper.h"
#include "Classes/online/DeeplinkHelperImpl.h"
#include "tests/support/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr char kOffers[] = "/api/bonus/consume/*/multiple";

struct DeeplinkTest : tests::OnlineTest {
    DeeplinkTest() {
        giveAccount();
        // The links are what is tested here, not the dialogs that the answers bring.
        server.addFault("/api/bonus/*", {.status = 500});
    }

    /// The request targets that the links have led to.
    std::vector<std::string> asked() {
        runFrames(2);
        std::vector<std::string> targets;
        for (const server::Request& request : server.requests(kOffers)) targets.push_back(request.target);
        server.clearRequests();
        return targets;
    }
};

TEST_F(DeeplinkTest, LinksWaitForTheHomeScreenAndOnlyTheLastIsOpened) {
    EXPECT_FALSE(DeeplinkHelper::open("app://x/b/FIRST"));
    EXPECT_FALSE(DeeplinkHelper::open("app://x/b/SECOND"));
    EXPECT_THAT(asked(), IsEmpty());

    EXPECT_TRUE(DeeplinkHelper::openPendingUrl());
    EXPECT_THAT(asked(), ElementsAre("/api/bonus/consume/SECOND/multiple"));
    // Held once, opened once.
    EXPECT_FALSE(DeeplinkHelper::openPendingUrl());
    EXPECT_TRUE(DeeplinkHelper::open("app://x/b/THIRD"));
    EXPECT_THAT(asked(), ElementsAre("/api/bonus/consume/THIRD/multiple"));
}

TEST_F(DeeplinkTest, NothingHeldMeansNothingOpened) {
    EXPECT_FALSE(DeeplinkHelper::openPendingUrl());
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(DeeplinkTest, OnlyAPathWhoseSecondFieldIsBCarriesAToken) {
    DeeplinkHelper::openPendingUrl();
    const std::vector<std::pair<std::string, std::string>> links = {
        {"https://trovix.example/b/ABC", "ABC"},
        {"zz://h:8/b/ABC/more?q=1#f", "ABC"},
        {"app://x/b/A%42C", "ABC"},
        {"app://x/b/a%2Fz", "a"},
        {"app://x/x/../b/ABC", "ABC"},
        {"app://x//b/ABC", "ABC"},
        {"x/b/REL", "REL"},
        {"app://x/B/ABC", ""},
        {"app://x/b", ""},
        {"app://x/b/", ""},
        {"app://x/bonus/ABC", ""},
        {"app://[::1/b/ABC", ""},
        {"app://x:99999/b/ABC", ""},
        {"app://x/b/%zz", ""},
        {"", ""},
    };
    for (const auto& [link, token] : links) {
        EXPECT_EQ(DeeplinkHelper::open(link), !token.empty()) << link;
        const std::vector<std::string> expected =
            token.empty() ? std::vector<std::string>()
                          : std::vector{"/api/bonus/consume/" + token + "/multiple"};
        EXPECT_THAT(asked(), ElementsAreArray(expected)) << link;
    }
}

// The token goes into the path of a request that carries the session token.
TEST_F(DeeplinkTest, ATokenStaysOneSegmentOfTheRequestsPath) {
    DeeplinkHelper::openPendingUrl();
    DeeplinkHelper::open("app://x/b/a%3Fq=1%23f%20%2E");
    EXPECT_THAT(asked(), ElementsAre("/api/bonus/consume/a%3Fq%3D1%23f%20./multiple"));
    BonusHandler::shared().redeemToken("..");
    BonusHandler::shared().redeemToken(".");
    BonusHandler::shared().redeemToken("");
    EXPECT_THAT(asked(), IsEmpty());
}

}  // namespace
