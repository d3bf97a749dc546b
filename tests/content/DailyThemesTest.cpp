// The packages of the daily themes, read as the game reads them.

#include <nlohmann/json.hpp>

#include <regex>

#include "Classes/model/levels/TreasureImageData.h"
#include "Classes/model/packages/ZipResLoader.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Languages.h"
#include "content/builder/pictures/source/Library.h"
#include "content/builder/themes/ThemeJobs.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "framework/util/Md5.h"
#include "tests/support/AssetsTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace testing;
using content::Path;

const Path kContent = Path(CONTENT_PACKAGES).parent_path();
const Path kPackages = Path(BUILD_FOLDER) / "assets/daily_task";
const Path kServer = Path(BUILD_FOLDER) / "server";

/// The ordinary themes and the three festivals, which the calendar may give any day.
const std::vector<int> kThemes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10001, 10002, 10003};
/// Too few kinds could not fill a round.
constexpr size_t kFewestObjects = 10;
/// An object is as large as the pictures' own, and large enough to tap.
constexpr float kObjectSide = 48;
constexpr float kSmallestTap = 50;

// A package is named by the MD5 of "theme_" and the number, so theme 3 is the file md5("theme_3"),
// with no extension. The tests use the same name to open a package and to list the expected ones.
Path packageOf(int theme) {
    return kPackages / ::md5("theme_" + std::to_string(theme));
}

struct Theme {
    RefPtr<ZipResLoader> package;
    std::vector<TreasureImageData> images;
};

// Takes the list of objects from the entry "ti" of data.bin. If the data is no object or has no
// "ti", the list stays empty and the test that counts the objects fails plainly; a "ti" of the
// wrong form throws instead.
Theme readTheme(int theme) {
    Theme read{makeRef<ZipResLoader>(packageOf(theme).string()), {}};
    const Json data = read.package->loadMsgPack("data.bin");
    if (data.is_object() && data.contains("ti"))
        read.images = data["ti"].get<std::vector<TreasureImageData>>();
    return read;
}

/// The objects that each theme names in its source.
std::map<int, std::vector<std::string>> themeSources() {
    std::map<int, std::vector<std::string>> objects;
    for (const Path& file : content::listFiles(kContent / "themes", ".json")) {
        const content::Json source = content::readJson(file);
        // A missing key throws here. Two files with one theme number would share a key and the
        // later would replace the earlier, which shows as a map smaller than kThemes.
        objects[source.at("theme").get<int>()] = source.at("objects").get<std::vector<std::string>>();
    }
    return objects;
}

class DailyThemesTest : public AssetsTest {};

// Comparing whole sets catches both faults at once: a theme without a package, and a leftover
// package that no theme of the list accounts for.
TEST_F(DailyThemesTest, EveryThemeOfTheCalendarHasItsPackageAndNoOtherIsBuilt) {
    std::set<std::string> expected;
    for (const int theme : kThemes) expected.insert(packageOf(theme).filename().string());
    std::set<std::string> built;
    for (const auto& entry : std::filesystem::directory_iterator(kPackages))
        built.insert(entry.path().filename().string());
    EXPECT_EQ(built, expected);
}

TEST_F(DailyThemesTest, EachThemeHasTenStillObjectsOrMoreWithBothFramesAndANameInEveryLanguage) {
    for (const int theme : kThemes) {
        SCOPED_TRACE(theme);
        const auto [package, images] = readTheme(theme);
        ASSERT_GE(images.size(), kFewestObjects);

        const RefPtr<Image> picture = package->loadImage("daily_treasures.webp");
        ASSERT_TRUE(picture && picture->width() > 0);
        const RefPtr<Texture> texture = Texture::fromImage(*picture);
        // A cache of its own for each theme, not the shared one, so a frame left by an earlier
        // theme cannot stand in for a missing one.
        auto frames = makeRef<SpriteFrameCache>();
        ASSERT_TRUE(frames->addSheetText(package->loadText("daily_treasures.plist"), texture.get()));

        std::map<std::string, Json> tables;
        for (const std::string language : content::kLanguages) {
            // The entries end in .json but are read as MessagePack.
            tables[language] = package->loadMsgPack("i18n/" + language + ".json");
            ASSERT_TRUE(tables[language].is_object()) << language;
        }
        std::set<std::string> ids;
        for (const TreasureImageData& image : images) {
            SCOPED_TRACE(image.id);
            EXPECT_TRUE(ids.insert(image.id).second);
            EXPECT_TRUE(image.skeleton.empty() && image.atlas.empty());
            // The name in data.bin must be the English one. An absent English entry reads as ""
            // here and is caught by the loop over the languages below.
            EXPECT_EQ(image.name, tables["en"].value(image.id, ""));

            const SpriteFrame* frame = frames->find(image.id);
            const SpriteFrame* large = frames->find("2x/" + image.id);
            ASSERT_TRUE(frame && large);
            const Size size = frame->originalSize();
            EXPECT_GE(std::min(size.width, size.height), kSmallestTap);
            const Size drawn = frame->rect().size();
            // The rect's longer side must be from 36 (48 * 0.75) to 49 (48 + 1), while the
            // original size above needs 50 or more on its shorter side. The original size must
            // therefore include a margin around what is drawn.
            EXPECT_THAT(std::max(drawn.width, drawn.height),
                        AllOf(Le(kObjectSide + 1), Ge(kObjectSide * 0.75f)));
            EXPECT_EQ(large->originalSize().width, 2 * size.width);
            EXPECT_EQ(large->originalSize().height, 2 * size.height);

            for (const auto& [language, table] : tables) {
                // An id missing from a table gives null, which fails is_string() before get()
                // could throw on it.
                const Json name = table.value(image.id, Json());
                EXPECT_TRUE(name.is_string() && !name.get<std::string>().empty()) << language;
            }
        }
    }
}

TEST_F(DailyThemesTest, EachLanguageHasItsOwnNamesWithACapitalAndAListOfSynonymsGivesItsFirst) {
    const struct {
        int theme;
        const char* object;
        const char* language;
        const char* name;
    } cases[] = {
        {1, "octopus", "de", "Oktopus"},
        {7, "gloves", "en", "Gloves"},  // As a picture's kinds are named.
        {7, "gloves", "fr", "Gants"},
        {1, "anchor", "hi", "एंकर"},  // Its entry lists "एंकर, चिह्न".
        {10003, "snowflake", "hi", "शीत"},
        {10002, "fork-and-knife-with-plate", "sv", "Tallrik, kniv och gaffel"},  // One name with a comma.
        {10001, "ghost", "ja", "お\u2060化\u2060け"},                            // One phrase.
        {1, "octopus", "zh_TW", "章\u2060魚"},
    };
    for (const auto& [theme, object, language, name] : cases) {
        SCOPED_TRACE(object);
        auto [package, images] = readTheme(theme);
        const Json table = package->loadMsgPack("i18n/" + std::string(language) + ".json");
        const std::string id = "theme" + std::to_string(theme) + '/' + object;
        EXPECT_EQ(table.value(id, ""), name);
    }
    // No Hindi name may keep a comma, which would mean that a list of synonyms came through uncut.
    for (const int theme : kThemes) {
        const Json hindi = readTheme(theme).package->loadMsgPack("i18n/hi.json");
        for (const auto& [id, name] : hindi.items())
            EXPECT_THAT(name.get<std::string>(), Not(HasSubstr(","))) << id;
    }
}

// For each picture, gathers the likenesses of the scenery that its built level holds, and compares
// them with the likenesses of the themes' objects.
TEST_F(DailyThemesTest, NoThemeObjectLooksLikeWhatThePicturesShowAsScenery) {
    const content::Sources sources(kContent);
    const std::map<int, std::vector<std::string>> themes = themeSources();
    ASSERT_EQ(themes.size(), kThemes.size());
    std::vector<Path> pictures = content::listFiles(kContent / "pictures", ".xml");
    // Only sources directly in the folder count as pictures; those in its subfolders are dropped.
    std::erase_if(pictures, [](const Path& file) { return file.parent_path() != kContent / "pictures"; });
    ASSERT_EQ(pictures.size(), 8);

    for (const Path& file : pictures) {
        SCOPED_TRACE(file.filename());
        const content::Element source = content::Element::read(file);
        content::Library library(sources, source);
        const std::vector<Path> levels =
            content::listFiles(kServer / "files/levels" / std::to_string(source.ordinal("id")), ".zip");
        ASSERT_EQ(levels.size(), 1);
        const auto level = makeRef<ZipResLoader>(levels[0].string());

        // The looks of the scenery are named by their variants, "cottage:2", and what was done to them after
        // a "+"; its sprites are in "scenery/" on the sheet, and what moves about is in the atlas.
        std::set<std::string> looks;
        const std::string frames = level->loadText("atlas/things.plist");
        // The capture stops at "<", "#" or "+", so "<key>p1/scenery/cottage:2+x" gives
        // "cottage:2". The regex and the text are named variables because the iterators refer to
        // them until the loop ends.
        const std::regex frame("<key>p[0-9]+/scenery/([^<#+]+)");
        for (auto match = std::sregex_iterator(frames.begin(), frames.end(), frame);
             match != std::sregex_iterator(); ++match)
            looks.insert((*match)[1]);
        const std::string atlas =
            level->loadText("spine/p" + std::to_string(source.ordinal("id")) + "/parts.atlas");
        // The second group is what follows the name from the "+" on: "region cottage:2+hidden "
        // gives "cottage:2" and "+hidden". Without a "+" the group is empty and the look counts as
        // scenery.
        const std::regex region("region ([^ +]+)(\\+[^ ]*)? ");
        for (auto match = std::sregex_iterator(atlas.begin(), atlas.end(), region);
             match != std::sregex_iterator(); ++match) {
            if ((*match)[2] != "+hidden") looks.insert((*match)[1]);  // A kind that is sought is no scenery.
        }
        // Without this check, a change in how the entries are written could leave the set empty
        // and let the test pass without comparing anything.
        ASSERT_GT(looks.size(), 20);

        std::set<std::string> shown;
        for (const std::string& look : looks) {
            for (const content::Variant& variant : library.choices({look}, source)) {
                // Only the variant with exactly this name is shown; others that choices() may
                // offer are left out.
                if (variant.name() == look) shown.merge(library.likenesses(variant));
            }
        }
        for (const auto& [theme, objects] : themes) {
            for (const std::string& object : objects) {
                for (const std::string& likeness : library.likenesses(library.sought(object, source))) {
                    EXPECT_FALSE(shown.contains(likeness)) << object << " of theme " << theme << " shares \""
                                                           << likeness << "\" with the scenery";
                }
            }
        }
    }
}

TEST_F(DailyThemesTest, ASourceThatCannotMakeAThemeIsRefused) {
    // Ten distinct objects, the fewest allowed, so that the cases built on them break just one
    // rule each.
    const std::string ten =
        R"("octopus", "crab", "lobster", "squid", "jellyfish", "blowfish", "shark", "coral",
                               "anchor", "ring-buoy")";
    const std::string fair = R"({"theme": 1, "objects": [)" + ten + "]}";
    const struct {
        std::string source, other, fault;
    } cases[] = {
        {R"({"theme": 1, "objects": ["octopus", "crab"]})", "", "10 objects or more"},
        {R"({"theme": 1, "objects": [)" + ten + R"(, "crab"]})", "", "named twice"},
        {R"({"theme": 0, "objects": [)" + ten + "]}", "", "1 or more"},
        {R"({"theme": 1, "objects": [)" + ten + R"(, "no-such-thing"]})", "", "no-such-thing"},
        {R"({"theme": 1, "object": [)" + ten + "]}", "", "unknown key \"object\""},
        {fair, fair, "b.json: a.json has this theme too"},
    };
    const content::Sources sources(folder.path());
    // The test's own folder holds nothing but the faulty sources; the link lends it the real
    // packages, where the objects are looked up.
    std::filesystem::create_directory_symlink(kContent / "node_modules", sources.packages);
    for (const auto& [source, other, fault] : cases) {
        SCOPED_TRACE(source);
        // Clears what an earlier case wrote, so that each case is judged by its own files.
        std::filesystem::remove_all(sources.folder / "themes");
        content::writeFile(sources.folder / "themes/a.json", source);
        if (!other.empty()) content::writeFile(sources.folder / "themes/b.json", other);
        const content::Jobs jobs = content::themeJobs(sources);
        // Two source files still give one job, and listing the jobs does not throw: the fault
        // comes out when the job's make is run.
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_THAT(jobs[0].make, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tests
