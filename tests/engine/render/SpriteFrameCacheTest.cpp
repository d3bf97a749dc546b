/*
 * Checks how sheets of frames are read, looked up, replaced and removed. The helpers build the
 * text of a property list, which a test either writes to an asset file or hands over directly with
 * a texture. Frames are found by name, so two sheets in one cache can compete for a name, while
 * separate caches do not affect each other.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string measure(const std::string& key, int pixels) {
    return "<key>" + key + "</key><integer>" + std::to_string(pixels) + "</integer>";
}

// Describes a square frame; any further keys go into the same dictionary, after the four measures.
std::string frame(const std::string& name, int x, int y, int side, const std::string& more = "") {
    return "<key>" + name + "</key><dict>" + measure("x", x) + measure("y", y) + measure("width", side) +
           measure("height", side) + more + "</dict>";
}

std::string sheet(const std::string& frames, const std::string& more = "") {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict>" + more + "</dict></plist>";
}

}  // namespace

using SpriteFrameCacheTest = EngineTest;

TEST_F(SpriteFrameCacheTest, ASheetFileGivesTrimmedFramesThatComeBeforeFiles) {
    // The frame is the green upper right quarter of the picture. Its trims count towards its size,
    // 6 + 10 by 20 + 10, and it draws at x 6 to 16 and y 0 to 10. Without a texture key, the
    // picture is the .webp beside the sheet.
    writeAsset("res/main.plist",
               sheet(frame("green.png", 10, 0, 10, measure("trimLeft", 6) + measure("trimTop", 20))));
    writeAsset("res/main.webp", webpBytes(*quartersImage(20, 20)));
    writeAsset("res/other.plist", sheet(frame("blue", 0, 0, 4), "<key>texture</key><string>b.png</string>"));
    writeAsset("res/b.png", pngBytes(*solidImage(4, 4, kBlue)));
    // A red file of the same name: were it preferred to the frame, size and colour would both be
    // wrong.
    writeAsset("green.png", pngBytes(*solidImage(1, 1, kRed)));
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSheetFile("res/main.plist"));
    ASSERT_TRUE(cache.addSheetFile("res/other.plist"));

    Sprite* sprite = Sprite::fromImage("green.png");
    sprite->setAnchor({});
    scene->addChild(sprite);
    EXPECT_EQ(sprite->imageName(), "green.png");
    EXPECT_EQ(sprite->contentSize(), (Size{16, 30}));
    EXPECT_EQ(sprite->texture(), TextureCache::shared().find("res/main.webp"));
    EXPECT_EQ(colorAt({6, 9}), kGreen);
    EXPECT_EQ(colorAt({5, 9}), kBlack);
    EXPECT_EQ(colorAt({6, 10}), kBlack);

    cache.removeSheetFile("res/main.plist");
    TextureCache::shared().remove("res/main.webp");
    EXPECT_EQ(cache.find("green.png"), nullptr);
    EXPECT_NE(cache.find("blue"), nullptr);
    // With the sheet and the cached texture gone, the sprite's use of the texture is all that
    // keeps it alive.
    EXPECT_EQ(sprite->texture()->referenceCount(), 1);

    ASSERT_TRUE(cache.addSheetFile("res/main.plist"));
    EXPECT_NE(cache.find("green.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextSheetsReplaceFramesOnlyInTheirOwnCache) {
    const std::string text = sheet(frame("a", 0, 0, 2));
    writeAsset("file.plist", text);
    writeAsset("file.webp", webpBytes(*solidImage(2, 2, kRed)));
    const auto texture = solidTexture(2, 2, kGreen);
    SpriteFrameCache& shared = SpriteFrameCache::shared();
    const auto own = makeRef<SpriteFrameCache>();

    ASSERT_TRUE(own->addSheetText(text, texture));
    EXPECT_EQ(shared.find("a"), nullptr);

    shared.addSheetFile("file.plist");
    // The same frame name again, now with the green texture: the later sheet takes the name over
    // from the file's sheet.
    shared.addSheetText(text, texture);
    EXPECT_EQ(shared.find("a")->texture(), texture.get());
    // Removing the text drops the name altogether; the frame that the file had given it does not
    // come back.
    shared.removeSheetText(text);
    EXPECT_EQ(shared.find("a"), nullptr);
    EXPECT_NE(own->find("a"), nullptr);

    shared.addSheetFile("file.plist");
    EXPECT_NE(shared.find("a"), nullptr) << "a sheet that has lost a frame is read again";
}

TEST_F(SpriteFrameCacheTest, ABadSheetAddsNothingAndLogsOnce) {
    writeAsset("bad.webp", webpBytes(*solidImage(8, 8, kRed)));
    // A sound frame comes first in most cases, so finding it afterwards would mean that a sheet
    // had been added in part.
    const std::string good = frame("a", 0, 0, 2);
    const std::string cases[] = {
        "",
        sheet(good).substr(0, 60),
        "<plist><dict><key>frames</key><array/></dict></plist>",
        sheet(good, "<key>texture</key><true/>"),
        sheet(good, "<key>texture</key><string>bad.png</string>"),
        sheet(good + "<key>b</key><string>text</string>"),
        sheet(good + "<key>b</key><dict>" + measure("x", 0) + "</dict>"),
        sheet(good + frame("b", -1, 0, 2)),
        sheet(good + frame("b", 0, 0, 0)),
        sheet(good + frame("b", 0, 7, 2)),
        sheet(good + frame("b", 0, 0, 2, "<key>trimTop</key><real>1e300</real>")),
    };
    // Among the cases are text cut off inside the first frame, a negative position, a side of
    // zero, a frame that ends at row 9 of 8, and a trim too large for a float. Each must leave
    // exactly one error, which names the sheet or its picture.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        writeAsset("bad.plist", text);
        EXPECT_FALSE(SpriteFrameCache::shared().addSheetFile("bad.plist"));
        EXPECT_EQ(SpriteFrameCache::shared().find("a"), nullptr);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.")));
    }
}
