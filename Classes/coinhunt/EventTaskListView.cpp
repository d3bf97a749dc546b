/*
 * Lists a card for each event task plus a closing "coming soon" card, and starts a hunt when an
 * open card's callback runs. Cells are recycled by the table view, so cellAtIndex() sets both the
 * content and the callback each time.
 */
#include "Classes/coinhunt/EventTaskListView.h"

#include "Classes/coinhunt/EventTaskCell.h"
#include "Classes/game/GameLoader.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/coinhunt/EventTaskPuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "framework/nodes/Factories.h"

using namespace engine;

namespace {

constexpr Size kCellSize{696, 298};
// Leaves 10 between cards that are 298 high.
constexpr float kRowHeight = 308;
constexpr float kTopPadding = 25;

}  // namespace

void EventTaskListView::loadAndStartGame(EventTaskPuzzle* task) {
    // Asked again at the start of the game, whatever the card showed when it was tapped.
    if (!task || !EventTaskManager::shared().isOpened(task)) return;
    Puzzle* puzzle = PuzzleStore::shared().randomFinishedPuzzle();
    if (!puzzle) return;
    auto hunt = makeRef<EventTaskPuzzleData>();
    hunt->setEventTask(task);
    qelvar::show<GameLoader>(puzzle, hunt.get());
}

bool EventTaskListView::init(Size size) {
    if (!TabListView::init(size)) return false;
    _tasks = EventTaskManager::shared().tasks;
    _tableView->setPadding(kTopPadding, 0);
    _tableView->setDataSource(this);
    return true;
}

int EventTaskListView::numOfCellsInSection(int /*section*/) {
    // Three tasks give four rows, and row 3 becomes the "coming soon" card.
    return static_cast<int>(_tasks.size()) + 1;
}

float EventTaskListView::heightOfCell(int /*section*/, int /*row*/) {
    return kRowHeight;
}

qelvar::TableViewCell* EventTaskListView::cellAtIndex(int /*section*/, int row) {
    auto* cell = _tableView->dequeueCell<EventTaskCell>();
    if (!cell) cell = qelvar::create<EventTaskCell>(kCellSize);
    if (row < std::ssize(_tasks)) {
        cell->bind(_tasks[row]);
        // The callback keeps its own reference to the task, so it does not depend on the cell's
        // binding or on this list.
        cell->callback = [task = _tasks[row]] { loadAndStartGame(task); };
    } else {
        cell->bindComingSoon();
        // A recycled cell could still carry the callback of the task it showed before.
        cell->callback = nullptr;
    }
    return cell;
}
