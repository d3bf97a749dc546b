/*
 * Checks by pixel colour where a skeleton's squares land and what tints or hides them. The tests
 * build a skeleton from JSON with show(), drive it with animations, skins, attachments or colours,
 * and then probe single points with colorAt(), which counts from the skeleton's origin. A plain
 * square is ten units wide and centred on its place, so a probe has to stay within five units of
 * it, times the scale of its bone. The last test reads the renderer's counters instead of colours.
 */
#include "tests/engine/skeleton/SkeletonTest.h"

using namespace engine;
using tests::isColor, tests::kBlue, tests::kGreen, tests::kRed;

namespace {

class SkeletonDrawingTest : public tests::SkeletonTest {
protected:
    static Color colorAt(float x, float y) { return tests::colorAt(kOrigin + Vec2(x, y)); }
};

}  // namespace

TEST_F(SkeletonDrawingTest, TheSetUpPoseShowsBeforeAnyUpdate) {
    // Turns are clockwise with y upwards. The hand's 30 is doubled by the arm's scale and turned
    // by 90 degrees, which puts it at (100, -60). The 7 of "front" becomes 14 to the right, so its
    // green spans x from 104 to 124 and, as the later slot, covers the edge of the white one,
    // which ends at 110. A slot that lists no attachments shows the region of its own name.
    show(R"({
        "bones": [{"name": "arm", "at": [100, 0], "rotate": 90, "scale": 2},
                  {"name": "hand", "parent": "arm", "at": [30, 0]}],
        "slots": [{"name": "flag"}, {"name": "crumb"}, {"name": "white", "bone": "hand"},
                  {"name": "front", "bone": "hand", "attachments": [{"name": "green", "at": [0, 7]}]}]})");
    EXPECT_THAT(colorAt(-5, 5), isColor(kRed));
    EXPECT_THAT(colorAt(5, 5), isColor(kGreen));
    // The ten blue pixels lie 0 from the left and 10 from the top of a 60 by 100 original centred
    // on the slot, hence x from -30 to -20 and y from 30 to 40.
    EXPECT_THAT(colorAt(-25, 35), isColor(kBlue)) << "a trimmed region keeps its place";
    EXPECT_THAT(colorAt(95, -60), isColor(kWhite));
    EXPECT_THAT(colorAt(107, -60), isColor(kGreen));
}

TEST_F(SkeletonDrawingTest, KeysMoveBonesFromTheirSetUp) {
    // The set-up puts the square at 20 + 2 * 20 = 60. Moves add to it and scales multiply: a
    // quarter of the way from 1 to 5 is 2, times the set-up's 2 is 4, and 20 + 4 * 20 = 100. The
    // cubic curve gives 160 * (1 - 0.75^3) = 92.5. Before its first key a move holds that key's
    // value, and of two keys at one time the later one counts.
    const std::pair<std::string, Vec2> atAQuarter[] = {
        {R"("move": {"b": [[0, [0, 0]], [1, [0, 160]]]})", {60, 40}},
        {R"("move": {"b": [[0, [0, 20], "step"], [1, [0, 160]]]})", {60, 20}},
        {R"("move": {"b": [[0, [0, 0], "outCubic"], [1, [0, 160]]]})", {60, 92}},
        {R"("move": {"b": [[0.5, [0, 30]], [1, [0, 160]]]})", {60, 30}},
        {R"("move": {"b": [[0, [0, 0]], [0.25, [0, 10]], [0.25, [0, 70]]]})", {60, 70}},
        {R"("rotate": {"b": [[0, 0], [1, 360]]})", {20, -40}},
        {R"("scale": {"b": [[0, 1], [1, [5, 1]]]})", {100, 0}},
    };
    for (const auto& [keys, place] : atAQuarter) {
        auto* node = show(R"({"bones": [{"name": "b", "at": [20, 0], "scale": [2, 1]}],
            "slots": [{"name": "s", "bone": "b", "attachments": [{"name": "red", "at": [20, 0]}]}],
            "animations": {"a": {)" +
                          keys + "}}}");
        node->setAnimation(0, "a", false);
        node->update(0.25f);
        EXPECT_THAT(colorAt(place.x, place.y), isColor(kRed)) << keys;
        // Otherwise the square of this case would stay in the scene and could answer for the next
        // one.
        node->removeFromParent();
    }
}

TEST_F(SkeletonDrawingTest, HigherTracksWinAndLeaveNothingBehind) {
    auto* node = show(R"({"bones": [{"name": "b"}],
        "slots": [{"name": "s", "bone": "b", "attachments": ["red", "green"]}],
        "animations": {"low": {"move": {"b": [[0, [50, 0]]]}, "show": {"s": [[0.5, "green"], [1, null]]}},
                       "high": {"move": {"b": [[0, [0, 50]]]}}}})");
    const Color background = colorAt(100, 100);
    // The higher track is filled first, so its number decides and not the order of the calls.
    node->setAnimation(2, "high", false);
    node->setAnimation(1, "low", false);
    // Unlike a move, a "show" timeline has no effect before its first key, so red remains until
    // 0.5.
    EXPECT_THAT(colorAt(0, 50), isColor(kRed));
    wait(0.5f);
    EXPECT_THAT(colorAt(0, 50), isColor(kGreen));
    node->clearTrack(2);
    EXPECT_THAT(colorAt(50, 0), isColor(kGreen));
    wait(2);
    EXPECT_EQ(colorAt(50, 0), background);
    node->setTrackTime(1, 0.75f);
    EXPECT_THAT(colorAt(50, 0), isColor(kGreen));
    node->clearTrack(1);
    EXPECT_THAT(colorAt(0, 0), isColor(kRed));
}

TEST_F(SkeletonDrawingTest, SkinsReplaceAttachmentsAndFallBackOnTheDefault) {
    auto* node = show(R"({"slots": [{"name": "s", "attachments": ["red", "green"]}],
        "skins": {"cold": {"s": [{"name": "red", "region": "blue"}]}}})");
    node->setSkin("cold");
    EXPECT_THAT(colorAt(0, 0), isColor(kBlue));
    // An unknown skin, attachment and slot log one error each and leave the picture as it was.
    node->setSkin("warm");
    node->setAttachment("s", "pink");
    node->setAttachment("t", "red");
    EXPECT_EQ(log.takeErrors().size(), 3u);
    EXPECT_THAT(colorAt(0, 0), isColor(kBlue));
    node->setSkin("");
    EXPECT_THAT(colorAt(0, 0), isColor(kRed));
    node->setSkin("cold");
    // The skin replaces only "red", so "green" comes from the slot's own list.
    node->setAttachment("s", "green");
    EXPECT_THAT(colorAt(0, 0), isColor(kGreen));
    node->setAttachment("s", "");
    EXPECT_EQ(colorAt(0, 0), colorAt(100, 100));
}

TEST_F(SkeletonDrawingTest, ColoursOfAttachmentSlotAndNodeMultiplyAndGlowsAdd) {
    auto* node = show(R"({"slots": [
        {"name": "white", "color": "#80ffff"},
        {"name": "ground", "attachments": [{"name": "red", "at": [50, 0]}]},
        {"name": "glow", "additive": true, "attachments": [{"name": "green", "at": [50, 0]}]}],
        "animations": {"fade": {"color": {"glow": [[0, "#ffffff"], [1, "#ffffff00"]]}}}})");
    EXPECT_THAT(colorAt(50, 0), isColor({255, 255, 0}));
    // Halfway, the glow's alpha is one half, so it adds only 128 of green to the red below it.
    node->setAnimation(0, "fade", false);
    wait(0.5f);
    EXPECT_THAT(colorAt(50, 0), isColor({255, 128, 0}));

    // The three tints multiply per channel: the slot halves red, the attachment halves green and
    // the node cuts blue to 64.
    node->data()->findSlot("white")->attachments[0].color = {1, 0.5f, 1, 1};
    node->setColor({255, 255, 64});
    EXPECT_THAT(colorAt(0, 0), isColor({128, 128, 64}));
    scene->setCascadesOpacity(true);
    scene->setOpacity(128);
    EXPECT_THAT(colorAt(0, 0), isColor({64, 64, 32}));
}

TEST_F(SkeletonDrawingTest, SkeletonsOfOnePageShareADrawCall) {
    // Each call loads the files again, so a single draw call also needs all those atlases to end
    // up with one texture.
    for (int i = 0; i < 100; ++i) show(R"({"slots": [{"name": "red"}, {"name": "green"}]})");
    runFrames();
    EXPECT_EQ(Renderer::shared().stats().quads, 200);
    EXPECT_EQ(Renderer::shared().stats().drawCalls, 1);
}
