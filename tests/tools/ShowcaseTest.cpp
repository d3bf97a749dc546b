/*
 * Launches the showcase, compares a few points of one screenshot with the colours expected there,
 * then checks that a tap opens a link and that no error was logged.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "tests/driver/Driver.h"
#include "tests/showcase/Showcase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using testing::Not;
using tests::colorAt;
using tests::isColor;

TEST(ShowcaseTest, EveryKindOfNodeIsDrawnInOneScene) {
    constexpr Color kPaper{235, 239, 245};
    // Made before the driver, so that errors during the launch are caught too.
    tests::LogCapture log;
    tests::Driver driver({.appInit = tests::showcaseInit, .assetFolder = tests::showcaseAssetFolder()});
    ASSERT_EQ(driver.run("wait 2")["ok"], true);

    const auto shot = tests::screenshot();
    EXPECT_THAT(colorAt(*shot, {745, 840}), isColor({0x5b, 0xb8, 0xe8})) << "the tile map's water";
    EXPECT_THAT(colorAt(*shot, {70, 1285}), isColor({0x3a, 0xa6, 0x55})) << "a tree";
    EXPECT_THAT(colorAt(*shot, {340, 1090}), isColor({0x8a, 0x5a, 0x34})) << "the windmill's door";
    EXPECT_THAT(colorAt(*shot, {192, 470}), Not(isColor(kPaper))) << "inside the disc";
    // The background colour has to show through here, though the disc lies around it.
    EXPECT_THAT(colorAt(*shot, {192, 330}), isColor(kPaper)) << "inside the disc's hole";
    EXPECT_THAT(colorAt(*shot, {40, 480}), isColor(kPaper)) << "outside the disc";
    EXPECT_THAT(colorAt(*shot, {420, 153}), isColor(kPaper)) << "a row below the end of the list";

    // Empties the list of calls, leaving the tap's call alone in the next answer.
    driver.run("calls");
    driver.run("tap 460 36");
    // Compared as text, with the keys in alphabetical order, as the JSON library writes them.
    EXPECT_EQ(driver.run("calls")["calls"].dump(),
              R"([{"args":["https://trovix.example/"],"java":"openLink"}])");
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}
