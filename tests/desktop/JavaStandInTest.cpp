#include <cstdlib>

#include "bridge/Device.h"
#include "bridge/Gallery.h"
#include "bridge/ImagePicker.h"
#include "bridge/Links.h"
#include "bridge/PackageFiles.h"
#include "bridge/RemoteConfig.h"
#include "desktop/java/JavaStandIn.h"
#include "desktop/java/PickedImage.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/java/Java.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Zips.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct LinkedStandIn {
    explicit LinkedStandIn(const desktop::JavaStandInOptions& options = {}) : standIn(options) {}

    desktop::JavaStandIn standIn;
    JavaLink link{standIn};
};

using JavaStandIn = EngineTest;

TEST_F(JavaStandIn, AnswersAPickWithACopyOfTheDroppedFile) {
    LinkedStandIn java;
    EXPECT_FALSE(java.standIn.takeImagePick());
    zumbra::pickImage();
    EXPECT_TRUE(java.standIn.takeImagePick());
    EXPECT_FALSE(java.standIn.takeImagePick()) << "one drop answers one pick";

    std::vector<ImagePickResult> picks;
    auto* listener = makeAuto<CustomListener>(zumbra::kImagePickerEvent, [&](Event& event) {
        // The result is copied out because the event only lends a pointer to it.
        picks.push_back(*static_cast<ImagePickResult*>(event.userData()));
    });
    Input::shared().addFixedListener(listener, 1);
    const std::string dropped = Files::shared().writablePath() + "dropped.png";
    ASSERT_TRUE(Files::shared().write(dropped, asBytes("picture")));
    desktop::handOverPickedImage(dropped);
    desktop::handOverPickedImage(dropped + ".missing");
    // The listener refers to the local list of picks, so it is removed before that goes out of
    // scope. Both results must have arrived by now.
    Input::shared().removeListener(listener);

    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].code, ImagePickResult::kPicked);
    EXPECT_NE(picks[0].path, dropped);
    EXPECT_EQ(Files::shared().readText(picks[0].path), "picture");
    EXPECT_NE(picks[1].code, ImagePickResult::kPicked);
}

TEST_F(JavaStandIn, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    const LinkedStandIn java({.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    // The scheme is compared without regard to case and must stand at the very start, so an
    // address after "--help " is refused.
    for (const char* url : {"https://a.example/", "file:///etc/passwd", "HTTP://b.example", "httpx://c",
                            "http", "", "--help https://a.example/", "market://details?id=a"}) {
        zumbra::openLink(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/", "HTTP://b.example"));
}

TEST_F(JavaStandIn, DescribesTheDevice) {
    // The country is the tag's region in capitals. A script such as "Hant" is skipped, and a
    // numeric region such as "419" gives none.
    for (const auto& [tag, country] :
         {std::pair("de-AT", "AT"), {"zh-Hant-TW", "TW"}, {"pt_br", "BR"}, {"de", ""}, {"es-419", ""}}) {
        const LinkedStandIn java({.languageTag = tag});
        EXPECT_EQ(zumbra::getCountry(), country) << tag;
    }
    for (const auto& [variable, zone] : {std::pair(":/usr/share/zoneinfo/Europe/Vienna", "Europe/Vienna"),
                                         {"Asia/Tokyo", "Asia/Tokyo"},
                                         {"", "UTC"}}) {
        setenv("TZ", variable, 1);
        const LinkedStandIn java;
        EXPECT_EQ(zumbra::getTimeZone(), zone);
        EXPECT_NE(zumbra::getNetworkStatus(), "offline");
    }
    const LinkedStandIn java({.offline = true});
    EXPECT_EQ(zumbra::getNetworkStatus(), "offline");
    EXPECT_GT(zumbra::getFreeDiskSpaceInBytes(), 0);
}

TEST_F(JavaStandIn, ReadsTheRemoteConfigurationAndLeavesOutWhatIsWrong) {
    {
        const LinkedStandIn java;
        EXPECT_GT(zumbra::getIntConfig("ad_break_first"), 0);
        EXPECT_NE(zumbra::getStringConfig("rate_interval"), "");
    }
    const std::string file = config.assetFolder + "config.json";
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; it must read as 0 instead. A
    // broken file, or a list in place of an object, gives the defaults. Each case logs one error
    // that names the file.
    for (const auto& [content, value] :
         {std::pair(R"({"a":-1,"b":4294967297})", -1), {R"({"a":1,)", 0}, {"[1]", 0}}) {
        writeAsset("config.json", std::string_view(content));
        const LinkedStandIn java({.remoteConfigFile = file});
        EXPECT_EQ(zumbra::getIntConfig("a"), value);
        EXPECT_EQ(zumbra::getIntConfig("b"), 0);
        EXPECT_EQ(zumbra::getStringConfig("a"), "");
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(JavaStandIn, ReadsAndCopiesThePackagesFiles) {
    const LinkedStandIn java;
    writeZip(config.assetFolder + "pack", {{"a/b.bin", "content"}});
    EXPECT_EQ(asText(zumbra::readZipEntry("pack", "a/b.bin")), "content");
    EXPECT_EQ(asText(zumbra::readZipEntry("assets/pack", "a/b.bin")), "content");
    EXPECT_TRUE(zumbra::readZipEntry("pack", "missing").empty());

    const std::string copy = config.writableFolder + "copy.zip";
    EXPECT_FALSE(zumbra::copyAssetToCache("missing", copy));
    // A failed copy must leave no empty file behind.
    EXPECT_FALSE(Files::shared().exists(copy));
    EXPECT_TRUE(zumbra::copyAssetToCache("pack", copy));
    EXPECT_EQ(Files::shared().read(copy), Files::shared().read("pack"));
}

TEST_F(JavaStandIn, AMethodIsKnownByItsDescriptorAndOnlyWhileLinked) {
    {
        const LinkedStandIn java;
        EXPECT_EQ(callJava<int>("com/morbek/zumbra/Zumbra", "getIntConfig", 1), 0);
    }
    EXPECT_THAT(querySafeInsets(), testing::Each(0));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("getIntConfig(I)I"), HasSubstr("getSafeInsets()[I")));
}

}  // namespace
}  // namespace tests
