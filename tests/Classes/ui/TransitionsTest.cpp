/*
 * Plays the transitions between a red old screen and a blue new one and judges them by the colours
 * of single pixels. leaveThrough() copies the real transition file into the test's assets and
 * starts it; colorsUntilArrival() then follows one point until the new scene runs. The iris is
 * also tested alone, without a change of scene. Sound files are absent, so the observer shows
 * which sounds were asked for, and the destructor accepts no errors but theirs.
 */
#include <fstream>
#include <sstream>

#include "Classes/ui/TransitionLayer.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "framework/nodes/Factories.h"
#include "framework/scenes/TransitionCustom.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;

constexpr Color kOld = kRed;
constexpr Color kNew = kBlue;
constexpr Color kIris{248, 249, 250};

/// The game's own transition files, between two plain screens.
class TransitionsTest : public EngineTest {
protected:
    static inline const Vec2 kCentre{150, 250};
    static inline const Vec2 kCorner{1, 1};

    TransitionsTest() : EngineTest({300, 500}) {
        writeAsset("common/round_mask.png", pngBytes(*discImage(40, kWhite)));
        writeAsset("img_icon.png", pngBytes(*solidImage(150, 150, kGreen)));
        Audio::shared().setObserver([this](const std::string& path) { sounds.push_back(path); });
    }

    ~TransitionsTest() override {
        // The sounds have no files here.
        EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("sfx/")));
    }

    /// As a zoomed picture does, it reaches far beyond the screen.
    void addOldPicture() { scene->add<ColorLayer>(kOld, Size{20000, 20000})->setPosition({-10000, -10000}); }

    /// Returns after the transition's first frame.
    void leaveThrough(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(CONTENT_SOURCES "/files/" + path + ".xml").rdbuf();
        writeAsset(path + ".xml", text.str());
        next = makeAuto<Scene>();
        next->add<ColorLayer>(kNew);
        Director::shared().replaceScene(TransitionCustom::create(next, path));
        runFrames();
    }

    /// Each colour that a point takes on until the new screen has taken over.
    std::vector<Color> colorsUntilArrival(Vec2 point) {
        std::vector<Color> colors{colorAt(point)};
        // The limit keeps a transition that never ends from hanging the test; the check after the
        // loop then fails.
        for (int frame = 0; frame < 80 && Director::shared().runningScene() != next; ++frame) {
            runFrames();
            // Only changes are noted, so a colour that stays for many frames appears once.
            if (const Color color = colorAt(point); color != colors.back()) colors.push_back(color);
        }
        EXPECT_EQ(Director::shared().runningScene(), next);
        EXPECT_TRUE(Input::shared().isEnabled());
        return colors;
    }

    Scene* next = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(TransitionsTest, TheSplashScreenFadesIntoHomeWithAllThatIsOnIt) {
    auto* content = scene->add<ColorLayer>(kOld);
    content->setName("content");
    // Sits one level deeper and covers the same area: if only the outer layer faded, the centre
    // would stay red.
    content->add<Node>()->add<ColorLayer>(kOld);
    leaveThrough("trans/splash_to_home");

    const std::vector<Color> colors = colorsUntilArrival(kCentre);
    EXPECT_EQ(colors.front(), kOld);
    EXPECT_EQ(colors.back(), kNew);
    // Blue may rise by 0 to 40 from one noted colour to the next, which rules out both a step back
    // and a sudden jump.
    for (size_t i = 1; i < colors.size(); ++i) EXPECT_NEAR(colors[i].b, colors[i - 1].b + 20, 20) << i;
}

TEST_F(TransitionsTest, TheLoadersCloudsOpenOnTheGame) {
    addOldPicture();
    auto* loader = scene->add<Node>();
    loader->setName("game_loader");
    loader->add<ColorLayer>(kWhite, Size{150, 500});
    leaveThrough("trans/home_to_game");

    // For 18 frames the loader still covers the left half, x 0 to 149, while the new screen
    // already shows from x 150 on. Both points are read from one image, so they belong to the same
    // frame.
    for (int frame = 0; frame < 18; ++frame, runFrames()) {
        const auto shot = screenshot();
        ASSERT_EQ(colorAt(*shot, {149, 9}), kWhite) << frame;
        ASSERT_EQ(colorAt(*shot, {150, 9}), kNew) << frame;
    }
    EXPECT_THAT(colorsUntilArrival(kCorner), testing::ElementsAre(kNew));
}

// The parameter is the time in seconds that the iris has been closing before the scene is left.
class IrisTest : public TransitionsTest, public testing::WithParamInterface<float> {};

TEST_P(IrisTest, ItClosesOnTheOldScreenAndOpensOnTheNew) {
    addOldPicture();
    make<TransitionLayer>(scene);
    wait(GetParam());
    leaveThrough("trans/game_to_home");
    // The point is about 71 from the centre and so outside the round icon, which keeps green out
    // of the list. Two sounds are what one iris makes, so the transition must carry on with the
    // one already there.
    EXPECT_THAT(colorsUntilArrival({100, 200}), testing::ElementsAre(kOld, kIris, kNew));
    EXPECT_THAT(sounds, testing::SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(WithAHeadStart, IrisTest, testing::Values(0.0f, 0.1f));

TEST_F(TransitionsTest, TheIrisShowsTheIconWhileItIsShutAndThenGoes) {
    addOldPicture();
    // A weak pointer, so that the test does not itself keep the layer alive.
    const WeakPtr<Node> iris = make<TransitionLayer>(scene);
    EXPECT_EQ(colorAt(kCorner), kOld);
    EXPECT_THAT(sounds, testing::ElementsAre(testing::HasSubstr("close")));

    wait(0.85f);
    EXPECT_EQ(colorAt(kCorner), kIris);
    EXPECT_EQ(colorAt(kCentre + Vec2(30, 0)), kGreen);
    // (30, 30) is about 42 from the centre: within the square picture of the icon, but outside the
    // round cut.
    EXPECT_EQ(colorAt(kCentre + Vec2(30, 30)), kIris) << "the icon is cut round";
    EXPECT_THAT(sounds, testing::SizeIs(1));

    wait(0.2f);
    // At 1.05 s the iris has begun to open from the middle, so the old screen is back there while
    // the corner is still covered.
    EXPECT_EQ(colorAt(kCentre), kOld);
    EXPECT_EQ(colorAt(kCorner), kIris);
    EXPECT_THAT(sounds, testing::ElementsAre(testing::_, testing::HasSubstr("open")));

    wait(0.15f);
    EXPECT_EQ(iris.get(), nullptr);
}

}  // namespace
}  // namespace tests
