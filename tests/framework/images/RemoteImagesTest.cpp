/*
 * Takes remote pictures from a loopback server through the loader and the file cache into sprites,
 * and judges the outcome by callbacks, cache files and pixels. The fixture holds network results
 * back, so a test can look at the state between a request and its answer, and settle() then lets
 * the answers through. Loader tests collect the answers as text in one shared list, in the order
 * heard. Sprite tests look at the colour and the box around one fixed point.
 */
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "framework/images/FileCache.h"
#include "framework/images/UrlImageLoader.h"
#include "framework/images/UrlSprite.h"
#include "framework/util/Md5.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Peers.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace qelvar;
using namespace tests;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;
using State = UrlSprite::LoadState;

namespace {

class RemoteImagesTest : public EngineTest {
protected:
    static inline const Vec2 kMiddle{200, 200};

    RemoteImagesTest() {
        Network::shared().holdResults();
        writeAsset("yellow.png", pngBytes(*solidImage(10, 10, kYellow)));
        writeAsset("blue.png", pngBytes(*solidImage(10, 10, kBlue)));
    }

    /// The address of a picture of 400 by 200 pixels.
    std::string publish(const std::string& name, Color color) {
        server.putFile(name, asText(pngBytes(*solidImage(400, 200, color))));
        return server.url("/file/" + name);
    }

    // The transfers end first, so that the frames find finished results to hand on.
    void settle() {
        Network::shared().waitForTransfers(60s);
        runFrames();
    }

    UrlSprite* show(const std::string& url) {
        UrlSprite* sprite = UrlSprite::create({100, 100}, url);
        sprite->setPosition(kMiddle);
        scene->addChild(sprite);
        return sprite;
    }

    static std::string cachePath(const std::string& url) {
        return FileCache::getImages().getFullName(md5(url));
    }

    // A failure appends the path with no space between, so an expected "other failed" also proves
    // that the path was empty.
    void load(const std::string& url, const std::string& who) {
        UrlImageLoader::getInstance().loadUrl(url, [this, who](bool ok, const std::string& path) {
            heard.push_back(who + (ok ? " got " : " failed") + path);
        });
    }

    /// The file system's clock ticks coarsely, so the file is written until its time is the latest.
    void writeNewest(const std::string& path, size_t size) {
        // An empty _lastChange sorts below any time, so the first file needs only one write.
        do {
            Files::shared().write(path, Bytes(size));
        } while (Files::shared().changeTime(path) <= _lastChange);
        _lastChange = Files::shared().changeTime(path);
    }

    LoopbackServer server;
    std::vector<std::string> heard;

private:
    std::optional<std::chrono::nanoseconds> _lastChange;
};

TEST_F(RemoteImagesTest, TheCacheDropsItsOldestFilesButNeverTheNewestNorADownloadUnderWay) {
    // The quota is 25 bytes. Three files of 10 make 30, so the oldest, b, goes and 20 remain.
    FileCache cache("small", 25);
    const auto pruned = [&] {
        cache.checkQuota();
        std::string names;
        for (const char* name : {"a", "b", "c", "d", "e.tmp"}) names += cache.isExists(name) ? name : "";
        return names;
    };
    // The order of age differs from that of the names, so dropping files by name would not give
    // "ac".
    for (const char* name : {"b", "c", "a"}) writeNewest(cache.getFullName(name), 10);
    EXPECT_EQ(pruned(), "ac");

    writeNewest(cache.getFullName("d"), 100);
    // The unfinished file is now the latest, yet d also stays: it counts as the newest finished
    // file, although its 100 bytes alone exceed the quota.
    writeNewest(cache.getFullName("e.tmp"), 100);
    EXPECT_EQ(pruned(), "de.tmp");

    cache = FileCache("small", 25);
    EXPECT_EQ(pruned(), "d") << "the next run clears away what was never finished";
}

TEST_F(RemoteImagesTest, RequestsShareOneDownloadWhichPrunesTheCacheAndThenAnswersAtOnce) {
    // These 20 MiB are written before "newer", because the newest file would be spared whatever
    // its size.
    writeNewest(FileCache::getImages().getFullName("old"), 20 << 20);
    writeNewest(FileCache::getImages().getFullName("newer"), 1);
    const std::string url = publish("red", kRed);
    load(url, "first");
    load(url, "second");
    EXPECT_THAT(heard, SizeIs(0));

    settle();
    // No settle() follows, so this answer has to come from the cache within the call itself.
    load(url, "third");
    const std::string got = " got " + cachePath(url);
    EXPECT_THAT(heard, ElementsAre("first" + got, "second" + got, "third" + got));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_FALSE(FileCache::getImages().isExists("old"));
}

TEST_F(RemoteImagesTest, AListenerMayAskAgainForTheAddressThatJustFailed) {
    const std::string url = server.url("/file/late");
    // The retry starts inside the failure callback, when the file has just been published. It must
    // become a new download and not join the one that is ending.
    UrlImageLoader::getInstance().loadUrl(url, [&](bool, auto&) { load(publish("late", kRed), "retry"); });
    load(url, "other");
    settle();
    // The first round brings the failure, the second the retry that it started.
    settle();
    EXPECT_THAT(heard, ElementsAre("other failed", "retry got " + cachePath(url)));
}

TEST_F(RemoteImagesTest, PackagedCopiesComeFirstAndStayInTheirFolder) {
    writeAsset("thumbs/a.png", "a");
    writeAsset("thumbs/b.png", "b");
    UrlImageLoader& loader = UrlImageLoader::getInstance();
    loader.setBuiltinCache("http://host/", "thumbs/");
    // The callback outranks the folder: thumbs/b.png exists too, but blue.png is the answer.
    loader.setBuiltinCacheCallback([](auto& url) { return url.ends_with("b.png") ? "blue.png" : ""; });

    load("http://host/a.png", "a");
    load("http://host/b.png", "b");
    load("", "none");
    EXPECT_THAT(heard, ElementsAre("a got thumbs/a.png", "b got blue.png", "none failed"));
    // In turn: a file that the folder lacks, another host, and a path that climbs out of the
    // folder to a picture that does exist.
    for (const char* url : {"http://host/c.png", "http://else/a.png", "http://host/../yellow.png"}) {
        EXPECT_EQ(loader.getBuiltinFile(url), "") << url;
    }
}

TEST_F(RemoteImagesTest, APlaceholderFillsTheBoxUntilThePictureFitsItEachTimeTheSpriteIsUsed) {
    UrlSprite* sprite = show("");
    for (const auto& [name, color] : {std::pair("red", kRed), std::pair("green", kGreen)}) {
        sprite->setUrl(publish(name, color));
        sprite->setPlaceHolder("yellow.png");
        EXPECT_THAT(colorAt(kMiddle), isColor(kYellow));
        EXPECT_EQ(sprite->boundingBox(), (Rect{150, 150, 100, 100}));

        settle();
        // A placeholder set after loading must not cover the picture.
        sprite->setPlaceHolder("yellow.png");
        EXPECT_THAT(colorAt(kMiddle), isColor(color));
        // Fitting scales 400 by 200 down by 4 to 100 by 50, so the lower edge is at 200 - 25 =
        // 175.
        EXPECT_EQ(sprite->boundingBox(), (Rect{150, 175, 100, 50}));
    }

    // Filling scales by the shorter side, 200 to 100, so the width of 200 reaches beyond the box.
    // The picture is cached by now and needs no settle().
    sprite->setFillMode(true);
    sprite->setUrl(server.url("/file/red"));
    EXPECT_EQ(sprite->boundingBox(), (Rect{100, 150, 200, 100}));
}

TEST_F(RemoteImagesTest, ALateAnswerLeavesTheNewerPictureAlone) {
    UrlSprite* afterFailure = show(server.url("/file/missing"));
    // The address changes while the first request is still out, so its failure arrives for a
    // sprite that has moved on.
    afterFailure->setUrl(publish("green", kGreen));
    settle();
    EXPECT_EQ(afterFailure->state(), State::Loaded);
    EXPECT_THAT(colorAt(kMiddle), isColor(kGreen));

    UrlSprite* afterSuccess = show(publish("red", kRed));
    afterSuccess->setUrl("blue.png");
    settle();
    afterSuccess->setPlaceHolder("yellow.png");
    EXPECT_THAT(colorAt(kMiddle), isColor(kBlue));
}

TEST_F(RemoteImagesTest, AFileThatIsNoPictureShowsTheFailureAndIsFetchedAnewNextTime) {
    server.putFile("red", "<html>");
    UrlSprite* sprite = show("");
    sprite->setLoadingImage("yellow.png");
    sprite->setFailedImage("blue.png");
    sprite->setUrl(server.url("/file/red"));
    settle();
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
    // The failure picture comes with a delay: the loading picture still stands here and has given
    // way after 0.6 seconds.
    EXPECT_THAT(colorAt(kMiddle), isColor(kYellow));
    wait(0.6f);
    EXPECT_THAT(colorAt(kMiddle), isColor(kBlue));

    // Yellow right after this call shows that the bad file was not taken from the cache again.
    sprite->setUrl(publish("red", kRed));
    EXPECT_THAT(colorAt(kMiddle), isColor(kYellow));
    settle();
    EXPECT_THAT(colorAt(kMiddle), isColor(kRed));
}

TEST_F(RemoteImagesTest, AMissingLocalPictureShowsNothingInPlaceOfTheLastOne) {
    UrlSprite* sprite = show("");
    sprite->setUrl("blue.png");
    sprite->setUrl("missing.png");
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
    EXPECT_THAT(colorAt(kMiddle), isColor(kBlack));
}

TEST_F(RemoteImagesTest, ARemoteTextureGoesWithTheLastSpriteThatShowsIt) {
    const std::string url = publish("red", kRed);
    UrlSprite* first = show(url);
    UrlSprite* second = show(url);
    // The reference keeps the sprite alive after it leaves the scene, so that its state can still
    // be read.
    const RefPtr leaver = show(url);
    leaver->removeFromParent();
    settle();
    EXPECT_EQ(leaver->state(), State::Failed);

    first->removeFromParent();
    runFrames();
    EXPECT_TRUE(TextureCache::shared().find(cachePath(url)));
    // The second sprite is the last user, so the texture goes at once, without a frame in between.
    second->setUrl("blue.png");
    EXPECT_FALSE(TextureCache::shared().find(cachePath(url)));

    // The fixture checks that a sprite that still waits ends with the engine.
    show(server.url("/held"));
}

}  // namespace
