/*
 * Checks the pannable picture, the clouds and the card shown over a find. Tests first edit the
 * level data, then call showPicture, which writes and loads the level on first use and puts a
 * picture widget over the game. A find goes to the game and then to the picture; the number of
 * finds decides which areas are open, and these bound the camera and the objects placed. The card
 * tests share the level but never make the picture. The clouds are judged by the pixels they leave
 * uncovered.
 */
#include "Classes/game/picture/CloudWidget.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureFoundPopup.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/player/UserData.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/Levels.h"
#include "tests/support/SilentJava.h"

using namespace engine;
using namespace tests;
using qelvar::findChildById;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// How far the view may go above the top of the open areas, in units of the picture.
constexpr float kMargin = 250;
constexpr Vec2 kScreenMiddle{375, 667};

/// A picture of 3000 by 4000 with an apple in each of its four areas, and a bee in the last.
class PictureTest : protected WithSilentJava, public AssetsTest {
protected:
    PictureTest() {
        SpriteFrameCache::shared().addSheetFile("res/game.plist");
        // The required counts are totals: one find opens the second area, two the third and three
        // the fourth, and five finish the picture. The areas are quarters of 1500 by 2000, with y
        // growing upwards.
        content.data.update(R"({"w": 3000, "h": 4000, "scale": 1, "reqCts": [1, 2, 3, 5], "t": [
            {"i": "apple", "m": [{"p": [700, 900], "id": 0, "g": 0}, {"p": [2000, 900], "id": 1, "g": 1},
                                 {"p": [700, 3000], "id": 2, "g": 2}, {"p": [2000, 3000], "id": 3, "g": 3}]},
            {"i": "bee", "e": 1, "m": [{"p": [2500, 3500], "id": 4, "g": 3}]}]})"_json);
    }

    void loadGame() {
        auto level = makeRef<PuzzleData>();
        level->load(content.write(Files::shared().writablePath() + "level.zip"));
        level->puzzle = makeRef<Puzzle>();
        bool isLoaded = false;
        level->loadTextures([&isLoaded](bool) { isLoaded = true; });
        // Files are read on a worker, and the callback needs frames to run in, so both are driven
        // in turn. The loop ends only after the callback, which keeps its reference to the local
        // flag valid.
        while (!isLoaded) {
            IoWorker::shared().waitUntilIdle();
            runFrames();
        }
        game = GameData::load(level);
    }

    void showPicture() {
        // A second call reuses the game with its finds, as when a player comes back to the same
        // picture. Changes to the level data have no effect once the game is loaded.
        if (!game) loadGame();
        picture = qelvar::make<PictureWidget>(scene, game);
    }

    void find(int id) {
        TreasureWidget* treasure = picture->findObjectById(id);
        // The data and index are read before the treasure is removed, since the node may not
        // outlast that.
        game->setFound(treasure->getTreasureData(), treasure->getItemIndex());
        picture->removeTreasure(treasure);
    }

    std::vector<int> placedIds() const {
        std::vector<int> ids;
        for (const TreasureWidget* treasure : picture->getTreasures()) ids.push_back(treasure->getPlace().id);
        return ids;
    }

    Vec2 onScreen(int id) const { return picture->findObjectById(id)->toWorld({0, 0}); }

    /// The point of the picture at the screen's top right corner, after panning as far as that goes.
    Vec2 farthestCorner() {
        picture->moveContent({-1e5f, -1e5f});
        // The margin is taken off after the conversion to picture units, so the result is the
        // corner of the open areas at every scale.
        return picture->convertToImagePosition({750, 1334}) - Vec2(0, kMargin);
    }

    TinyLevel content;
    RefPtr<GameData> game;
    PictureWidget* picture = nullptr;
};

TEST_F(PictureTest, TheCameraAndTheObjectsKeepToTheOpenAreas) {
    showPicture();
    EXPECT_THAT(placedIds(), ElementsAre(0));
    EXPECT_THAT(farthestCorner(), isNear({1500, 2000}));
    picture->moveContent({1e5f, 1e5f});
    EXPECT_THAT(picture->convertToImagePosition({0, 0}), isNear({0, 0}));
    picture->scaleContent(100);
    EXPECT_EQ(picture->getContentNode()->scale().x, 3);
    picture->scaleContent(0);
    // The smallest scale lets the open area just fill the screen: 1334 / 2000 = 0.667 for the
    // height is more than 750 / 1500 = 0.5 for the width, so the height decides.
    EXPECT_FLOAT_EQ(picture->getContentNode()->scale().x, 1334.0f / 2000);

    find(0);
    // The next area's objects appear only with this call.
    picture->createTreasures(true);
    EXPECT_THAT(placedIds(), ElementsAre(1));
    EXPECT_THAT(farthestCorner(), isNear({3000, 2000}));

    find(1);
    // The limits follow the number of finds by themselves: the second one opens the upper half
    // with no call to createTreasures.
    EXPECT_THAT(farthestCorner(), isNear({3000, 4000}));
    picture->scaleContent(1);
    picture->cameraMoveToNewArea(0.5f, 0.1f);
    wait(1);
    // The middle of the third area, the upper left quarter: 1500 / 2 across and 2000 + 2000 / 2
    // up.
    EXPECT_THAT(picture->convertToImagePosition(kScreenMiddle), isNear({750, 3000}, 0.1f));

    showPicture();
    EXPECT_THAT(placedIds(), ElementsAre(2));
}

TEST_F(PictureTest, AReplayReachesAllOfThePictureHoweverFewAreasItHas) {
    content.data["reqCts"] = {5};
    // A new Puzzle stands for the same puzzle as the one loadGame makes, so the level counts as
    // finished before it is shown.
    UserData::shared().setPuzzleFinished(makeRef<Puzzle>().get());
    showPicture();
    EXPECT_THAT(placedIds(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(farthestCorner(), isNear({3000, 4000}));
}

TEST_F(PictureTest, ATapFindsTheEarlierOfTwoObjectsAroundItsCentre) {
    // The second apple now lies 30 to the right of the first, which is 60 on the screen at a scale
    // of two. Its higher "z" must not give it the tap.
    content.data["t"][0]["m"][1].update(R"({"p": [730, 900], "g": 0, "z": 9})"_json);
    showPicture();
    picture->scaleContent(2);
    const auto idAt = [this](Vec2 offset) {
        const TreasureWidget* treasure = picture->findObjectAt(onScreen(0) + offset);
        return treasure ? treasure->getPlace().id : -1;
    };
    // The reach is a square of 40 to each side, so even the corner at 39 counts. At 39 to the
    // right both apples are in reach and the earlier wins; at 41 only the second is left.
    EXPECT_EQ(idAt({-39, -39}), 0);
    EXPECT_EQ(idAt({39, 0}), 0);
    EXPECT_EQ(idAt({41, 0}), 1);
    EXPECT_EQ(idAt({-41, 0}), -1);
}

TEST_F(PictureTest, AnObjectWithoutItsPictureCanStillBeFound) {
    content.data["ti"] =
        R"([{"i": "pear"}, {"i": "bee", "a": "spine/bee.atlas", "s": "spine/no.json"}])"_json;
    // The first kind has no image and the second names files that cannot be loaded. Both lie in
    // the first area, so both are placed from the start.
    content.data["t"][0]["i"] = "pear";
    content.data["t"][1]["m"][0]["g"] = 0;
    showPicture();
    EXPECT_THAT(log.takeErrors(), testing::IsSupersetOf({HasSubstr("\"pear\""), HasSubstr("\"bee\"")}));
    for (const int id : {0, 4}) {
        EXPECT_EQ(picture->findObjectAt(onScreen(id) + Vec2(10, 10)), picture->findObjectById(id));
    }
}

TEST_F(PictureTest, AHintCentresAnObjectAndRingsItUntilItIsFound) {
    showPicture();
    const auto& children = picture->getContentNode()->children();
    // The list is held by reference, so later calls of size() see rings come and go.
    const size_t withoutRing = children.size();

    // Neither the opening zoom nor a second press may carry the camera past it.
    picture->showEnterAnimation();
    picture->showHint();
    wait(0.3f);
    picture->showHint();
    picture->moveToHint();
    wait(2);
    EXPECT_THAT(onScreen(0), isNear(kScreenMiddle, 0.1f));
    EXPECT_EQ(picture->getContentNode()->scale().x, 3);
    // Two presses still make only one ring.
    EXPECT_EQ(children.size(), withoutRing + 1);

    find(0);
    // The only object placed has been found, and the next area's have not been created, so there
    // is nothing to hint at.
    picture->showHint();
    EXPECT_FALSE(picture->isHintShowing());
    wait(0.3f);
    EXPECT_EQ(children.size(), withoutRing);
}

TEST(PictureCulling, ASpriteCountsByItsTurnedAndScaledBox) {
    const Rect area{0, 0, 100, 100};
    const struct {
        ImageItemData item;
        bool isVisible;
    } cases[] = {
        {{.position = {140, 50}}, true},
        {{.position = {140, 50}, .scale = {0.5f, 1}}, false},
        {{.position = {140, 50}, .scale = {-1, 1}}, true},
        {{.position = {140, 50}, .rotation = 90}, false},
        // Beside a corner, one slant points at it and the other passes it by.
        {{.position = {120, 120}, .rotation = -45}, true},
        {{.position = {120, 120}, .rotation = 45}, false},
        {{.position = {50, 50}, .scale = {9, 90}, .rotation = 30}, true},
    };
    for (const auto& [item, isVisible] : cases) {
        EXPECT_EQ(PictureWidget::isItemVisibleInArea(item, {100, 10}, area), isVisible) << item.rotation;
    }
}

// ---- Clouds

/// How many pixels of this part of the screen show the red ground.
int redPixelsIn(const Rect& area) {
    const RefPtr<Image> shot = screenshot();
    int count = 0;
    for (float y = area.y; y < area.maxY(); ++y) {
        // A pixel with less than 180 of green counts as ground, so a cloud too thin to hide the
        // red is caught as well as a hole.
        for (float x = area.x; x < area.maxX(); ++x) count += colorAt(*shot, {x, y}).g < 180;
    }
    return count;
}

TEST_F(PictureTest, CloudsLeaveNoHolesAndOnlyTheBankOutlastsAPoke) {
    scene->add<ColorLayer>(kRed);
    auto* clouds = scene->add<CloudWidget>();
    clouds->setScale(0.25f);
    clouds->heap({0, 0}, {3000, kMargin});
    // Counted before the other clouds are added, so that the last check can tell whether exactly
    // the bank is left.
    const size_t bank = clouds->children().size();
    clouds->cram(2, {400, 1000.1f}, {3000, 5000.7f});
    clouds->drift(2, {0, 2000}, {3000, 2000});

    const Rect bankBox{0, 0, 750, 62};
    // These boxes are in screen units, a quarter of the clouds' own. The cluster begins at 1000 /
    // 4 = 250, so the strip from 80 to 220 has to stay wholly red.
    const Rect insideCluster{190, 300, 510, 925};
    const Rect belowCluster{0, 80, 750, 140};
    EXPECT_EQ(redPixelsIn(bankBox), 0);
    EXPECT_EQ(redPixelsIn(insideCluster), 0);
    EXPECT_EQ(redPixelsIn(belowCluster), 750 * 140);

    clouds->poke(2, 1500, 900);
    // Poking removes the clouds with the tag 2, but the bank has to withstand it.
    clouds->poke(CloudWidget::kBankTag, 1500, 900);
    wait(1.6f);
    EXPECT_EQ(clouds->children().size(), bank);
}

// ---- The card over a find

class FoundPopupTest : public PictureTest {
protected:
    FoundPopupTest() {
        // No picture widget is made here, so the inherited helpers that go through it, such as
        // find, must not be used.
        loadGame();
        popup = qelvar::make<TreasureFoundPopup>(scene);
    }

    void show(size_t kind, int index) {
        // Recorded before the card is shown, so that its count includes this find.
        game->setFound(game->getTreasures()[kind], index);
        popup->show(game, game->getTreasures()[kind], kScreenMiddle);
    }

    Label* label(const char* id) const { return findChildById<Label>(popup, id); }

    TreasureFoundPopup* popup = nullptr;
};

TEST_F(FoundPopupTest, ItCountsUntilTheKindIsComplete) {
    show(0, 2);
    EXPECT_EQ(label("name")->text(), "Apple");
    EXPECT_EQ(label("count")->text(), "1/4");
    EXPECT_FALSE(findChildById(popup, "done")->isVisible());
    // The bottom of the card stands 8 above the point of the find.
    EXPECT_FLOAT_EQ(popup->boundingBox().y, kScreenMiddle.y + 8);

    for (const int index : {0, 1, 3}) show(0, index);
    EXPECT_FALSE(label("count")->isVisible());
    EXPECT_TRUE(findChildById(popup, "done")->isVisible());
}

TEST_F(FoundPopupTest, ItStaysOnTheScreen) {
    const Vec2 corner = qelvar::visibleSize().toVec2();
    // At the top right corner the card has no room, so it is pushed back until its edges meet
    // those of the screen.
    popup->show(game, game->getTreasures()[0], corner);
    EXPECT_FLOAT_EQ(popup->boundingBox().maxX(), corner.x);
    EXPECT_FLOAT_EQ(popup->boundingBox().maxY(), corner.y);
}

TEST_F(FoundPopupTest, ATouchFadesItUnlessThatTouchIsAFind) {
    show(0, 0);
    wait(1);
    tap(kScreenMiddle);
    wait(0.4f);
    EXPECT_FALSE(popup->isVisible());

    auto* finder = makeAuto<TouchListener>();
    finder->onBegan = [this](Touch&, Event&) {
        // Stands for a find made by the touch itself: the card is shown anew while the same touch
        // would fade it, and the new showing must win.
        show(0, 1);
        return true;
    };
    Input::shared().addListener(finder, scene);
    // This item was already found at the start. Recording it again adds nothing, so the count ends
    // at two and not three.
    show(0, 0);
    tap(kScreenMiddle);
    wait(1);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->opacity(), 255);
    EXPECT_EQ(label("count")->text(), "2/4");
}

}  // namespace
