/*
 * Checks the built pictures from both ends: packages from the build are loaded and shown with the
 * game's own classes, and sources that break a rule must be refused by the builder. load() reads a
 * level and waits for its textures, show() builds the scene from it, and expectRounds() and
 * expectKinds() check its contents. The catalogue ties the two ends together, since its digests
 * must match the served files and, for the village, a package composed afresh. A level's textures
 * must be loaded before it is shown.
 */
#include <nlohmann/json.hpp>

#include "Classes/model/levels/ExtraTreasureData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "Classes/ui/AnimationBuilder.h"
#include "Classes/ui/kd_Spine.h"
#include "content/builder/core/Archives.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Text.h"
#include "content/builder/pictures/PictureJobs.h"
#include "content/builder/pictures/Rules.h"
#include "content/builder/pictures/output/GroundPainter.h"
#include "content/builder/pictures/output/Level.h"
#include "content/builder/pictures/output/Textures.h"
#include "content/builder/pictures/output/View.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/tilemap/TileMap.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Md5.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace testing;
using content::Path;
using content::Picture;

const Path kContent = Path(CONTENT_PACKAGES).parent_path();
const Path kVillage = kContent / "pictures/village.xml";
const Path kServer = Path(BUILD_FOLDER) / "server";

// Maps an address of the catalogue to the built file by keeping what starts at "files/": an
// address ending in "/files/levels/1/a.zip" becomes "files/levels/1/a.zip" under kServer. An
// address without "/files/" is used whole, as npos + 1 wraps to 0.
Path servedFile(const std::string& address) {
    return kServer / address.substr(address.find("/files/") + 1);
}

class PicturesTest : public AssetsTest {
protected:
    // Loads a level and gives the asynchronous loading of its textures up to 100 frames. The
    // optional tells "no answer yet" from "failed", and both fail the expectation.
    RefPtr<PuzzleData> load(const Puzzle& puzzle) {
        auto level = makeRef<PuzzleData>();
        level->load(servedFile(puzzle.resource));
        std::optional<bool> isLoaded;
        level->loadTextures([&](bool ok) { isLoaded = ok; });
        for (int frame = 0; frame < 100 && !isLoaded; ++frame) {
            IoWorker::shared().waitUntilIdle();
            runFrames();
        }
        EXPECT_EQ(isLoaded, true);
        return level;
    }

    /// All that the classic round shows.
    Node* show(const PuzzleData& level) {
        Node* picture = scene->add<Node>();
        const auto add = [&](Node* node, Vec2 position, int z) {
            node->setPosition(position);
            picture->addChild(node, z);
        };
        // A lambda of its own because ASSERT_TRUE returns without a value, which show() itself
        // cannot do. A failure leaves out only this skeleton.
        const auto addSkeleton = [&](const std::string& file, const std::string& atlas, Rect box, Vec2 at,
                                     int z) {
            auto* skeleton = qelvar::create<kd_Spine>(file, kd_AtlasLoader::shared().load(atlas), box);
            ASSERT_TRUE(skeleton) << file;
            skeleton->setLoopAnimation();
            add(skeleton, at, z);
        };
        for (const TileMapData& map : level.tileMaps) {
            add(TileMap::fromXml(level.getResLoader()->loadText("tmx/" + map.file), "/tmx",
                                 GameTextureCache::shared().getTextures(), map.file),
                map.offset, 0);
        }
        for (const ImageItemData& item : level.imageItems) add(spriteOf(level, item), item.position, item.z);
        for (const SpineData& group : level.spineGroups) {
            // The parts are placed from the picture's top left corner, (0, height), as y grows
            // upwards in the scene.
            for (const SpineItemData& part : group.items) {
                addSkeleton("spine/" + part.skeleton, "spine/" + group.atlas, part.bounds, {0, level.height},
                            part.z);
            }
        }
        // Places of every group are added, so the picture shows the hidden things of all four
        // areas at once.
        for (const auto& kind : level.treasures) {
            for (const TreasureItemData& place : kind->places) {
                if (kind->animated) {
                    addSkeleton(kind->image->skeleton, kind->image->atlas, {}, place.position, place.z);
                } else {
                    add(spriteOf(level, {.frameName = kind->imageId}), place.position, place.z);
                }
            }
        }
        return picture;
    }

    static Sprite* spriteOf(const PuzzleData& level, const ImageItemData& item) {
        auto* sprite = makeAuto<Sprite>(SpriteFrameCache::shared().find(item.frameName));
        EXPECT_TRUE(sprite->texture()) << item.frameName;
        sprite->setFlippedX(item.flippedX);
        sprite->setRotation(item.rotation);
        sprite->setScale(item.scale);
        if (level.animations.contains(item.frameName)) {
            AnimationBuilder::shared().runActions(sprite, level.animations.at(item.frameName));
        }
        return sprite;
    }

    static void expectRounds(const PuzzleData& level) {
        // upToArea[n] counts the places in areas 0 to n together, which getRequiredCount(n) must
        // equal. A place of group 1 thus counts for areas 1, 2 and 3.
        std::array<int, 4> upToArea{};
        for (const auto& kind : level.treasures) {
            for (const TreasureItemData& place : kind->places) {
                // The group is the quarter of the picture: 1 for the right half plus 2 for the
                // upper half, so a place at the upper right has 3. A place exactly in the middle
                // has 1, since its x counts as right and its y as lower.
                EXPECT_EQ(place.group,
                          (place.position.x >= level.width / 2) + 2 * (place.position.y > level.height / 2));
                for (int area = place.group; area < 4; ++area) ++upToArea[area];
            }
        }
        for (int area = 0; area < 4; ++area) EXPECT_EQ(level.getRequiredCount(area), upToArea[area]);
        EXPECT_EQ(upToArea.back(), 175);
        for (const auto& [entry, expected] : {std::pair{"extra_1", 80}, {"extra_2", 30}}) {
            ExtraTreasureData round;
            from_json(level.getResLoader()->loadMsgPack(entry), round);
            // The round takes its images from the loaded level, so it is read first and then given
            // them.
            round.assignTreasureImages(&level);
            int places = 0;
            for (const auto& kind : round.treasures) places += kind->places.size();
            EXPECT_EQ(places, expected);
        }
    }

    static void expectKinds(const PuzzleData& level) {
        for (const TreasureImageData& image : level.getTreasureImages()) {
            EXPECT_TRUE(SpriteFrameCache::shared().find(image.id) &&
                        SpriteFrameCache::shared().find("2x/" + image.id));
            if (image.skeleton.empty()) continue;
            auto* skeleton =
                qelvar::create<kd_Spine>(image.skeleton, kd_AtlasLoader::shared().load(image.atlas));
            ASSERT_TRUE(skeleton) << image.id;
            // One that is missing logs an error.
            for (const char* name : {"loop", "click", "jump", "loop_2", "stop"})
                skeleton->setAnimation(1, name, false);
        }
    }

    const content::Sources sources{kContent};
    const PuzzleList catalogue = readCatalogue(content::readJson(kServer / "catalogue.json"));
};

TEST_F(PicturesTest, TheGameLoadsAndShowsEveryPictureOfTheCatalogue) {
    ASSERT_THAT(catalogue, AllOf(Not(IsEmpty()), SizeIs(readBuiltinCatalogue().size())));
    for (const auto& puzzle : catalogue) {
        SCOPED_TRACE(puzzle->id);
        EXPECT_EQ(qelvar::computeFileMD5(servedFile(puzzle->resource)), puzzle->digest);
        EXPECT_EQ(file_size(servedFile(puzzle->resource)), puzzle->size);
        EXPECT_TRUE(exists(servedFile(puzzle->thumbnail)));
        for (const std::string& address : {puzzle->resource, puzzle->thumbnail}) {
            // Pictures 1 to 4 must come with the game, both level and thumbnail, and later ones
            // must not.
            EXPECT_EQ(Files::shared().exists(PuzzleStore::getBuiltinFile(address)), puzzle->id <= 4);
        }
        const auto level = load(*puzzle);
        expectRounds(*level);
        expectKinds(*level);
        show(*level)->removeFromParent();
        // The textures go before the next picture is loaded, and after the node whose sprites use
        // them has left the scene.
        level->unloadTextures();
    }
}

TEST_F(PicturesTest, TheSameSourceGivesTheSamePackageWhichTheEngineDrawsAsItWasComposed) {
    const Picture village(sources, kVillage);
    const content::Bitmap ground = paintGround(village);
    // The package is composed a second time and must have the digest of the built one, so its
    // bytes may not depend on the time, on chance or on an unstable order. The village must be the
    // catalogue's first entry for this to hold.
    EXPECT_EQ(content::md5Base64(content::zipOf(levelFiles(village, ground))), catalogue.front()->digest);

    const auto level = load(*catalogue.front());
    Node* picture = show(*level);
    runFrames();  // Motions take their first pose.
    // The market, the windmill and the high street.
    for (const content::Point centre : {content::Point{768, 2880}, {430, 670}, {1200, 2200}}) {
        const content::Bounds window = content::windowAround(centre, {750, 1334});
        const content::Bitmap composed = paintView(village, ground, {.window = window, .round = 0});
        // The window counts y downwards from the top, the scene upwards from the bottom. In a
        // level 3840 high, a window with its bottom at 3500 needs the picture moved down by 340 to
        // bring that edge to the screen's lower edge.
        picture->setPosition(Vec2(-window.left, window.bottom - level->height));
        const auto shot = screenshot();
        int different = 0;
        for (int y = 0; y < composed.height(); ++y) {
            for (int x = 0; x < composed.width(); ++x) {
                // Only the green channel is compared, and a pixel counts as different if it is off
                // by more than 48 of 255, so slight differences in blending pass.
                const int green = composed.at(x, y) >> 8 & 0xFF;
                different += std::abs(colorAt(*shot, Vec2(x, composed.height() - 1 - y)).g - green) > 48;
            }
        }
        // For a window of 750 by 1334 the limit is 1000500 / 200, so fewer than 5002 pixels may
        // differ.
        EXPECT_LT(different, composed.width() * composed.height() / 200) << centre.x;
        // drawCallsOf() works from the picture's source; it must not come out lower than what the
        // renderer counts, or a limit set on it would let too many through.
        EXPECT_LE(Renderer::shared().stats().drawCalls, drawCallsOf(village));
    }
}

TEST_F(PicturesTest, AFaultySourceIsRefusedWithItsLineAndWhatToMend) {
    const struct {
        std::string from, to, fault;
    } cases[] = {
        {"<put what=\"church\" at", "<put what=\"church\" att", "<put> takes no \"att\""},
        {"\"church\" at", "\"chapel\" at", "there is no thing \"chapel\""},
        {"\"church\" at", "\"crate:1\" at", "\"crate:1\" looks like a kind that is sought"},
        {"\"carrot\" on", "\"carrot tomato\" on", "\"tomato\" looks like the kind \"red-apple\""},
        {"\"carrot\" on=\"land field\"", "\"carrot\" on=\"ice\"", "no room left to hide \"carrot\""},
        {"rounds=\"1 2\"", "rounds=\"1\"", "too few kinds in round 2"},
        {"<ground is=\"grass\"/>", "<ground is=\"grass\" rect=\"0 0 3000 3840\"/>", "has no ground"},
        {" tr=", " turkish=", "<name> needs \"tr\""},
        {" tr=", " tr=\"\" turkish=", "the name in \"tr\" is empty"},
        {"<picture id=\"1\"", "<picture id=\"0.5\"", "\"id\" must be a whole number"},
        {"</picture>", "<set name=\"trees\" of=\"trees oak\"/></picture>", "the set holds itself"},
    };
    const Path file = Path(folder.path()) / "faulty.xml";
    for (const auto& [from, to, fault] : cases) {
        // Each case starts from the fair village and changes every occurrence of one text. Should
        // that text no longer occur in the village, nothing is refused and the case fails.
        content::writeFile(file, content::replaceAll(content::readFile(kVillage), from, to));
        EXPECT_THAT(
            [&] { checkRules(Picture(sources, file)); },
            ThrowsMessage<std::runtime_error>(AllOf(ContainsRegex("faulty.xml:[0-9]+: "), HasSubstr(fault))));
    }
}

// The second file by name is blamed, and the message names the first. Both sources hold only an
// id, so this check has to come before those of the contents.
TEST_F(PicturesTest, TwoPicturesWithOneIdAreRefused) {
    const content::Sources twins{folder.path()};
    for (const char* name : {"a.xml", "b.xml"})
        content::writeFile(twins.folder / "pictures" / name, "<picture id='7'/>");
    EXPECT_THAT(pictureJobs(twins).at(0).make,
                ThrowsMessage<std::runtime_error>(HasSubstr("b.xml:1: a.xml has this id too")));
}

TEST_F(PicturesTest, APictureThatBreaksARuleIsRefused) {
    Picture village(sources, kVillage);
    const std::vector<content::Place> fair = village.places;
    const std::vector<content::Item> scenery = village.scenery;
    const std::vector<content::Kind> kinds = village.kinds;
    // Puts back the three lists before each change, so the cases do not build on each other and
    // may stand in any order.
    const auto expectRefusal = [&](const std::function<void()>& change, const char* fault) {
        village.places = fair;
        village.scenery = scenery;
        std::ranges::copy(kinds, village.kinds.begin());  // In place: the places point at them.
        change();
        EXPECT_THAT([&] { checkRules(village); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    };
    const auto moveTo = [&](content::Point at, int z) {
        // The point and z are copied because the closure outlives the call to moveTo().
        return [=, &village] { village.places.front().at = at, village.places.front().z = z; };
    };
    const auto each = [](auto& items, auto change) {
        return [&items, change] { std::ranges::for_each(items, change); };
    };
    const auto removePlacesIn = [&](content::Bounds box) {
        return [=, &village] {
            std::erase_if(village.places, [&](const auto& place) { return box.contains(place.at); });
        };
    };
    expectRefusal(each(village.kinds, [](auto& kind) { kind.loop = {}; }), "too few animated kinds");
    expectRefusal([&] { village.scenery.resize(1499); }, "too few scenery items");
    expectRefusal(each(village.scenery, [](auto& item) { item.isSkeleton = false; }),
                  "things that move about");
    // Odd z become skeletons and even ones sprites, so the drawing order keeps switching between
    // the two, which breaks up what could be drawn together.
    expectRefusal(each(village.scenery, [](auto& item) { item.isSkeleton = item.z % 2; }), "draw calls");
    expectRefusal(moveTo({1180, 1650}, 0), "more than half covered");  // By the church.
    expectRefusal(moveTo({2600, 2290}, 0), "more than half covered");  // By passing cars.
    expectRefusal(moveTo({700, 1990}, 9000), "out of reach");          // Under the first area's clouds.
    expectRefusal(moveTo(fair[1].at, 9000), "overlaps another place");
    expectRefusal(each(village.places, [](auto& place) { place.z = 9000, place.isSkeleton = false; }),
                  "partly behind scenery");
    expectRefusal(removePlacesIn({2300, 0, 3072, 3840}), "too few places in area 1");
    expectRefusal(removePlacesIn({1100, 1400, 2000, 2400}), "too few places around");
    expectRefusal([&] { village.places.front().id = 1; }, "places of the first kind");
    expectRefusal(each(village.places, [](auto& place) { place.motion = {}; }), "places with a motion");
}

TEST_F(PicturesTest, LooksThatOverflowTheirTextureAreRefused) {
    Picture village(sources, kVillage);
    // Skeleton looks share a single texture, so turning all the scenery into skeletons asks for
    // more room than it has.
    for (content::Item& item : village.scenery) item.isSkeleton = true;
    EXPECT_THAT([&] { content::Textures{village}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("do not fit on one texture")));
}

}  // namespace
}  // namespace tests
