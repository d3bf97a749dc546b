/*
 * Checks the built challenges along the way that the data takes to the game: from the record in
 * the assets to the catalogue, from its folders to each collection's pack, and from there to the
 * items and the single challenges. Files in the assets are compared with those for the server by
 * size, MD5 and content. Items are loaded through the game's own loader and caches, which are
 * shared, so they are filled before the first skeleton is made and emptied after the last. A
 * second test spoils a copy of one collection's source in several ways and expects the builder to
 * refuse each.
 */
#include <nlohmann/json.hpp>

#include <regex>

#include "Classes/model/packages/CustomSpineExtension.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/ZipResLoader.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "Classes/ui/kd_Spine.h"
#include "content/builder/challenges/ChallengeJobs.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Languages.h"
#include "content/builder/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Json.h"
#include "framework/util/Md5.h"
#include "tests/support/AssetsTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace testing;
using content::Path;

const Path kContent = Path(CONTENT_PACKAGES).parent_path();
// The tests only read what is in this folder, so the build must have filled it before they run.
const Path kServer = Path(BUILD_FOLDER) / "server";

/// What the game is given to show in a picture's window: a tall phone at the smallest zoom.
constexpr Size kTallScreen{750, 1624};
/// A find takes a player a few seconds at least.
constexpr int kLeastSecondsPerFind = 5;

// Keeps what follows the host: "host/files/a.zip" becomes "files/a.zip" in the server's folder.
// The + 1 drops the leading slash, since a path that starts with one would replace kServer instead
// of being added to it.
Path servedFile(const std::string& address) {
    return kServer / address.substr(address.find("/files/") + 1);
}

// A missing key gives an empty text, which the checks then refuse. A value of another type throws.
std::string text(const Json& json, const char* key) {
    return json.value(key, std::string());
}

class ChallengesTest : public AssetsTest {
protected:
    std::string assetPath(const std::string& asset) const { return Files::shared().fullPath(asset); }

    /// The package that the game starts with, which must be the one that the server offers.
    std::string builtInCatalogue() {
        const Json record = qelvar::parseMsgPackFile(assetPath("online_res/challenge.meta"));
        EXPECT_EQ(record, content::readJson(kServer / "releases/challenge.json"));
        // The file is named after the MD5 of its address, not of its content; "resourceMD5" is the
        // one of the content.
        const std::string zip = assetPath("online_res/" + md5(text(record, "resource")));
        EXPECT_EQ(qelvar::computeFileMD5(zip), text(record, "resourceMD5"));
        EXPECT_EQ(std::filesystem::file_size(zip), record.value("resourceSize", 0));
        EXPECT_EQ(content::readFile(zip), content::readFile(servedFile(text(record, "resource"))));
        return zip;
    }

    /// A collection's pack is on the server, and the assets hold the same if they hold it.
    static void expectPackInPlace(const Json& resource, bool& isBuiltIn) {
        // The result comes back by reference because ASSERT needs a function that returns nothing.
        // If the pack is missing, it returns before `isBuiltIn` is set, so the caller must give it
        // a value first.
        const std::string url = text(resource, "url");
        const Path served = servedFile(url);
        ASSERT_TRUE(exists(served)) << url;
        EXPECT_EQ(qelvar::computeFileMD5(served), text(resource, "md5"));
        EXPECT_EQ(std::filesystem::file_size(served), resource.value("size", 0));
        const std::string asset = "challenge/" + md5(url) + ".zip";
        isBuiltIn = Files::shared().exists(asset);
        if (isBuiltIn) {
            EXPECT_EQ(content::readFile(Files::shared().fullPath(asset)), content::readFile(served));
        }
    }

    /// Every item's skeleton plays from the pack, read as the game reads it, and every item has its sound.
    /// Returns the ids of the items.
    static std::set<std::string> expectItems(ZipResLoader& pack) {
        const Json images = pack.loadMsgPack("treasures.bin");
        const std::string texture = text(images, "img");
        const std::string atlas = text(images, "atlas");
        const RefPtr<Image> page = pack.loadImage(texture);
        EXPECT_TRUE(page && page->width() > 0) << texture;
        // The atlas finds its page by the name that "img" gives.
        EXPECT_THAT(pack.loadText(atlas), StartsWith("page " + texture + '\n'));
        // A page that did not load has already failed above; the null checks let the test go on
        // and report the items too.
        const RefPtr<Texture> pageTexture = page ? Texture::fromImage(*page) : nullptr;
        if (pageTexture) GameTextureCache::shared().insertTexture('/' + texture, pageTexture);
        // The loader below is given only the name of the atlas, so the pack and its page must be
        // in the shared places before the first skeleton is made. Only a pointer to the pack is
        // handed over here.
        CustomSpineExtension::shared().setResLoader(&pack);

        const Json sounds = pack.loadMsgPack("sfx_config");
        std::set<std::string> ids;
        for (const Json& image : images.value("t", Json::array())) {
            const std::string id = text(image, "i");
            SCOPED_TRACE(id);
            // An id that is there twice would be hidden in the set, so the insertion itself is
            // checked.
            EXPECT_TRUE(ids.insert(id).second);
            EXPECT_THAT(text(image, "n"), Not(IsEmpty()));
            // All items share one atlas, which is why a single unload after the loop is enough.
            EXPECT_EQ(text(image, "a"), atlas);
            auto* skeleton =
                qelvar::create<kd_Spine>(text(image, "s"), kd_AtlasLoader::shared().load(atlas), Rect());
            EXPECT_TRUE(skeleton);
            if (skeleton) {
                // Both animations are measured on the same track, so each length is read right
                // after its animation is set. A length above zero shows that there is something to
                // play.
                skeleton->setTreasureLoopAnimation();
                EXPECT_GT(skeleton->getAnimationDuration(kd_Spine::kTreasureTrack), 0);
                skeleton->setTreasureClickAnimation();
                EXPECT_GT(skeleton->getAnimationDuration(kd_Spine::kTreasureTrack), 0);
            }
            const std::string sound = sounds.value(id, std::string());
            EXPECT_THAT(sound, Not(IsEmpty()));
            EXPECT_THAT(pack.loadData("sfx/" + sound + ".mp3"), SizeIs(Gt(1000)));
        }
        // The shared loader and caches outlive this pack, whose owner drops it at the end of its
        // round. The pointer has to be taken back, and the page must not be found by the next pack
        // under the same name.
        kd_AtlasLoader::shared().unload(atlas);
        CustomSpineExtension::shared().setResLoader(nullptr);
        GameTextureCache::shared().clearTextures();
        return ids;
    }

    /// A challenge plays in a window that fills the screen, where the items lie apart and enough of them to
    /// be won in time.
    static void expectChallenge(const Json& data, const std::set<std::string>& items) {
        const auto required = data.value("reqCount", 0);
        EXPECT_GT(required, 0);
        // Eight finds, for example, need a countdown of at least 40 seconds.
        EXPECT_GE(data.value("countdown", 0), kLeastSecondsPerFind * required);
        const std::vector<float> border = data.value("border", std::vector<float>());
        // The four values are read by index next, so a wrong count must end the check here.
        ASSERT_THAT(border, SizeIs(4));
        const Rect window(border[0], border[1], border[2], border[3]);
        EXPECT_TRUE(window.x >= 0 && window.y >= 0 && window.maxX() <= 3072 && window.maxY() <= 3840);
        const float smallest = data.value("minScale", 0.f);
        EXPECT_TRUE(smallest <= data.value("scale", 0.f) &&
                    data.value("scale", 0.f) <= data.value("maxScale", 0.f));
        // Even at the smallest zoom the window must cover the screen. With a "minScale" of 0.5 it
        // has to be at least 1500 by 3248.
        EXPECT_TRUE(window.width * smallest >= kTallScreen.width &&
                    window.height * smallest >= kTallScreen.height);

        std::vector<Vec2> places;
        // The set serves all kinds of item together, so an id may not come back under another
        // kind. A missing id counts as -1 and fails from the second one on.
        std::set<int> ids;
        for (const Json& kind : data.value("t", Json::array())) {
            EXPECT_EQ(kind.value("e", 0), 1);
            EXPECT_TRUE(items.contains(text(kind, "i"))) << text(kind, "i");
            for (const Json& place : kind.value("m", Json::array())) {
                const Vec2 at(place["p"][0].get<float>(), place["p"][1].get<float>());
                EXPECT_TRUE(window.contains(at)) << at.x << ',' << at.y;
                EXPECT_TRUE(ids.insert(place.value("id", -1)).second);
                // Each place is compared with those before it and only then added, so every pair
                // is measured once and none with itself.
                for (const Vec2& other : places) EXPECT_GT(glm::distance(at, other), 52);
                places.push_back(at);
            }
        }
        // There may be more places than must be found, but not fewer.
        EXPECT_GE(static_cast<int>(places.size()), required);
    }
};

TEST_F(ChallengesTest, TheCatalogueAndEachPackHoldAllThatTheGameReads) {
    const std::string catalogue = builtInCatalogue();
    const Json folders = qelvar::loadMsgpackInZip(catalogue, "folders");
    const Json pictureCatalogue = content::readJson(kServer / "catalogue.json");
    std::set<int> pictures;
    // Each challenge names a picture by its id, which must be one of these.
    for (const Json& puzzle : pictureCatalogue["puzzles"]) pictures.insert(puzzle.value("id", 0));
    ASSERT_THAT(folders, SizeIs(Ge(3)));
    int builtIn = 0;
    std::set<int> challengeIds;
    for (const Json& folder : folders) {
        const int id = folder.value("id", 0);
        SCOPED_TRACE(id);
        for (const char* language : content::kLanguages) {
            EXPECT_THAT(text(folder["name"], language), Not(IsEmpty())) << language;
            EXPECT_THAT(text(folder["attr"]["desc"], language), AllOf(HasSubstr("%1$d"), HasSubstr("%2$d")));
        }
        // Needs its value here, as the call below may return without setting it.
        bool isBuiltIn = false;
        expectPackInPlace(folder["attr"]["resource"], isBuiltIn);
        builtIn += isBuiltIn;

        // The pack is read from the server's files, so collections that the assets don't hold are
        // checked just the same.
        const auto pack = makeRef<ZipResLoader>(servedFile(text(folder["attr"]["resource"], "url")));
        const RefPtr<Image> cover = pack->loadImage("cover.png");
        EXPECT_TRUE(cover && cover->width() == 678 && cover->height() == 178);
        const RefPtr<Image> ring = pack->loadImage("progress_bg.png");
        EXPECT_TRUE(ring && ring->width() == 160 && ring->height() == 160);
        const std::set<std::string> items = expectItems(*pack);

        // The catalogue names its entries by id: folder 3 would have its list in "f3", and
        // challenge 101 its data in "p101".
        const Json challenges = qelvar::loadMsgpackInZip(catalogue, "f" + std::to_string(id));
        EXPECT_THAT(challenges, SizeIs(6));
        for (const Json& challenge : challenges) {
            const int challengeId = challenge.value("id", 0);
            SCOPED_TRACE(challengeId);
            // The set spans all collections, because the "p" entries are named by the challenge's
            // id alone and two equal ids would mean the same entry.
            EXPECT_TRUE(challengeIds.insert(challengeId).second);
            EXPECT_TRUE(pictures.contains(challenge["attr"].value("pid", 0)));
            const std::string thumbnail = text(challenge["attr"], "thumb");
            EXPECT_TRUE(Files::shared().exists(thumbnail)) << thumbnail;
            const Json data = qelvar::loadMsgpackInZip(catalogue, "p" + std::to_string(challengeId));
            // The two fallbacks differ, so the check can't pass when both values are missing.
            EXPECT_EQ(data.value("puzzle", 0), challenge["attr"].value("pid", -1));
            expectChallenge(data, items);
        }
    }
    // Some are there from the start, and some must be downloaded.
    EXPECT_GT(builtIn, 0);
    EXPECT_LT(builtIn, static_cast<int>(folders.size()));
}

TEST_F(ChallengesTest, AFaultyCollectionIsRefusedWithItsLineAndWhatToMend) {
    const Path toys = kContent / "challenges/toys.xml";
    // Each row replaces one piece of a good source, so the expected message can only come from
    // that change.
    const struct {
        std::string from, to, fault;
    } cases[] = {
        {"items=\"teddy-bear kite yo-yo\"", "items=\"teddy-bear kite marble\"", "has no <item> \"marble\""},
        {"count=\"8\" seconds=\"90\"", "count=\"80\" seconds=\"90\"", "has room for only"},
        {"sound=\"squeak\"", "sound=\"honk\"", "there is no sound"},
        {"picture=\"village\"", "picture=\"moon\"", "there is no picture \"moon\""},
        {" tr=\"%2$d saniyede %1$d oyuncak bul!\"", " tr=\"%2$d saniyede oyuncak bul!\"",
         "needs %1$d and %2$d"},
        {" tr=\"Oyuncak Kutusu\"", " tr=\"\"", "the text in \"tr\" is empty"},
    };
    // Needs this->, because the new variable hides the member of the same name even in its own
    // initial value.
    const Path folder = Path(this->folder.path());
    std::filesystem::copy(kContent / "pictures", folder / "pictures",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_symlink(kContent / "node_modules", folder / "node_modules");
    // Copying makes neither the parent folders of a file nor those of a copied folder, so these
    // two must exist before the copies below.
    std::filesystem::create_directories(folder / "sounds");
    std::filesystem::create_directories(folder / "challenges");
    std::filesystem::copy(kContent / "sounds/instruments.json", folder / "sounds/instruments.json");
    std::filesystem::copy(kContent / "challenges/toys", folder / "challenges/toys",
                          std::filesystem::copy_options::recursive);
    // The catalogue lists only this one collection, so its job is the first in the list below.
    content::writeFile(folder / "challenges/catalogue.json", R"({"version": 1, "collections": ["toys"]})");
    const content::Sources sources(folder);
    for (const auto& [from, to, fault] : cases) {
        SCOPED_TRACE(to);
        // One challenge is enough, and spares composing the other pictures.
        std::string source = content::readFile(toys);
        // Takes out the lines with the ids 102 to 106, each with its line break. This works only
        // while every challenge stands on a line of its own.
        source = std::regex_replace(source, std::regex(R"(  <challenge id="10[2-6]"[^\n]*\n)"), "");
        // If the piece were no longer in the source, the replacement would change nothing and the
        // case would test an unspoilt file.
        ASSERT_THAT(source, HasSubstr(from));
        content::writeFile(folder / "challenges/toys.xml", content::replaceAll(source, from, to));
        // The list of jobs is made anew for each case, after the file is written. Making it must
        // not throw: the matcher calls `make` itself and expects the error from there.
        EXPECT_THAT(
            content::challengeJobs(sources).at(0).make,
            ThrowsMessage<std::runtime_error>(AllOf(ContainsRegex("toys.xml:[0-9]+: "), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace tests
