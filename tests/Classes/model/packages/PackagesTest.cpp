/*
 * Checks what a package zip gives to the code that reads it: lists, decoded entries, queued
 * answers, and the files and textures for skeletons. Most tests build a zip from literal entries
 * with open() and read it back through the loader. The skeleton tests hand the package to
 * CustomSpineExtension first, and SkeletonFiles and kd_AtlasLoader then find its entries, falling
 * back on app assets of the same name.
 */
#include <nlohmann/json.hpp>

#include "Classes/model/packages/CustomSpineExtension.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/Skeletons.h"
#include "tests/support/Zips.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class PackagesTest : public EngineTest {
protected:
    // The path is the same for each call, so a second package would overwrite the file of the
    // first.
    static RefPtr<ZipResLoader> open(const ZipEntries& entries) {
        const std::string path = Files::shared().writablePath() + "package.zip";
        writeZip(path, entries);
        return makeRef<ZipResLoader>(path);
    }
};

TEST_F(PackagesTest, ListsImagesAtAnyDepthInTheOrderOfTheZip) {
    const auto package = open({{"spine/z.png", "x"},
                               {"spine/sub/b.webp", "x"},
                               {"spine/c.PNG", "x"},
                               {"spine/d.json", "x"},
                               {"spine/a.png", "x"},
                               {"tmx/e.png", "x"}});
    // The order is that of the zip, with z before a. "c.PNG" is left out because the ending is
    // compared with its case, and "tmx/e.png" because it lies outside the folder.
    EXPECT_THAT(package->listImageFiles("spine/"),
                ElementsAre("spine/z.png", "spine/sub/b.webp", "spine/a.png"));
}

TEST_F(PackagesTest, WhatCannotBeReadIsEmptyOrNull) {
    // In MessagePack the byte 07 is the number 7. A second byte after a complete value makes the
    // whole entry invalid, so "trailing" gives null and not 7.
    const auto package = open({{"seven", "\x07"}, {"trailing", "\x07\x07"}, {"empty", ""}});
    EXPECT_EQ(package->loadMsgPack("seven"), 7);
    for (const char* entry : {"trailing", "empty", "missing"}) {
        EXPECT_TRUE(package->loadMsgPack(entry).is_null()) << entry;
    }
    EXPECT_FALSE(package->loadImage("empty"));

    // A loader for a zip that does not exist can still be asked, and gives empty results.
    const auto absent = makeRef<ZipResLoader>("nowhere.zip");
    EXPECT_EQ(absent->loadText("seven"), "");
    EXPECT_THAT(absent->listImageFiles("spine/"), IsEmpty());
}

TEST_F(PackagesTest, QueuedReadsAnswerInOrderAndKeepTheirLoaderAlive) {
    auto package =
        open({{"a.png", std::string(asText(pngBytes(*solidImage(3, 3, kRed))))}, {"text", "words"}});
    std::vector<std::string> heard;
    for (const char* entry : {"a.png", "missing", "text"}) {
        package->loadImageAsync(
            entry, [&](Image* image) { heard.push_back(image ? std::to_string(image->width()) : "null"); });
    }
    package->loadTextAsync("text", [&](const std::string& text) { heard.push_back(text); });
    package->loadTextAsync("text", nullptr);
    // A direct read is answered at once, even with queued reads still pending.
    EXPECT_EQ(package->loadText("text"), "words");

    const WeakPtr<ZipResLoader> watched = package.get();
    package = nullptr;
    // The worker has finished, but callbacks run only with the frames, so nothing has been heard
    // yet. Until then the queued reads keep the loader alive, although the test has dropped its
    // own reference.
    IoWorker::shared().waitUntilIdle();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(watched.get());

    runFrames();
    // A missing entry gives a null image, whereas "words", which is no picture, gives an image of
    // width 0. The read without a callback leaves no trace.
    EXPECT_THAT(heard, ElementsAre("3", "null", "0", "words"));
    EXPECT_FALSE(watched.get());
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

TEST_F(PackagesTest, SkeletonFilesComeFromThePackageFirstWhileItLives) {
    for (const char* name : {"both", "empty", "asset"}) writeAsset(name, "asset");
    auto package = open({{"both", "package"}, {"empty", ""}});
    // The extension does not keep the package alive. When the test lets go of it below, "both" is
    // read from the assets again.
    CustomSpineExtension::shared().setResLoader(package);
    const auto read = [](const char* path) {
        return std::string(asText(*SkeletonFiles::shared().read(path)));
    };

    EXPECT_EQ(read("both"), "package");
    // An empty entry counts as absent, so the asset is used.
    EXPECT_EQ(read("empty"), "asset");
    EXPECT_EQ(read("asset"), "asset");
    package = nullptr;
    EXPECT_EQ(read("both"), "asset");
}

TEST_F(PackagesTest, SkeletonsShareAnAtlasOnTheLevelsTextureAndOutliveItsUnloading) {
    writeAsset("spine/dot.png", pngBytes(*solidImage(10, 10, kBlue)));
    const auto package = open({{"spine/dot.atlas", kDotAtlas}, {"spine/dot.json", kDotSkeleton}});
    kd_AtlasLoader& atlases = kd_AtlasLoader::shared();
    // No package has been set yet and there is no such asset, so the atlas cannot be found.
    EXPECT_FALSE(atlases.load("spine/dot.atlas"));
    EXPECT_THAT(log.takeErrors(), SizeIs(1));

    CustomSpineExtension::shared().setResLoader(package);
    // The asset of the same name is blue and this texture is red, so the colour on screen tells
    // which of them a skeleton uses.
    GameTextureCache::shared().insertTexture("/spine/dot.png", solidTexture(10, 10, kRed).get());
    const auto addDot = [&](Vec2 position) {
        auto* dot = scene->add<SkeletonNode>(
            SkeletonData::fromFile("spine/dot.json", atlases.load("spine/dot.atlas")));
        dot->setPosition(position);
        return dot;
    };
    // Loading the atlas a second time gives the same object, so skeletons share it.
    EXPECT_EQ(&addDot({100, 100})->data()->atlas(), atlases.load("spine/dot.atlas"));

    atlases.unload("spine/dot.atlas");
    GameTextureCache::shared().clearTextures();
    // With the atlas unloaded and the cache empty, this dot gets a new atlas with the blue asset.
    // The first dot stays red, as its skeleton holds on to the old atlas and texture.
    addDot({200, 200});
    EXPECT_THAT(colorAt({100, 100}), isColor(kRed));
    EXPECT_THAT(colorAt({200, 200}), isColor(kBlue));
}

}  // namespace
