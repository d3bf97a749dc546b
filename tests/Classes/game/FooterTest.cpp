/*
 * Checks the treasure footer, its counter and the gift box in a live scene whose time is stepped
 * by wait and runFrames. For a find, an item node is made, the game records it, and the footer is
 * handed the item and flies it to its tile. The game thus knows of a find at once, while the tile
 * and the counter follow only when the item lands. Helpers read the outcome back from the node
 * tree as text and places. The gift box tests keep replacing the box, because its progress
 * outlives the node.
 */
#include <set>

#include "Classes/game/GameGiftBox.h"
#include "Classes/game/footer/ClassicGameFooter.h"
#include "Classes/game/footer/TreasureProgressTimer.h"
#include "Classes/game/footer/TreasureProgressWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/util/Dates.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/Levels.h"
#include "tests/support/SilentJava.h"

namespace {

using namespace engine;
using qelvar::findChildById;
using testing::ElementsAre;
using tests::isNear;

/// The nodes of a type in and below `root`.
template <class T>
std::vector<T*> allOf(Node* root) {
    std::vector<T*> found;
    // The root itself comes first and then each child's branch in turn, so at(0) is the first
    // match in tree order.
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (Node* child : root->children()) std::ranges::copy(allOf<T>(child), std::back_inserter(found));
    return found;
}

/// What a tile or counter says: its visible text, or "done" for a tick.
std::string shownBy(Node* node) {
    // Any SpineAnimation in the branch counts as the tick, whether visible or not, while a hidden
    // label adds nothing. A finished tile whose counter is hidden therefore reads just "done".
    std::string shown = allOf<qelvar::SpineAnimation>(node).empty() ? "" : "done";
    for (Label* label : allOf<Label>(node)) shown += label->isVisible() ? label->text() : "";
    return shown;
}

struct GameScreenTest : tests::WithSilentJava, tests::AssetsTest {
    GameScreenTest() { SpriteFrameCache::shared().addSheetFile("res/game.plist"); }
};

// ---- The footer

/// Notes where in the world each item was when it arrived, and where its tile was then.
struct WatchedFooter : ClassicGameFooter {
    struct Landing {
        Vec2 item;
        Vec2 tile;
    };

    void onTreasureReachDest(TreasureWidget* item) override {
        // An item carries the id of its kind as its name, and so does the tile. Both places are
        // noted before the base class handles the arrival, since that may move or remove the
        // nodes.
        const Node* tile = findChildById(this, item->name());
        landings.push_back({item->toWorld({0, 0}), tile->toWorld(tile->contentSize().center())});
        ClassicGameFooter::onTreasureReachDest(item);
    }

    std::vector<Landing> landings;
};

/// The kinds are "a" to "h". "a" is hidden three times, and each other once.
struct FooterTest : GameScreenTest {
    FooterTest() {
        tests::TinyLevel content;
        content.data["ti"] = content.data["t"] = Json::array();
        // Three of "a" and one each of the seven others make ten, the total that the footer's
        // counter shows.
        content.data["reqCts"] = {10};
        for (char letter = 'a'; letter <= 'h'; ++letter) {
            const std::string id{letter};
            content.data["ti"].push_back({{"i", id}, {"n", "Thing " + id}});
            // Json(count, value) is an array of that many copies, so "a" gets three places and the
            // others one.
            content.data["t"].push_back({{"i", id}, {"m", Json(letter == 'a' ? 3 : 1, {{"g", 0}})}});
            SpriteFrameCache::shared().addSheetText(tests::sheetOf({id}),
                                                    tests::solidTexture(40, 40, tests::kRed).get());
        }
        auto level = makeRef<PuzzleData>();
        level->load(content.write(Files::shared().writablePath() + "level.zip"));
        game = GameData::load(level);
    }

    void showFooter() {
        footer = qelvar::make<WatchedFooter>(scene, game);
        runFrames();
    }

    // This works because the game keeps its kinds in the order "a" to "h"; completed ones move to
    // the end only in the footer's row.
    const TreasureData* kind(char letter) const { return game->getTreasures()[letter - 'a']; }
    Node* tile(char letter) const { return findChildById(footer, std::string{letter}); }
    Vec2 centerOf(char letter) const { return tile(letter)->toWorld(tile(letter)->contentSize().center()); }

    void find(char letter) {
        // The count before this find is the index of the next unfound item: 0, 1 and 2 for "a". It
        // has to be read before setFound raises it.
        const int index = game->getFoundCount(kind(letter));
        auto* item = qelvar::make<TreasureWidget>(scene, game->getSpriteFrameCache(), kind(letter), index);
        item->setPosition({400, 800});
        game->setFound(kind(letter), index);
        footer->onTreasureFound(item);
    }

    /// The letters from left to right, with "?" for a place in the row on which no tile rests.
    std::string row() const {
        std::string letters(8, '?');
        for (Node* each : allOf<TreasureProgressWidget>(footer)) {
            // Resting tiles stand at x = 50 + 125 * place, so x = 300 gives place 2. A tile in
            // motion falls between places and is skipped, and one outside the eight places makes
            // at() throw.
            const float place = (each->position().x - 50) / 125;
            if (std::abs(place - std::round(place)) < 0.001f)
                letters.at(std::lround(place)) = each->name()[0];
        }
        return letters;
    }

    RefPtr<GameData> game;
    WatchedFooter* footer = nullptr;
};

TEST_F(FooterTest, AResumedGameHasItsCompletedKindsLast) {
    // "a" has one of its three and stays in front, while "b" and "e" are complete and go to the
    // back in the order of the kinds.
    for (char letter : {'a', 'b', 'e'}) game->setFound(kind(letter), 0);
    showFooter();
    EXPECT_EQ(row(), "acdfghbe");
    EXPECT_EQ(shownBy(tile('a')), "1/3");
    EXPECT_EQ(shownBy(tile('b')), "done");
    EXPECT_EQ(shownBy(allOf<TreasureProgressTimer>(footer).at(0)), "3/10");
}

TEST_F(FooterTest, AFindCountsWhenItLandsOnItsTileWhichHasScrolledIntoView) {
    showFooter();
    std::vector<std::string> sounds;
    Audio::shared().setObserver([&](const std::string& path) { sounds.push_back(path); });
    find('f');
    // The flight takes about a second: at 0.95 the item is still under way, and 0.1 later it has
    // landed. One sound belongs to the find and one to the landing.
    wait(0.95f);
    EXPECT_EQ(shownBy(tile('f')), "0/1");
    EXPECT_EQ(sounds.size(), 1u);

    wait(0.1f);
    EXPECT_EQ(shownBy(tile('f')), "done");
    EXPECT_EQ(shownBy(allOf<TreasureProgressTimer>(footer).at(0)), "1/10");
    EXPECT_EQ(sounds.size(), 2u);
    // The sixth tile would have its centre at 70 + 5 * 125 = 695 in an unscrolled row, so the row
    // has moved 340 to the left.
    EXPECT_THAT(footer->landings.at(0).item, isNear({355, 101}));
    EXPECT_THAT(footer->landings.at(0).tile, isNear({355, 101}));
    Audio::shared().setObserver({});
}

TEST_F(FooterTest, ItemsInFlightTogetherFollowTheirTilesAndTheRowEndsInOrder) {
    showFooter();
    // The gaps of 0.2 seconds are much shorter than a flight, so all four items are in the air at
    // once while the row is rearranged.
    for (char letter : {'c', 'e', 'b', 'd'}) {
        find(letter);
        wait(0.2f);
    }
    wait(2);
    ASSERT_EQ(footer->landings.size(), 4u);
    for (const auto& [item, tile] : footer->landings) EXPECT_THAT(item, isNear(tile, 1));
    // Each newly completed kind goes in front of those already complete. After "c", "e", "b" and
    // "d" the end of the row thus reads "dbec", unlike in a resumed game.
    EXPECT_EQ(row(), "afghdbec");
}

TEST_F(FooterTest, AnItemWhoseTileWasScrolledAwayStillLandsInTheRow) {
    showFooter();
    find('a');
    // This second find calls the row to its far end while the first item is still flying. Only the
    // item's own landing point is checked below, not that of its tile.
    find('h');
    wait(1.1f);
    EXPECT_THAT(footer->landings.at(0).item, isNear({70, 101}));
    EXPECT_EQ(shownBy(tile('a')), "1/3");
}

TEST_F(FooterTest, FindsDuringTheEntranceLeaveTheRowWholeAndInPlace) {
    showFooter();
    footer->showEnterAnimation();
    // This find comes while the tiles are still entering. None of them may be left half faded or
    // half grown when everything has come to rest.
    find('b');
    wait(1.2f);
    find('a');
    wait(2);
    for (Node* each : allOf<TreasureProgressWidget>(footer)) {
        EXPECT_EQ(each->opacity(), 255) << each->name();
        EXPECT_THAT(each->scale(), isNear({1, 1})) << each->name();
    }
    EXPECT_THAT(centerOf('a'), isNear({70, 101}));
}

TEST_F(FooterTest, AFlightLeavesNothingInTheSceneAndTheNextReusesItsEffects) {
    showFooter();
    const auto effectsOfAFlight = [this] {
        // The nodes are kept only to compare their addresses. Some may be gone by the end of the
        // flight, so they must not be used through this set.
        std::set<Node*> effects;
        find('a');
        for (int frame = 0; frame < 120; ++frame) {
            runFrames();
            for (Node* effect : allOf<ParticleSystem>(scene)) effects.insert(effect);
        }
        EXPECT_THAT(scene->children(), ElementsAre(footer));
        return effects;
    };
    // The three calls use up the three items of "a", so their order counts: the third flight
    // completes the kind, and it is the one that shows an effect not seen in the first.
    const auto first = effectsOfAFlight();
    EXPECT_GE(first.size(), 2u);
    EXPECT_THAT(effectsOfAFlight(), testing::IsSubsetOf(first));
    EXPECT_THAT(effectsOfAFlight(), testing::Not(testing::IsSubsetOf(first))) << "the last has its own trail";
}

TEST_F(FooterTest, ATappedTileTellsItsNameUntilTheRowMoves) {
    showFooter();
    for (char letter : {'a', 'e', 'c'}) {
        tap(centerOf(letter));
        wait(1);
        const auto* label = findChildById<Label>(scene, "label_name");
        EXPECT_EQ(label->text(), std::string("Thing ") + letter);
        EXPECT_TRUE(label->isVisibleInTree() && label->displayedOpacity() == 255) << letter;
        EXPECT_THAT(label->parent()->position(), isNear(centerOf(letter) + Vec2(0, 120)));
    }
    drag({400, 100}, {200, 100});
    EXPECT_FALSE(findChildById(scene, "label_name")->isVisibleInTree());
}

TEST_F(GameScreenTest, TheCounterKeepsClearOfEmptyAndFullAndWithinItsDenominator) {
    auto* counter = qelvar::make<TreasureProgressTimer>(scene, 0, Size{139, 139});
    const ProgressTimer* fill = allOf<ProgressTimer>(counter).at(0);
    counter->setDenominator(40);
    // A bare share would be 2.5 for 1 of 40 and 97.5 for 39, but the fill is held at 10.1 and 89.9
    // so that neither looks empty or full. Fifty is cut to 40.
    for (const auto& [found, percentage] : {std::pair{1, 10.1f}, {0, 0}, {39, 89.9f}, {50, 100}}) {
        counter->setNumberator(found);
        wait(0.25f);
        EXPECT_NEAR(fill->percentage(), percentage, 0.01f) << found;
    }
    EXPECT_EQ(shownBy(counter), "40/40");

    // The numerator kept is the cut 40 and not 50, so 40 of 80 gives exactly half, and 30 cuts it
    // again. A new denominator shows at once, without the wait that the fill needs above.
    counter->setDenominator(80);
    EXPECT_EQ(fill->percentage(), 50);
    counter->setDenominator(30);
    EXPECT_EQ(shownBy(counter), "30/30");
}

// ---- The gift box

struct GiftBoxTest : GameScreenTest {
    /// As each game screen does.
    void newBox() {
        scene->removeAllChildren();
        box = qelvar::make<GameGiftBox>(scene);
        box->setPosition({200, 200});
    }

    void find(int count) {
        for (int i = 0; i < count; ++i) box->onTreasureFound();
    }

    std::string progress() const { return findChildById<Label>(box, "label_progress")->text(); }

    GameGiftBox* box = nullptr;
};

TEST_F(GiftBoxTest, ItKeepsItsSurplusFromStageToStageAndGameToGameUntilTheDayEnds) {
    newBox();
    find(1);
    // Each round starts with the one surplus find of the round before: 1 + 28 = 29 is not full, 30
    // is, and the 31st is carried over. The capacity stops growing at 100.
    for (int capacity : {30, 50, 70, 100, 100}) {
        newBox();
        EXPECT_EQ(progress(), "1/" + std::to_string(capacity));
        find(capacity - 2);
        EXPECT_FALSE(box->isFull());
        find(1);
        EXPECT_TRUE(box->isFull());
        find(1);
        box->showRewardAnimation();
        EXPECT_FALSE(findChildById(box, "spine_box")->isVisible());
        box->onRewardReceived();
        EXPECT_TRUE(findChildById(box, "spine_box")->isVisible());
    }

    // Two seconds remain of the day, so the wait of three carries this box past its end. The open
    // box keeps its progress, and only the next one starts over.
    Clock::shared().advance(qelvar::getRemainTimeToday() - 2);
    newBox();
    wait(3);
    EXPECT_EQ(findChildById(box, "timer_bg"), nullptr);
    EXPECT_EQ(progress(), "1/100");
    for (int game = 0; game < 2; ++game) {
        newBox();
        EXPECT_EQ(progress(), "0/30");
    }
}

TEST_F(GiftBoxTest, ATapClicksOnceInHalfASecondAndShakesItUnlessItIsAway) {
    newBox();
    int clicks = 0;
    Audio::shared().setObserver([&](const std::string&) { ++clicks; });
    const Node* chest = findChildById(box, "bg_box");
    tap({200, 200});
    // This comes right after the first tap and is ignored.
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(chest->rotation(), 0);

    wait(0.6f);
    // While the reward shows, the box still clicks but does not shake.
    box->showRewardAnimation();
    tap({200, 200});
    runFrames(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(chest->rotation(), 0);
    Audio::shared().setObserver({});
}

}  // namespace
