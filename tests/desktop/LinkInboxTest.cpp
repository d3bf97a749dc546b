/*
 * Checks that a link sent to a data folder arrives while an inbox is open there, in sending order
 * and once each, and is turned away otherwise. The optional lets one test close the inbox and open
 * another on the same folder.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "desktop/host/TempFolder.h"
#include "desktop/window/LinkInbox.h"

namespace tests {
namespace {

using desktop::LinkInbox;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LinkInboxTest, ARunningGameHearsOfEachLinkWholeAndInOrder) {
    const desktop::TempFolder folder;
    const std::string data = folder.path();
    EXPECT_FALSE(LinkInbox::send(data, "app://x/b/EARLY"));

    std::optional<LinkInbox> inbox(std::in_place, data);
    EXPECT_THAT(inbox->take(), IsEmpty());
    EXPECT_TRUE(LinkInbox::send(data, "app://x/b/ONE"));
    EXPECT_TRUE(LinkInbox::send(data, "app://x/b/TWO"));
    EXPECT_THAT(inbox->take(), ElementsAre("app://x/b/ONE", "app://x/b/TWO"));
    EXPECT_THAT(inbox->take(), IsEmpty());

    // These throw although the inbox is open, unlike a link with no receiver, which gives false.
    EXPECT_THROW(LinkInbox::send(data, "app://x/\nb"), std::runtime_error);
    EXPECT_THROW(LinkInbox::send(data, std::string(5000, 'a')), std::runtime_error);

    // Once the game has ended, a link starts a new one instead.
    inbox.reset();
    EXPECT_FALSE(LinkInbox::send(data, "app://x/b/LATE"));
    inbox.emplace(data);
    // The late link was not kept for the next inbox.
    EXPECT_THAT(inbox->take(), IsEmpty());
}

}  // namespace
}  // namespace tests
