/*
 * Writes small plist effect files, loads them as particle systems and checks particle counts,
 * positions and pixels after a known number of frames. The helpers build the XML from nested
 * strings: key() wraps a value, load() adds the texture and parses the file, and play() also puts
 * the node into the scene. The texture is plain white, so the colours seen come from the effect
 * file.
 */
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string key(const std::string& name, const std::string& value) {
    return "<key>" + name + "</key>" + value;
}

// std::to_string writes fixed notation with six decimals, so 1e30 comes out as plain digits
// without an exponent.
std::string number(double value) {
    return "<real>" + std::to_string(value) + "</real>";
}

std::string text(const std::string& value) {
    return "<string>" + value + "</string>";
}

std::string key(const std::string& name, double value) {
    return key(name, number(value));
}

// Two numbers in an array serve as a range, a vector or a start and end value, depending on the
// key.
std::string key(const std::string& name, double first, double second) {
    return key(name, "<array>" + number(first) + number(second) + "</array>");
}

std::string colors(const std::string& color) {
    return key("colors", "<array>" + text(color) + "</array>");
}

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() { writeAsset("effects/dot.png", pngBytes(*solidImage(4, 4, kWhite))); }

    // Overwrites the same file on each call and returns null if the effect is refused. The texture
    // name is looked up beside the plist, so "dot.png" means "effects/dot.png".
    ParticleSystem* load(const std::string& keys, const std::string& texture = "dot.png") {
        writeAsset("effects/test.plist",
                   "<plist><dict>" + key("texture", text(texture)) + keys + "</dict></plist>");
        return ParticleSystem::fromFile("effects/test.plist");
    }

    // The returned reference keeps the system alive after it has removed itself from the scene.
    RefPtr<ParticleSystem> play(const std::string& keys, Vec2 position = {200, 200}) {
        ParticleSystem* particles = load(keys);
        particles->setPosition(position);
        scene->addChild(particles);
        return particles;
    }
};

TEST_F(ParticleSystemTest, AnEffectEmitsForItsDurationLeavesAndCanBeUsedAgain) {
    const auto particles = play(key("burst", 5) + key("rate", 100) + key("duration", 0.5) + key("life", 1));
    for (int use = 0; use < 2; ++use) {
        wait(0.75f);
        // The burst of 5 plus 100 a second for 0.5 s makes 55, and with a life of 1 s none has
        // died by 0.75 s.
        EXPECT_EQ(particles->particleCount(), 55u);
        wait(0.7f);
        // At 1.45 s the particles born last, at about 0.5 s, still live until 1.5 s; at 1.55 s the
        // node must have left.
        EXPECT_EQ(particles->parent(), scene);
        wait(0.1f);
        ASSERT_EQ(particles->parent(), nullptr);

        particles->reset();
        scene->addChild(particles);
    }
    runFrames();
    // A reset drops living particles at once, and the next burst waits for a later frame.
    particles->reset();
    EXPECT_EQ(particles->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, AnEndlessEffectOutlastsALongFrameAndDiesOutWhenStopped) {
    const auto particles = play(key("rate", 1000) + key("removeWhenFinished", "<false/>"));
    // Ten million seconds at this rate would mean 10^10 births. Just those young enough to be
    // alive may remain, which is 1000 a second times a life of one second.
    Director::shared().runFrame(1e7f, false);
    EXPECT_NEAR(static_cast<double>(particles->particleCount()), 1000, 1);
    particles->stop();
    wait(0.5f);
    // Births have stopped, so half a second later the older half is gone.
    EXPECT_NEAR(static_cast<double>(particles->particleCount()), 500, 1);
    wait(0.6f);
    EXPECT_TRUE(particles->isFinished());
    EXPECT_EQ(particles->parent(), scene);
}

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndFadesAsItsFileSays) {
    // The checked points fit an age of one second, half of the life. The first particle is then at
    // x = 50 + 200 = 250 and y = 300 - 200/2 = 200.
    const std::string thrown =
        key("burst", 1) + key("life", 2) + key("direction", 0) + key("speed", 200) + key("gravity", 0, -200);
    // Halfway from 1 to 7 the factor is 4, so the size is 40 and the right edge lies at 270,
    // between the two points checked.
    play(thrown + colors("#FF0000") + key("size", 10) + key("sizeOverLife", 1, 7), {50, 300});
    // With drag 2 the particle gets 200/2 * (1 - e^-2), about 86, to the right and falls about 57,
    // which leads to (136, 243). Its opacity is down to one half, hence green 128.
    play(thrown + colors("#00ff00") + key("drag", 2) + key("size", 4) + key("opacityOverLife", 1, 0),
         {50, 300});
    runFrames(61);
    const auto shot = screenshot();
    EXPECT_THAT(colorAt(*shot, {268, 218}), isColor(kRed));
    EXPECT_THAT(colorAt(*shot, {272, 200}), isColor(kBlack));
    EXPECT_THAT(colorAt(*shot, {136, 243}), isColor({0, 128, 0}));
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereBornUnlessTheyFollow) {
    Node* carrier = scene->add<Node>();
    carrier->addChild(load(key("burst", 1) + colors("#FF0000")));
    carrier->addChild(load(key("burst", 1) + colors("#00FF00") + key("followsEmitter", "<true/>")));
    carrier->setPosition({100, 100});
    runFrames();
    // Moving, scaling and turning the carrier must not affect the red particle, which was born at
    // the old place.
    carrier->setPosition({300, 300});
    carrier->setScale(2);
    carrier->setRotation(90);
    EXPECT_THAT(colorAt({100, 100}), isColor(kRed));
    EXPECT_THAT(colorAt({300, 300}), isColor(kGreen));

    // A zero scale has no inverse to cancel the carrier's transform with, and nothing may be drawn
    // then, not even the particle left behind.
    carrier->setScale(0);
    EXPECT_THAT(colorAt({100, 100}), isColor(kBlack));
}

TEST_F(ParticleSystemTest, AFastTrailHasNoGapsAndAReusedOneDoesNotStreak) {
    // The node moves 100 points a frame and emits 1200/60 = 20 particles in it. Spread along the
    // way they lie 5 apart, which a size of 6 covers; born at the frame's end they would form
    // clumps.
    const auto trail = play(key("rate", 1200) + key("size", 6), {0, 100});
    trail->runAction(act::moveBy(4 * kFrameSeconds, {400, 0}));
    runFrames(4);
    const auto shot = screenshot();
    for (float x = 100; x < 390; ++x) ASSERT_THAT(colorAt(*shot, {x, 100}), isColor(kWhite)) << x;

    trail->reset();
    // The jump from (400, 100) to (0, 300) passes through (200, 200), which must stay empty
    // because the reset forgets the old position.
    trail->setPosition({0, 300});
    runFrames();
    EXPECT_THAT(colorAt({200, 200}), isColor(kBlack));
}

TEST_F(ParticleSystemTest, ParticlesBlendAsAskedAndFadeWithTheirNode) {
    scene->add<ColorLayer>(kBlue);
    const std::string red = key("burst", 1) + colors("#FF0000");
    play(red, {100, 100})->setOpacity(128);
    play(red + key("additive", "<true/>"), {300, 300})->setOpacity(128);
    runFrames();
    EXPECT_THAT(colorAt({100, 100}), isColor({128, 0, 127}));
    // Additive blending leaves the blue behind at its full 255, where normal blending takes it
    // down to 127.
    EXPECT_THAT(colorAt({300, 300}), isColor({128, 0, 255}));
}

TEST_F(ParticleSystemTest, AFrameOfASheetKeepsItsProportionsAndItsTrim) {
    // The trim of 4 on the left makes the untrimmed picture 8 by 4. At size 200 the longer side
    // becomes 200, so it spans x 100 to 300 and y 150 to 250, with visible pixels in the right
    // half.
    const std::string redQuarter = key("x", "<integer>2</integer>") + key("y", "<integer>2</integer>") +
                                   key("width", "<integer>4</integer>") +
                                   key("height", "<integer>4</integer>") +
                                   key("trimLeft", "<integer>4</integer>");
    const std::string frames =
        key("frames", "<dict>" + key("spark", "<dict>" + redQuarter + "</dict>") + "</dict>");
    SpriteFrameCache::shared().addSheetText("<plist><dict>" + frames + "</dict></plist>",
                                            quartersTexture(16, 16).get());
    ParticleSystem* particles = load(key("burst", 1) + key("size", 200), "spark");
    particles->setPosition({200, 200});
    scene->addChild(particles);
    runFrames();
    EXPECT_THAT(colorAt({295, 245}), isColor(kRed));
    EXPECT_THAT(colorAt({295, 255}), isColor(kBlack));
    EXPECT_THAT(colorAt({195, 200}), isColor(kBlack));
}

TEST_F(ParticleSystemTest, ABadFileGivesNoNodeAndOneLogLine) {
    const std::string burst = key("burst", 1);
    // Each file must be refused with a single log line that contains the text on the right. Among
    // the reasons are an unknown key, a range whose first number is the larger, a value of the
    // wrong type and the bad hex digit G. In the last case each number passes alone, but their
    // product of 8.1 billion particles is too many.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither"},
        {burst + "<key>life", "test.plist"},
        {burst + key("lifetime", 1), "lifetime"},
        {burst + key("life", 0), "life"},
        {burst + key("speed", 2, 1), "speed"},
        {burst + key("gravity", 1), "gravity"},
        {burst + key("additive", 1), "additive"},
        {burst + key("sizeOverLife", "<array/>"), "sizeOverLife"},
        {burst + colors("#12345G"), "colors"},
        {key("burst", -1), "burst"},
        {key("burst", 1e30), "burst"},
        {key("rate", 90'000) + key("life", 90'000), "too many"},
    };
    for (const auto& [keys, complaint] : cases) {
        EXPECT_EQ(load(keys), nullptr) << keys;
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(complaint)));
    }
    EXPECT_EQ(load(burst, "missing.png"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("effects/missing.png")));
    EXPECT_EQ(ParticleSystem::fromFile("missing.plist"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("missing.plist")));
}

}  // namespace
