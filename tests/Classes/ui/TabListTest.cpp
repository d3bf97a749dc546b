/*
 * Checks the scroll position of a list over saving, restoring and resizing, and how its cells
 * answer to touch. The list has 20 rows of 100, so its content is 2000 high. The offset is the y
 * of the inner container: in a view 400 high the top of the list is at 400 - 2000 = -1600, and
 * larger values lie further down.
 */
#include <nlohmann/json.hpp>

#include "Classes/ui/TabListCell.h"
#include "Classes/ui/TabListView.h"
#include "engine/audio/Audio.h"
#include "framework/scenes/SceneState.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;

class TwentyRows : public TabListView {
public:
    bool init(Size size) override {
        // Must come first, because it creates the table that the next line uses.
        TabListView::init(size);
        _tableView->setDataSource(this);
        return true;
    }

    int numOfCellsInSection(int /*section*/) override { return 20; }
    float heightOfCell(int /*section*/, int /*row*/) override { return 100; }

    qelvar::TableView& table() { return *_tableView; }
    float offset() { return _tableView->innerContainerPosition().y; }
};

class OpenCell : public TabListCell {
public:
    using TabListCell::_image;
    using TabListCell::_pressFeedbackOff;
};

class TabList : public WidgetFixture {
protected:
    OpenCell* makeCell() {
        // The picture has to be there before the cell is made, or the cell would find none to
        // show.
        writeAsset("list/list_bg.png", pngBytes(*solidImage(142, 142, kRed)));
        auto* cell = qelvar::make<OpenCell>(scene, Size{300, 200});
        cell->setPosition({200, 200});
        return cell;
    }
};

TEST_F(TabList, ANewListOpensWhereTheOldOneWasLeft) {
    const auto state = makeRef<qelvar::SceneState>(nullptr);
    auto* old = qelvar::create<TwentyRows>(Size{400, 400});
    old->restoreState(state);
    EXPECT_EQ(old->offset(), -1600);
    old->table().jumpToPosition({0, -730.5f});
    old->saveState(state);
    EXPECT_EQ(state->values(), (Json{{"list_y", -730.5}}));

    auto* list = qelvar::create<TwentyRows>(Size{400, 400});
    list->restoreState(state);
    EXPECT_EQ(list->offset(), -730.5f);
    // The view now covers 730.5 to 1130.5 of the content. A cell at 1200 or above would be left
    // over from the top, where a new list opens.
    EXPECT_THAT(list->table().innerContainer()->children(),
                testing::Each(testing::ResultOf([](const auto& cell) { return cell->position().y; },
                                                testing::Lt(1200))));
}

TEST_F(TabList, APlaceThatWasSavedInALongerListOpensAtTheTop) {
    const auto state = makeRef<qelvar::SceneState>(nullptr);
    // Beyond the top at -1600, so the saved place is held to that limit.
    state->values()["list_y"] = -3000;
    auto* list = qelvar::create<TwentyRows>(Size{400, 400});
    list->restoreState(state);
    EXPECT_EQ(list->offset(), -1600);
}

TEST_F(TabList, AListThatGrowsFillsItsNewRoomFromTheSameTop) {
    auto* list = qelvar::create<TwentyRows>(Size{400, 250});
    list->resize({400, 650});
    EXPECT_EQ(list->offset(), 650 - 2000);
    // 650 shows six and a half rows, which takes seven cells.
    EXPECT_EQ(list->table().innerContainer()->children().size(), 7u);
}

TEST_F(TabList, ACellIgnoresClicksForHalfASecondAfterOne) {
    int sounds = 0;
    int clicks = 0;
    Audio::shared().setObserver([&](const std::string&) { ++sounds; });
    makeCell()->callback = [&] { ++clicks; };
    // The taps come at about 0, 0.4 and 0.5 s. The second is ignored and does not start the half
    // second anew, so the third counts.
    for (const float pause : {0.4f, 0.1f, 0.0f}) {
        tap({200, 200});
        wait(pause);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds, 2);
    log.takeErrors();  // There is no sound file.
}

TEST_F(TabList, APressDimsThePictureUnlessThatIsSwitchedOff) {
    OpenCell* cell = makeCell();
    for (const bool off : {false, true}) {
        cell->_pressFeedbackOff = off;
        input().touchDown(0, {200, 200});
        EXPECT_EQ(cell->_image->opacity(), off ? 255 : 102);
        // The finger leaves the cell before it lifts, and the picture must be back at full opacity
        // without a click.
        moveTo({10, 10});
        input().touchUp(0);
        EXPECT_EQ(cell->_image->opacity(), 255);
    }
}

}  // namespace
}  // namespace tests
