/*
 * Drives a recycling table and nested scroll views with simulated touches, and checks which cells
 * exist and where the content stands. The table's fixture is its own data source: it answers from
 * a list of row counts that the tests replace before a reload. The content is placed from its
 * lower end, so an offset of 0 shows the last rows and the top of a long list has a negative
 * offset. The second fixture puts a sideways strip inside an upright page to see which of the two
 * takes a drag.
 */
#include <nlohmann/json.hpp>

#include "framework/lists/EmbedScrollView.h"
#include "framework/lists/TableView.h"
#include "framework/lists/TableViewRow.h"
#include "framework/nodes/Factories.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;

/// A table that fills the screen. Its rows are 100 high in the first section and 50 in the others, and a
/// cell's tag is 1000 times its section plus its row.
class Table : public WidgetFixture, public TableViewDataSource {
protected:
    int numOfSections() override { return static_cast<int>(sections.size()); }
    int numOfCellsInSection(int section) override { return sections.at(section); }
    float heightOfCell(int section, int /*row*/) override { return section == 0 ? 100 : 50; }

    TableViewCell* cellAtIndex(int section, int row) override {
        // Pooled cells come first, and a new one is made only when none is left. Size, tag and
        // callback are then set anew, because a recycled cell has served another row.
        auto* cell = table->dequeueCell<TableViewCell>();
        if (!cell) cell = create<TableViewCell>();
        cell->setContentSize({400, heightOfCell(section, row)});
        cell->setTag(1000 * section + row);
        cell->setTouchEnabled(true);
        cell->setClickCallback([this, cell] { onClick(cell); });
        return cell;
    }

    void load(std::vector<int> rowCounts) {
        // The counts must be in place first, since setting the data source makes the table read
        // them at once. Setting the same source again reloads it.
        sections = std::move(rowCounts);
        table->setDataSource(this);
    }

    /// The tags of the cells, in ascending order.
    std::vector<int> shown() const {
        std::vector<int> tags;
        for (const Node* cell : table->innerContainer()->children()) tags.push_back(cell->tag());
        // The order of the children depends on recycling, so it is sorted away.
        std::ranges::sort(tags);
        return tags;
    }

    float offset() const { return table->innerContainerPosition().y; }

    TableView* table = make<TableView>(scene, Size{400, 400});
    std::vector<int> sections;
    // Unless a test replaces this, any click counts as a failure, which also covers a pull that
    // ends as a click.
    std::function<void(TableViewCell*)> onClick = [](TableViewCell*) { ADD_FAILURE() << "a click"; };
};

TEST_F(Table, AThousandRowsKeepOnlyTheVisibleCellsAlive) {
    const int nodesBefore = Node::liveCount();
    load({1000});
    // Four rows fill the 400, and the fifth counts because it begins exactly at the lower edge.
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4));

    // The cell that the finger lands on is recycled under it.
    pull({200, 350}, {200, 600});
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4, 5, 6));

    table->scrollToItem(0, 999, 2);
    for (int frame = 0; frame < 130; ++frame) {
        runFrames();
        // The limit is checked after every frame, so cells that pile up in the middle of the
        // scroll are noticed too.
        ASSERT_LE(Node::liveCount() - nodesBefore, 5);
    }
    EXPECT_THAT(shown(), ElementsAre(996, 997, 998, 999));
}

TEST_F(Table, RowsRunThroughTheSectionsBetweenThePaddings) {
    table->setPadding(25, 10);
    load({1, 0, 2});
    // The content is only 25 + 100 + 2 * 50 + 10 = 235 high and is extended to the view. Rows
    // still start at the top: 400 - 25 - 100 = 275.
    EXPECT_EQ(table->innerContainerSize(), (Size{400, 400}));
    EXPECT_THAT(shown(), ElementsAre(0, 2000, 2001));
    EXPECT_EQ(table->getCell(0, 0)->worldBox(), (Rect{0, 275, 400, 100}));
    EXPECT_EQ(table->getCell(2, 1)->worldBox(), (Rect{0, 175, 400, 50}));
    EXPECT_EQ(table->getCell(1, 0), nullptr);
    EXPECT_EQ(table->getCellByIdx(3), nullptr);

    load({10, 4});
    // 10 * 100 + 4 * 50 + 25 + 10 = 1235. The index 13 counts through both sections and is the
    // last row, resting on the lower padding of 10.
    EXPECT_EQ(table->innerContainerSize().height, 1235);
    EXPECT_EQ(table->getCellByIdx(13)->boundingBox().y, 10);
}

TEST_F(Table, AJumpCentresARowAsFarAsTheEndsAllow) {
    load({10, 20});
    const struct {
        int section, row;
        float offset;
    } cases[] = {{0, 1, -1600}, {1, 19, 0}, {0, 5, -1250}, {0, 10, 0}, {1, 2, -675}, {2, 0, 0}, {-1, 0, 0}};
    for (const auto& expected : cases) {
        table->jumpToItem(expected.section, expected.row);
        EXPECT_EQ(offset(), expected.offset) << expected.section << ", " << expected.row;
    }
}

TEST_F(Table, ReloadsKeepThePlaceAndNeverLeaveTheViewPastAnEnd) {
    load({20});
    table->jumpToPosition({0, -1050});
    // A plain reload keeps the offset from the lower end, so ten more rows change which ones are
    // seen: now 1550 to 1950 from the top.
    load({30});
    EXPECT_EQ(offset(), -1050);
    EXPECT_THAT(shown(), ElementsAre(15, 16, 17, 18, 19));

    sections = {40};
    // This reload keeps the distance from the top instead, so the same rows stay in view.
    table->reloadAndKeepPosition();
    EXPECT_THAT(shown(), ElementsAre(15, 16, 17, 18, 19));

    // With only 600 of content the old offset lies past the end and is pulled back to -200, the
    // top.
    load({6});
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4));

    sections = {20};
    table->reloadAndJumpToItem(0, 10);
    EXPECT_THAT(shown(), ElementsAre(8, 9, 10, 11, 12));

    load({0});
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(table->innerContainerSize().height, 2000);

    load({20});
    // Without a source the pull must not ask for any cells.
    table->setDataSource(nullptr);
    pull({200, 100}, {200, 300});
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Table, AClickMayReloadTheTableOrRemoveItsCell) {
    load({10});
    // The reload replaces the cells while the click on one of them is still being handled.
    onClick = [this](TableViewCell*) { load({3}); };
    tap({200, 250});
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));

    onClick = [](TableViewCell* cell) { cell->removeFromParent(); };
    tap({200, 250});
    EXPECT_THAT(shown(), ElementsAre(0, 2));
    table->reloadData();
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
}

TEST_F(Table, ThePoolHandsOutOnlyCellsOfTheTypeAskedFor) {
    load({1});
    TableViewCell* cell = table->getCell(0, 0);
    load({});
    runFrames();
    // Asking for another type must leave the pooled cell where it is, for the next call to find.
    EXPECT_EQ(table->dequeueCell<TableViewRow>(), nullptr);
    EXPECT_EQ(table->dequeueCell<TableViewCell>(), cell);
    EXPECT_EQ(cell->tag(), 0);
    EXPECT_EQ(table->dequeueCell<TableViewCell>(), nullptr);
}

TEST_F(Table, ARowSpreadsItsWidgetsBetweenItsMargins) {
    table->setContentSize({300, 400});
    // The margins are left 10, top 5, right 30 and bottom 20, which leaves 260 of the 300. Three
    // widgets of 60 leave two gaps of 40, so the centres are 40, 140 and 240. A single widget sits
    // in the middle of that room, at 10 + 130 = 140.
    for (const auto& centres : std::vector<std::vector<float>>{{40, 140, 240}, {140}}) {
        std::vector<Widget*> widgets(centres.size());
        for (Widget*& widget : widgets) widget = makeAuto<Probe>(Size{60, 80});
        auto* row = make<TableViewRow>(table, widgets);
        row->setMargin({10, 5, 30, 20});
        EXPECT_EQ(row->contentSize(), (Size{300, 105}));
        for (size_t i = 0; i < centres.size(); ++i)
            EXPECT_THAT(widgets[i]->position(), isNear({centres[i], 60}));
    }
}

/// A strip that scrolls sideways, with a button on its left half, across the middle of a page that scrolls up
/// and down.
class NestedScrollViews : public WidgetFixture {
protected:
    // With the page at -300 the strip covers 100 to 300 on the screen, so both starting points at
    // y = 200 hit it.
    NestedScrollViews() { strip->setPosition({0, 400}); }

    EmbedScrollView* page = make<EmbedScrollView>(
        scene, Json{{"size", "100%,100%"}, {"innerSize", "400,1000"}, {"innerPosition", "0,-300"}});
    EmbedScrollView* strip = make<EmbedScrollView>(
        page, Json{{"size", "400,200"}, {"innerSize", "2000,200"}, {"dir", "horizontal"}});
    Probe* button = strip->add<Probe>(Size{200, 200}, Vec2(100, 100));
};

TEST_F(NestedScrollViews, EachDragGoesToTheViewWhoseWayItTakesFirst) {
    for (const Vec2& start : {Vec2(100, 200), Vec2(300, 200)}) {
        SCOPED_TRACE(start.x < 200 ? "from the button" : "from the strip");
        // Both drags end at the same point, so only the first step can decide which view moves.
        // The wait before the release lets the speed die down, so that nothing scrolls on
        // afterwards.
        const auto dragByWayOf = [&](Vec2 firstStep) {
            page->jumpTo({0, -300});
            strip->jumpTo({0, 0});
            input().touchDown(0, start);
            moveTo(start + firstStep);
            moveTo(start + Vec2(-60, 60));
            wait(0.2f);
            input().touchUp(0);
            EXPECT_FALSE(page->isScrolling());
        };
        dragByWayOf({-30, 0});
        EXPECT_THAT(strip->innerContainerPosition(), isNear({-60, 0}));
        EXPECT_THAT(page->innerContainerPosition(), isNear({0, -300}));

        dragByWayOf({0, 30});
        EXPECT_THAT(strip->innerContainerPosition(), isNear({0, 0}));
        EXPECT_THAT(page->innerContainerPosition(), isNear({0, -240}));
    }
    EXPECT_EQ(button->clicks, 0);
}

TEST_F(NestedScrollViews, TheLayoutSaysWhereAViewStarts) {
    EXPECT_THAT(page->innerContainerPosition(), isNear({0, -300}));
    // The tap meets the button only if the page really starts at -300.
    tap({100, 200});
    EXPECT_EQ(button->clicks, 1);
}

}  // namespace
}  // namespace tests
