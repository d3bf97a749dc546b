/*
 * Encodes small pictures as PNG, WebP and JPEG, decodes them whole, cut short or damaged, and then
 * follows textures through the cache. A failed load is expected to give null or false and one log
 * line, which the tests take away before the next step. Texture memory is compared with the amount
 * at the start of the test, so what is already loaded doesn't matter.
 */
#include <cstdio>

// It needs <cstdio> first.
#include <jpeglib.h>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

Bytes jpegBytes(const Image& image) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    uint8_t* encoded = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one itself and leaves it to the caller to free. Pointer
    // and size are valid after jpeg_finish_compress.
    jpeg_mem_dest(&jpeg, &encoded, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that must be set before.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    // A copy is needed because libjpeg takes rows through non-const pointers.
    Bytes pixels = image.pixels();
    for (size_t start = 0; start < pixels.size(); start += image.width() * 4) {
        JSAMPROW row = &pixels[start];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes bytes(encoded, encoded + size);
    std::free(encoded);
    return bytes;
}

std::vector<Bytes> inEveryFormat(const Image& image) {
    return {pngBytes(image), webpBytes(image), jpegBytes(image)};
}

}  // namespace

using ImageTest = EngineTest;

TEST_F(ImageTest, FormatsAreToldByContentAndComeOutPremultiplied) {
    Image image;
    // The same Image is reused, so each decode must replace what the last one left. The tolerance
    // of 8 allows for JPEG losses.
    for (const Bytes& encoded : inEveryFormat(*quartersImage(64, 32))) {
        writeAsset("no-extension", encoded);
        ASSERT_TRUE(image.initWithImageFile("no-extension"));
        EXPECT_EQ(image.width(), 64);
        EXPECT_EQ(image.height(), 32);
        EXPECT_THAT(image.pixelAt(60, 2), isColor(kGreen, 8));
        EXPECT_THAT(image.pixelAt(2, 30), isColor(kBlue, 8));
    }

    ASSERT_TRUE(solidImage(1, 1, {200, 100, 0, 128})->savePng(folder.path() + "glass.png"));
    ASSERT_TRUE(image.initWithImageFile(folder.path() + "glass.png"));
    // Loading multiplies by alpha: 200 * 128/255 is about 100, and 100 becomes 50.
    EXPECT_EQ(image.pixelAt(0, 0), (Color{100, 50, 0, 128}));

    EXPECT_FALSE(image.savePng(folder.path() + "no/such/folder.png"));
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

TEST_F(ImageTest, AFileCutShortFailsWithOneLineAndGarbageNeverCrashes) {
    testing::internal::CaptureStderr();
    for (const Bytes& whole : inEveryFormat(*quartersImage(32, 32))) {
        // The last bytes only close the file.
        for (size_t size = 0; size + 16 < whole.size(); ++size) {
            // Starting from a filled image shows that a failure empties it and doesn't leave the
            // old pixels.
            const auto image = solidImage(1, 1, kRed);
            EXPECT_FALSE(image->decode(ByteView(whole).first(size), "cut")) << size;
            EXPECT_TRUE(image->isEmpty());
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("cut")));
        }
        for (size_t index = 0; index < whole.size(); ++index) {
            Bytes damaged = whole;
            // XOR with a value other than zero is sure to change the byte. The result may still
            // decode, but then nothing may be logged.
            damaged[index] ^= 0x15;
            const bool decoded = Image().decode(damaged, "damaged");
            EXPECT_THAT(log.takeErrors(), SizeIs(decoded ? 0 : 1));
        }
    }
    // The image libraries must not print messages of their own past the log.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ImageTest, AbsurdSizesAreRefused) {
    Bytes jpeg = jpegBytes(*quartersImage(8, 8));
    const size_t frameHeader = asText(jpeg).find("\xFF\xC0");
    // The frame header holds its marker, a length and the precision in 5 bytes, then height and
    // width with the high byte first. The low bytes stay 8, so both become 0xF008 = 61448, which
    // would need about 15 GB of pixels.
    jpeg[frameHeader + 5] = jpeg[frameHeader + 7] = 0xF0;  // The high bytes of its height and width.
    EXPECT_FALSE(Image().decode(jpeg, "huge"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("61448x61448")));

    EXPECT_EQ(Texture::fromImage(Image()), nullptr);
    EXPECT_EQ(solidTexture(Texture::maxSize() + 1, 1, kRed), nullptr);
    EXPECT_EQ(Texture::fromSize(-1, 5), nullptr);
    EXPECT_THAT(log.takeErrors(), SizeIs(3));
}

using TextureCacheTest = EngineTest;

TEST_F(TextureCacheTest, ATextureIsCountedOnceForTheCacheAndOnceForEachSprite) {
    const size_t bytesBefore = Texture::liveBytes();
    writeAsset("res/a.png", pngBytes(*quartersImage(20, 10)));
    TextureCache& cache = TextureCache::shared();
    scene->addChild(Sprite::fromImage("res/a.png"));
    // The full path leads to the same cache entry as the relative one.
    scene->addChild(Sprite::fromImage(config.assetFolder + "res/a.png"));
    screenshot();

    Texture* texture = cache.find("res/a.png");
    ASSERT_NE(texture, nullptr);
    // One reference belongs to the cache and one to each of the two sprites.
    EXPECT_EQ(texture->referenceCount(), 3);
    // A name already taken keeps its texture, and the new image is ignored.
    EXPECT_EQ(cache.add(*solidImage(1, 1, kRed), "res/a.png"), texture);

    cache.remove("res/a.png");
    EXPECT_EQ(cache.find(config.assetFolder + "res/a.png"), nullptr);
    // Removal from the cache doesn't take the texture from the sprites that still use it.
    EXPECT_EQ(colorAt({8, 3}), kGreen);
    EXPECT_EQ(Texture::liveBytes(), bytesBefore + 20 * 10 * 4);

    scene->removeAllChildren();
    runFrames();
    EXPECT_EQ(Texture::liveBytes(), bytesBefore);
}

TEST_F(TextureCacheTest, AFailureLogsOnceAndIsNotRemembered) {
    EXPECT_EQ(Sprite::fromImage("late.png"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("late.png")));
    writeAsset("late.png", "garbage");
    EXPECT_EQ(TextureCache::shared().load("late.png"), nullptr);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("late.png")));
    writeAsset("late.png", pngBytes(*solidImage(1, 1, kRed)));
    // Neither the missing file nor the garbage may have left an entry that blocks this load.
    EXPECT_NE(TextureCache::shared().load("late.png"), nullptr);
}
