/*
 * Shows the catalogue in a table of two-card rows and starts a game when a card is chosen. The
 * table asks for the number of rows and then for each cell, which is reused if possible and bound
 * again to the pictures of its row. The view works from its own _puzzles list, and onPuzzleChanged
 * replaces it before the table reloads.
 */
#include "Classes/home/PuzzleListView.h"

#include "Classes/game/GameLoader.h"
#include "Classes/home/GameChooser.h"
#include "Classes/home/PuzzleWidget.h"
#include "Classes/model/player/UserData.h"
#include "framework/layout/Align.h"
#include "framework/lists/TableViewRow.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr int kColumns = 2;
constexpr float kRowHeight = 443;

TableViewRow* makeRow() {
    const std::vector<Widget*> widgets{create<PuzzleWidget>(), create<PuzzleWidget>()};
    auto* row = create<TableViewRow>(widgets);
    enableCascadeOpacityRecursively(row);
    // Space is split into equal gaps, one more than there are columns. With cards 332 wide on a
    // screen of 720 that is (720 - 664) / 3, about 18.7.
    const float gap = (visibleSize().width - kColumns * scaledSize(*widgets.front()).x) / (kColumns + 1);
    row->setMargin({.left = gap, .right = gap});
    return row;
}

}  // namespace

void PuzzleListView::loadAndStartGame(Puzzle* puzzle) {
    if (!puzzle || puzzle->isLocked()) return;
    // Level 0 means that the classic round is not yet won, so there is nothing to choose and round
    // 0 starts at once.
    if (UserData::shared().getPuzzleExtraLevel(puzzle->id) == 0) {
        show<GameLoader>(puzzle, 0);
    } else if (auto* chooser = show<GameChooser>(puzzle)) {
        // The reference keeps the picture alive while the chooser is open, even if the list is
        // replaced meanwhile.
        chooser->setCallback([puzzle = RefPtr(puzzle)](int round) {
            if (round != GameChooser::kClosed) show<GameLoader>(puzzle.get(), round);
        });
    }
}

bool PuzzleListView::init(Size size) {
    if (!TabListView::init(size)) return false;
    _puzzles = PuzzleStore::shared().getPuzzles();
    _tableView->setDataSource(this);
    jumpToDefaultPosition();
    return true;
}

void PuzzleListView::jumpToDefaultPosition() {
    // Whole division turns an index into its row: picture 7 is in row 3.
    _tableView->jumpToItem(0, UserData::shared().getPuzzleIndex() / kColumns);
}

int PuzzleListView::numOfCellsInSection(int /*section*/) {
    // The extra row guarantees a place for the closing card. Four pictures give 3 rows, with that
    // card alone in the last; five also give 3, and it sits beside the fifth.
    return static_cast<int>(_puzzles.size()) / kColumns + 1;
}

float PuzzleListView::heightOfCell(int /*section*/, int /*row*/) {
    return kRowHeight;
}

TableViewCell* PuzzleListView::cellAtIndex(int /*section*/, int row) {
    auto* cell = _tableView->dequeueCell<TableViewRow>();
    if (!cell) cell = makeRow();
    size_t index = row * kColumns;
    for (Widget* widget : cell->widgets()) bindWidget(static_cast<PuzzleWidget&>(*widget), index++);
    return cell;
}

// Cells are reused, so visibility, content and callback must all be set again. The index just past
// the end is the closing card, and one beyond that is hidden.
void PuzzleListView::bindWidget(PuzzleWidget& widget, size_t index) {
    widget.setVisible(index <= _puzzles.size());
    if (index < _puzzles.size()) {
        widget.bindData(_puzzles[index]);
        widget.callback = [puzzle = _puzzles[index]] { loadAndStartGame(puzzle); };
    } else if (index == _puzzles.size()) {
        widget.bindComingSoon();
        widget.callback = nullptr;
    }
}

void PuzzleListView::onPuzzleChanged() {
    _puzzles = PuzzleStore::shared().getPuzzles();
    // Reloaded before the jump, because the number of rows may have changed.
    _tableView->reloadData();
    jumpToDefaultPosition();
}

void PuzzleListView::onEnter() {
    TabListView::onEnter();
    PuzzleStore::shared().addListener(this);
}

void PuzzleListView::onExit() {
    PuzzleStore::shared().removeListener(this);
    TabListView::onExit();
}
