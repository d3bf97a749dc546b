/*
 * Fills a tab page with one table and keeps its scroll position in the shared state under a single
 * key.
 */
#include "Classes/ui/TabListView.h"

#include <nlohmann/json.hpp>

#include "framework/nodes/Factories.h"
#include "framework/scenes/SceneState.h"

namespace {

constexpr char kScrollKey[] = "list_y";

}  // namespace

bool TabListView::init(engine::Size size) {
    setContentSize(size);
    _tableView = qelvar::make<qelvar::TableView>(this, size);
    _tableView->setScrollBarEnabled(false);
    return true;
}

void TabListView::saveState(qelvar::SceneState* state) {
    state->values()[kScrollKey] = _tableView->innerContainerPosition().y;
}

void TabListView::restoreState(qelvar::SceneState* state) {
    // With nothing saved, the list stays where it is.
    if (!qelvar::hasMember(state->values(), kScrollKey)) return;
    // Within the ends, because the list may have shrunk since.
    _tableView->jumpTo({0, opt(state->values(), kScrollKey, 0.0f)});
}

void TabListView::resize(engine::Size size) {
    setContentSize(size);
    _tableView->setContentSize(size);
    // Asks the data source again, so that row heights and cells can follow the new size.
    _tableView->reloadData();
}

qelvar::TableViewCell* TabListView::cellAtIndex(int /*section*/, int /*row*/) {
    // Reuses a cell if the table has one to give, and otherwise makes a plain one.
    auto* cell = _tableView->dequeueCell<qelvar::TableViewCell>();
    return cell ? cell : qelvar::create<qelvar::TableViewCell>();
}
