/*
 * Opens the gallery's exhibits one after another in a single driver and checks that each shows up
 * and is gone again before the next is tapped.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/dialogs/LoadingLayer.h"
#include "tests/driver/Driver.h"
#include "tests/showcase/Gallery.h"

namespace {

struct GalleryTest : testing::Test {
    // The first wait launches the gallery, so tests can tap at once.
    GalleryTest() { driver.run("wait 0.1"); }

    nlohmann::json find(const std::string& what) { return driver.run("find " + what)["nodes"]; }

    tests::Driver driver{{.appInit = tests::galleryInit}};
};

TEST_F(GalleryTest, EveryExhibitOpensAndGivesWayToTheNext) {
    // A button to tap, something to find while the exhibit is open, and the command that gets rid
    // of it. Where that is a wait, the exhibit goes by itself.
    const struct {
        std::string button, shows, leave;
    } exhibits[] = {
        {"Dialog", "PrivacyDialog", "tap btn_accept"},
        {"Loading", "label_desc", "wait 2"},
        {"Toast", "qelvar::Toast", "wait 1"},
        {"Table", "1 / 1000", "tap btn_close"},
        {"Calendar", "qelvar::DayView", "tap btn_close"},
        {"Picture", "qelvar::PictureView", "key back"},
        {"Iris", "TransitionLayer", "wait 1"},
    };
    for (const auto& [button, shows, leave] : exhibits) {
        SCOPED_TRACE(button);
        driver.run("tap " + button);
        driver.run("wait 0.5");
        EXPECT_FALSE(find(shows).empty());
        driver.run(leave);
        driver.run("wait 0.5");
        EXPECT_TRUE(find(shows).empty());
    }
    // Comes last because nothing here closes the bubble.
    driver.run("tap Bubble");
    EXPECT_EQ(find("TextBubble").size(), 1u);
}

TEST_F(GalleryTest, TheLoadingLayoutShowsNoStripWithoutAText) {
    qelvar::exp::LoadingLayer::show(0);
    driver.run("wait 0.5");
    // A box is x, y, width and height, so index 3 is the height.
    EXPECT_EQ(find("qelvar::Padding")[0]["box"][3], 0);
}

}  // namespace
